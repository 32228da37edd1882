#include "selection/core/GroupingLines.h"

#include "model/project/DisplayUnits.h"
#include "model/project/Project.h"
#include "model/project/Room.h"
#include "model/project/RowData.h"
#include "selection/core/SelectionLines.h"

QString GroupingRoomLabel(const CRowData& row)
{
    return row.m_pRoom ? RowRoomLabel(row) : row.m_szRoomName;
}

QList<CGroupingLine> BuildGroupingLines(const CProject& project)
{
    const int unit = DisplayUnitOf(&project);
    QList<CGroupingLine> lines;
    lines.reserve(project.m_RowList.size());
    for (CRowData* row : project.m_RowList) {
        CGroupingLine line;
        line.m_pRow = row;
        line.m_szPicture = TypePicture(*row);
        QStringList& texts = line.m_arTexts;
        for (int column = 0; column < kGroupingColumns; ++column)
            texts.append(QString());
        texts[kGroupColumn] = row->m_szSystemName;
        texts[kGroupRoomNoColumn] = GroupingRoomLabel(*row);
        texts[kGroupRoomNameColumn] = row->m_pRoom ? row->m_pRoom->m_szRoomName : QString();
        texts[kGroupCoolLoadColumn] = CapacityText(row->m_szCoolLoad, unit);
        texts[kGroupHeatLoadColumn] = CapacityText(row->m_szHeatLoad, unit);
        texts[kGroupModelColumn] = row->m_Unit.m_szModel;
        texts[kGroupCoolCapacityColumn] = CapacityText(row->m_Unit.m_szCapacityCoolLoad, unit);
        texts[kGroupHeatCapacityColumn] = CapacityText(row->m_Unit.m_szCapacityHeatLoad, unit);
        lines.append(line);
    }
    return lines;
}
