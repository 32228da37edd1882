#pragma once
// The property tree: a two-column editor of named values. Each row has a label and, as its value,
// nothing (a heading), an edit box, a drop-down list or a link (COptionTreeItemHyperLink); labels
// and headings too long for their column go on several lines, broken at their spaces; the
// information pane under the rows shows the selected row's label and information text. Headings
// (top-level rows) are shaded, as is the label column. Rows are the tree's own items; a row's
// value control belongs to it and goes with it.
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

class COptionTreeItemHyperLink;
class CWrappingItemDelegate;
class QComboBox;
class QLabel;
class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;

class COptionTree : public QWidget {
    Q_OBJECT
public:
    enum class ValueKind { None, Edit, List, Link };

    explicit COptionTree(QWidget* parent = nullptr);

    // A new row as the last child of parent (a heading when parent is null).
    QTreeWidgetItem* InsertItem(const QString& label, const QString& info, QTreeWidgetItem* parent = nullptr);
    void DeleteAllItems();
    void ExpandAllItems();
    // The least width at which pages of these headings and labels show every word of them whole
    // and a short value beside each label.
    int LeastWidth(const QStringList& headings, const QStringList& labels) const;
    int HeadingCount() const;
    QTreeWidgetItem* Heading(int index) const;

    // Value controls; each replaces the row's previous one.
    QLineEdit* SetEditValue(QTreeWidgetItem* row, const QString& text, bool readOnly = false);
    // A list of the shown texts, each standing for the key at the same place (the shown text
    // itself where keys has none); current is the chosen entry, -1 for none.
    QComboBox* SetListValue(QTreeWidgetItem* row, const QStringList& shown, const QStringList& keys, int current);
    COptionTreeItemHyperLink* SetLinkValue(QTreeWidgetItem* row, const QString& text, const QList<double>& values);

    ValueKind KindOf(const QTreeWidgetItem* row) const;
    QWidget* ValueControl(const QTreeWidgetItem* row) const;
    // An edit box's text, a list's chosen key (empty with no entry chosen), a link's text.
    QString ValueText(const QTreeWidgetItem* row) const;
    // A link's values; empty for another kind of row.
    QList<double> LinkValues(const QTreeWidgetItem* row) const;
    QString InfoText(const QTreeWidgetItem* row) const;

    // What the information pane shows now.
    QString PaneLabel() const;
    QString PaneText() const;

    QTreeWidget& Tree() const { return *m_pTree; }

signals:
    // The user asked a link row to open its editor.
    void linkClicked(QTreeWidgetItem* row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PlaceControl(QTreeWidgetItem* row, QWidget* control);
    QTreeWidgetItem* RowOfControl(const QObject* control) const;
    void ShowInfo(QTreeWidgetItem* row);
    // The label column as wide as its widest label, leaving the values at least 40 % of the tree,
    // yet as wide as a label's longest word, and short of leaving a value less than its least
    // width where that word allows; the values' column takes the rest.
    void FitLabelColumn();

    QTreeWidget* m_pTree;
    CWrappingItemDelegate* m_pLabels;
    QLabel* m_pPaneLabel;
    QLabel* m_pPaneText;
};
