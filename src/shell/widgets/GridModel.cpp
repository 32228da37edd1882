/*
 * Holds the grid's cells as a vector of rows and tells attached views about each change of size or
 * content. Writes take two paths that meet in Change: the program calls it directly, while setData
 * first asks IsUserChangeable and afterwards emits a user signal. Every row is kept m_columns
 * long, which is what lets Cell check an index against one width.
 */
#include "shell/widgets/GridModel.h"

CGridModel::CGridModel(QObject* parent) : QAbstractTableModel(parent) {}

int CGridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_cells.size());
}

int CGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_columns;
}

QVariant CGridModel::data(const QModelIndex& index, int role) const
{
    const CGridCell* cell = Cell(index.row(), index.column());
    if (!cell)
        return QVariant();
    // Colours, fonts and pictures have no role here; the delegate takes them from the cell itself.
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return cell->text;
    case Qt::CheckStateRole:
        if (cell->kind == GridCellKind::Check)
            return cell->checked ? Qt::Checked : Qt::Unchecked;
        return QVariant();
    default:
        return QVariant();
    }
}

Qt::ItemFlags CGridModel::flags(const QModelIndex& index) const
{
    if (!IsValid(index.row(), index.column()))
        return Qt::NoItemFlags;
    if (IsFixed(index.row(), index.column()))
        return Qt::ItemIsEnabled;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // A cell gets one of the two flags, never both: a check cell is ticked in place and opens no
    // editor.
    if (IsUserChangeable(index.row(), index.column()))
        flags |= Cell(index.row(), index.column())->kind == GridCellKind::Check ? Qt::ItemIsUserCheckable
                                                                               : Qt::ItemIsEditable;
    return flags;
}

bool CGridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    const int row = index.row();
    const int column = index.column();
    if (!IsUserChangeable(row, column))
        return false;
    if (role == Qt::EditRole) {
        // The signal follows Change, so a slot of userEdited already reads the new text and the
        // modified bit.
        Change(row, column, [&value](CGridCell& cell) {
            cell.text = value.toString();
            cell.state |= GVIS_MODIFIED;
        });
        emit userEdited(row, column);
        return true;
    }
    if (role == Qt::CheckStateRole && Cell(row, column)->kind == GridCellKind::Check) {
        Change(row, column, [&value](CGridCell& cell) { cell.checked = value.toInt() == Qt::Checked; });
        emit userToggled(row, column);
        return true;
    }
    return false;
}

void CGridModel::SetRowCount(int rows)
{
    rows = qMax(0, rows);
    const int old = int(m_cells.size());
    if (rows > old) {
        beginInsertRows(QModelIndex(), old, rows - 1);
        // New rows are made m_columns wide to match the others. Going from 3 rows to 5 announces
        // rows 3 to 4, and the vector may only grow between the begin and end calls.
        m_cells.resize(rows, QVector<CGridCell>(m_columns));
        endInsertRows();
    } else if (rows < old) {
        beginRemoveRows(QModelIndex(), rows, old - 1);
        m_cells.resize(rows);
        endRemoveRows();
    }
}

void CGridModel::SetColumnCount(int columns)
{
    columns = qMax(0, columns);
    if (columns > m_columns) {
        beginInsertColumns(QModelIndex(), m_columns, columns - 1);
        for (QVector<CGridCell>& row : m_cells)
            row.resize(columns);
        // Set before the end call, because views ask columnCount again once it is made.
        m_columns = columns;
        endInsertColumns();
    } else if (columns < m_columns) {
        beginRemoveColumns(QModelIndex(), columns, m_columns - 1);
        for (QVector<CGridCell>& row : m_cells)
            row.resize(columns);
        m_columns = columns;
        endRemoveColumns();
    }
}

void CGridModel::SetFixedCounts(int rows, int columns)
{
    m_fixedRows = qMax(0, rows);
    m_fixedColumns = qMax(0, columns);
    // Grows the grid to hold the fixed part but never shrinks it. The counts are stored first, so
    // added cells already report themselves as fixed.
    if (m_fixedRows > rowCount())
        SetRowCount(m_fixedRows);
    if (m_fixedColumns > columnCount())
        SetColumnCount(m_fixedColumns);
    if (rowCount() > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

bool CGridModel::IsValid(int row, int column) const
{
    return row >= 0 && row < rowCount() && column >= 0 && column < m_columns;
}

const CGridCell* CGridModel::Cell(int row, int column) const
{
    // The pointer leads into the vectors, so it must not be kept across a change of the row or
    // column count.
    return IsValid(row, column) ? &m_cells[row][column] : nullptr;
}

bool CGridModel::Change(int row, int column, const std::function<void(CGridCell&)>& change)
{
    if (!IsValid(row, column))
        return false;
    // Fixed and read-only cells are changed too; those limits apply to the user's path alone.
    change(m_cells[row][column]);
    const QModelIndex changed = index(row, column);
    emit dataChanged(changed, changed);
    return true;
}

bool CGridModel::IsUserChangeable(int row, int column) const
{
    const CGridCell* cell = Cell(row, column);
    if (!cell || IsFixed(row, column) || (cell->state & GVIS_READONLY))
        return false;
    // Switching the grid's editing off still leaves check cells tickable, unless they are fixed or
    // read-only.
    return m_editable || cell->kind == GridCellKind::Check;
}
