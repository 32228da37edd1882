#pragma once
// The cells behind a grid: texts, the kit's state bits, colours, fonts, pictures, combo and check
// cells. The model's own operations are the program's writes; setData, which only the grid's
// editors and check boxes call, is the user's, and only it reports edits.
#include <QAbstractTableModel>
#include <QColor>
#include <QFont>
#include <QStringList>
#include <QVector>

#include <functional>
#include <optional>

// The kit's cell state bits.
enum GridCellState : unsigned {
    GVIS_FOCUSED = 0x0001,
    GVIS_SELECTED = 0x0002,
    GVIS_DROPHILITED = 0x0004,
    GVIS_READONLY = 0x0008,
    GVIS_FIXED = 0x0010,
    GVIS_FIXEDROW = 0x0020,
    GVIS_FIXEDCOL = 0x0040,
    GVIS_MODIFIED = 0x0080,
};

enum class GridCellKind { Text, Combo, Check };

struct CGridCell {
    QString picture;            // a picture file drawn under the text; empty for none
    QString text;
    unsigned state = 0;         // stored bits; focus, selection and fixedness are the grid's
    QColor background;          // invalid: the grid's colour
    QColor foreground;          // invalid: the grid's colour
    std::optional<QFont> font;  // none: the grid's font
    std::optional<int> format;  // Qt alignment, with Qt::TextWordWrap to wrap; none: the grid's
    GridCellKind kind = GridCellKind::Text;
    QStringList options;        // a combo cell's choices
    bool checked = false;       // a check cell's box
};

class CGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit CGridModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // A text committed by an editor (edit role) or a check box clicked (check-state role).
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    // Rows and columns keep their cells; new ones are empty.
    void SetRowCount(int rows);
    void SetColumnCount(int columns);
    void SetFixedCounts(int rows, int columns);
    int FixedRows() const { return m_fixedRows; }
    int FixedColumns() const { return m_fixedColumns; }
    bool IsFixed(int row, int column) const { return row < m_fixedRows || column < m_fixedColumns; }
    void SetEditable(bool editable) { m_editable = editable; }
    bool IsEditable() const { return m_editable; }

    bool IsValid(int row, int column) const;
    // The cell, or null for a missing one.
    const CGridCell* Cell(int row, int column) const;
    // Changes a cell and repaints it; false (nothing done) for a missing cell.
    bool Change(int row, int column, const std::function<void(CGridCell&)>& change);
    // Whether the user may type into the cell (or tick it, for a check cell).
    bool IsUserChangeable(int row, int column) const;

signals:
    void userEdited(int row, int column);
    void userToggled(int row, int column);

private:
    QVector<QVector<CGridCell>> m_cells;
    int m_columns = 0;
    int m_fixedRows = 0;
    int m_fixedColumns = 0;
    bool m_editable = true;
};
