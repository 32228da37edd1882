// The project's indoor-unit rows in the project file: the row count as the node's own value,
// then one "Row%d" child per row in list order.
#include "model/project/RowData.h"

#include "platform/NumberText.h"
#include "model/project/Project.h"
#include "model/project/ProjectLookups.h"
#include "model/project/Room.h"
#include "model/project/StoredCounts.h"
#include "model/storage/KeyTable.h"

void RowDataSaveFields(CIDPExHandle& node, const CRowData& row)
{
    CRowData::Keys().Save(row, node);
}

void RowDataLoadFields(const CIDPExHandle& node, CRowData& row)
{
    CRowData::Keys().Load(row, node);
    if (CRoom* room = FindRoomInProject(row.m_szFloorName, row.m_szRoomName)) {
        row.m_pRoom = room;
        row.m_Unit.m_pRoom = room;
        room->m_RowList.append(&row);
    }
}

void SaveProjectRowList(CIDPExHandle& node)
{
    const CProject* project = GetCurrentProject();
    const QList<CRowData*> rows = project ? project->m_RowList : QList<CRowData*>();
    node.SetInt(QString(), int(rows.size()));
    for (int i = 0; i < int(rows.size()); ++i) {
        const QString key = FormatC("Row%d", i);
        node.SetString(key, QString());
        auto rowNode = node.GetNode(key);
        RowDataSaveFields(*rowNode, *rows[i]);
    }
}

bool LoadProjectRowList(const CIDPExHandle& node)
{
    ClearProjectRowList();
    CProject* project = GetCurrentProject();
    if (!project)
        return true;
    int count = 0;
    node.GetInt(QString(), count);
    if (!ChildrenMatchCount(node, count, [](int i) { return FormatC("Row%d", i); }))
        return false;
    for (int i = 0; i < count; ++i) {
        auto* row = new CRowData;
        RowDataLoadFields(*node.GetNode(FormatC("Row%d", i)), *row);
        project->m_RowList.append(row);
    }
    return true;
}
