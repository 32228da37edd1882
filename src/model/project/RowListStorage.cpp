// The project's indoor-unit rows in the project file: the row count as the node's own value,
// then one "Row%d" child per row in list order.
#include "model/project/RowData.h"

#include "foundation/NumberText.h"
#include "model/project/Project.h"
#include "model/project/ProjectLookups.h"
#include "model/project/Room.h"
#include "model/project/StoredCounts.h"
#include "model/storage/KeyedTreeFile.h"

namespace {
const QString kUnit = QStringLiteral("Unit");
} // namespace

void RowDataSaveFields(CIDPExHandle& node, const CRowData& row)
{
    node.SetString(QStringLiteral("m_szSystemName"), row.m_szSystemName);
    node.SetString(QStringLiteral("m_szFloorName"), row.m_szFloorName);
    node.SetString(QStringLiteral("m_szRoomName"), row.m_szRoomName);
    node.SetString(QStringLiteral("m_szNoofIU"), row.m_szNoofIU);
    node.SetString(QStringLiteral("m_szCoolLoad"), row.m_szCoolLoad);
    node.SetString(QStringLiteral("m_szHeatLoad"), row.m_szHeatLoad);
    node.SetString(QStringLiteral("m_szIUStyle"), row.m_szIUStyle);
    node.SetString(kUnit, QString());
    auto unitNode = node.GetNode(kUnit);
    node.SetString(QStringLiteral("m_szRoomArea"), row.m_szRoomArea);
    node.SetString(QStringLiteral("m_szUnitCoolLoad"), row.m_szUnitCoolLoad);
    node.SetString(QStringLiteral("m_szUnitHeatLoad"), row.m_szUnitHeatLoad);
    node.SetString(QStringLiteral("m_szTemperature"), row.m_szTemperature);
    node.SetString(QStringLiteral("m_szRH"), row.m_szRH);
    node.SetString(QStringLiteral("m_szSCoolLoad"), row.m_szSCoolLoad);
    row.m_Unit.Save(*unitNode);
}

void RowDataLoadFields(const CIDPExHandle& node, CRowData& row)
{
    node.GetString(QStringLiteral("m_szSystemName"), row.m_szSystemName);
    node.GetString(QStringLiteral("m_szFloorName"), row.m_szFloorName);
    node.GetString(QStringLiteral("m_szRoomName"), row.m_szRoomName);
    node.GetString(QStringLiteral("m_szNoofIU"), row.m_szNoofIU);
    node.GetString(QStringLiteral("m_szCoolLoad"), row.m_szCoolLoad);
    node.GetString(QStringLiteral("m_szSCoolLoad"), row.m_szSCoolLoad);
    node.GetString(QStringLiteral("m_szHeatLoad"), row.m_szHeatLoad);
    node.GetString(QStringLiteral("m_szIUStyle"), row.m_szIUStyle);
    node.GetString(QStringLiteral("m_szRoomArea"), row.m_szRoomArea);
    node.GetString(QStringLiteral("m_szUnitCoolLoad"), row.m_szUnitCoolLoad);
    node.GetString(QStringLiteral("m_szUnitHeatLoad"), row.m_szUnitHeatLoad);
    node.GetString(QStringLiteral("m_szTemperature"), row.m_szTemperature);
    node.GetString(QStringLiteral("m_szRH"), row.m_szRH);
    if (auto unitNode = node.GetNode(kUnit))
        row.m_Unit.Load(*unitNode);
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
