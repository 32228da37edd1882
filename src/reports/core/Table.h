#pragma once
// A plain grid of texts that a report fills cell by cell and hands to CHtmlTable::SetData.
#include <QList>
#include <QString>

struct CRowContent {
    QList<QString> m_arCells;
};

class CTable {
public:
    // Columns first: a grid of rows x columns empty texts.
    CTable(int columns, int rows);

    // Zero-based indexes inside the grid; a cell outside it is a caller's fault, asserted and
    // otherwise ignored.
    void SetCell(int row, int column, const QString& text);
    // The cell's text as it was set; empty outside the grid.
    QString GetCell(int row, int column) const;

    int Rows() const { return m_nRows; }
    int Columns() const { return m_nCols; }

private:
    int m_nRows;
    int m_nCols;
    QList<CRowContent> m_arRows;
};
