#pragma once
// The lines a grid shows of the project's indoor-unit rows, one per row in the project's row
// order, with the project and row list they were built from. A line leads to its row only while
// the current project and its row list are still those: a row deleted or reordered elsewhere is
// never reached through a line built before.
#include "model/project/Project.h"

#include <QList>

#include <utility>

class CRowData;

template <class Line>
class CShownRowLines {
public:
    void Fill(const CProject* project, QList<Line> lines)
    {
        m_lines = std::move(lines);
        m_pProject = project;
        m_nGeneration = project ? project->RowListGeneration() : -1;
    }

    const QList<Line>& Lines() const { return m_lines; }
    // For a line's own marks; the rows the lines lead to stay as filled.
    QList<Line>& Lines() { return m_lines; }

    // Whether the lines still show the current project's rows in their order.
    bool MatchRows() const
    {
        const CProject* project = GetCurrentProject();
        if (!project || project != m_pProject || project->RowListGeneration() != m_nGeneration
            || project->m_RowList.size() != m_lines.size())
            return false;
        for (qsizetype i = 0; i < m_lines.size(); ++i)
            if (project->m_RowList[i] != m_lines[i].m_pRow)
                return false;
        return true;
    }

    // The row shown on a data line of the grid (from 1); null for another line or after the
    // rows changed.
    CRowData* RowOfLine(int gridRow) const
    {
        if (gridRow < 1 || gridRow > m_lines.size() || !MatchRows())
            return nullptr;
        return m_lines[gridRow - 1].m_pRow;
    }

    // The grid line of a row; -1 when it is not shown.
    int LineOfRow(const CRowData* row) const
    {
        if (!row || !MatchRows())
            return -1;
        for (qsizetype i = 0; i < m_lines.size(); ++i)
            if (m_lines[i].m_pRow == row)
                return int(i) + 1;
        return -1;
    }

private:
    QList<Line> m_lines;
    const CProject* m_pProject = nullptr;
    int m_nGeneration = -1;
};
