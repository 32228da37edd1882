#pragma once
#include <QColor>
#include <QStringList>
#include <QTreeWidget>

// A report list: rows of texts under headed columns, each cell with its own text and background
// colour, columns of set widths (0 hides one).
class CReportCtrl : public QTreeWidget {
    Q_OBJECT
public:
    explicit CReportCtrl(QWidget* parent = nullptr);

    // Adds a column at the index (or at the end when the index is past it).
    void InsertColumn(int column, const QString& heading, int width = 100,
                      Qt::Alignment alignment = Qt::AlignLeft);
    int GetColumnCount() const { return columnCount(); }
    void SetColumnWidth(int column, int width);
    int GetColumnWidth(int column) const;
    // The columns share the list's width, from now on and whenever the width changes: each takes
    // what its texts and its title's longest word need, titles go back on one line from the first
    // column on while the width allows (the others break between words), and the last column
    // takes what is left. Where the titles' longest words cannot stand beside the texts, the
    // titles are set smaller, as much as that needs (down to 6 points); where even that is too
    // wide, or the texts alone are, the list scrolls with its titles at the list's own size. A
    // hidden column, or one of no width, stays so. Titles are read from the header as set, their
    // line breaks taken for spaces.
    void FitColumnsToView();

    // Inserts a row before the index (at the end when the index is past it); returns its index.
    int InsertItem(int row, const QStringList& texts);
    int AppendItem(const QStringList& texts) { return InsertItem(GetItemCount(), texts); }
    int GetItemCount() const { return topLevelItemCount(); }
    void DeleteAllItems() { clear(); }

    QString GetItemText(int row, int column) const;
    void SetItemText(int row, int column, const QString& text);

    void SetItemColors(int row, int column, const QColor& text, const QColor& background);
    QColor GetItemTextColor(int row, int column) const;
    QColor GetItemBkColor(int row, int column) const;

    // The selected row, or -1.
    int GetFirstSelectedItem() const;
    void SelectItem(int row);

protected:
    bool viewportEvent(QEvent* event) override;

private:
    bool m_bFitToView = false;
};
