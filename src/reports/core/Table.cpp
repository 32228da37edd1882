/*
 * Holds a report's texts in rows of equal length and checks both indexes before each access to
 * them.
 */
#include "reports/core/Table.h"

#include <QtGlobal>

// m_arRows is sized from the clamped counts, which must therefore stay declared before it.
CTable::CTable(int columns, int rows)
    : m_nRows(qMax(rows, 0)), m_nCols(qMax(columns, 0)),
      m_arRows(m_nRows, CRowContent{QList<QString>(m_nCols)})
{
}

void CTable::SetCell(int row, int column, const QString& text)
{
    const bool inside = row >= 0 && row < m_nRows && column >= 0 && column < m_nCols;
    Q_ASSERT_X(inside, "CTable::SetCell", "cell outside the grid");
    if (inside)
        m_arRows[row].m_arCells[column] = text;
}

QString CTable::GetCell(int row, int column) const
{
    if (row < 0 || row >= m_nRows || column < 0 || column >= m_nCols)
        return QString();
    return m_arRows[row].m_arCells[column];
}
