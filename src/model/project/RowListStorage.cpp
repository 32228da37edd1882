// The project's indoor-unit rows in the project file: the row count as the node's own value,
// then one "Row%d" child per row in list order.
#include "model/project/RowData.h"

#include "model/project/Project.h"
#include "model/project/ProjectLookups.h"
#include "model/project/Room.h"
#include "model/project/StoredCounts.h"
#include "model/storage/KeyTable.h"
#include "model/storage/KeyedTreeLists.h"

void RowDataLoadFields(const CNodeView& node, CRowData& row)
{
    CRowData::Keys().Read(row, node);
    if (CRoom* room = FindRoomInProject(row.m_szFloorName, row.m_szRoomName)) {
        row.m_pRoom = room;
        row.m_Unit.m_pRoom = room;
        room->m_RowList.append(&row);
    }
}

void SaveProjectRowList(CKeyedTreeWriter& file, const QList<CRowData*>& rows)
{
    WriteList(file, QLatin1StringView("Row"), int(rows.size()),
              [&](int position, QLatin1StringView) { CRowData::Keys().Write(*rows[position], file, QLatin1StringView()); });
}

bool LoadProjectRowList(const CNodeView& node)
{
    ClearProjectRowList();
    CProject* project = GetCurrentProject();
    if (!project)
        return true;
    int count = 0;
    node.ReadInt(count);
    const std::optional<std::vector<CNodeView>> rowNodes = EntriesMatchingCount(node, "Row", count);
    if (!rowNodes)
        return false;
    for (size_t i = 0; i < rowNodes->size(); ++i) {
        // The next row comes in while this one is read.
        if (i + 1 < rowNodes->size())
            (*rowNodes)[i + 1].Prefetch();
        auto* row = new CRowData;
        RowDataLoadFields((*rowNodes)[i], *row);
        project->m_RowList.append(row);
    }
    return true;
}
