#pragma once
// What the grouping grid shows of the project's indoor-unit rows: one line per row, in the
// project's row order, with the row's group, room, loads and unit.
#include <QList>
#include <QString>
#include <QStringList>

class CProject;
class CRowData;

// Columns of the grouping grid; only the group is typed into.
enum GroupingColumn {
    kGroupMarkColumn, kGroupColumn, kGroupRoomNoColumn, kGroupRoomNameColumn, kGroupCoolLoadColumn,
    kGroupHeatLoadColumn, kGroupTypeColumn, kGroupModelColumn, kGroupCoolCapacityColumn,
    kGroupHeatCapacityColumn, kGroupingColumns
};

struct CGroupingLine {
    CRowData* m_pRow = nullptr;
    QStringList m_arTexts;  // one per column; the type column holds no text
    QString m_szPicture;    // full path of the type's picture; empty without a type
};

// The row's own room label ("1001", "1001-2" for the second of several), or its room name text
// when it has no room.
QString GroupingRoomLabel(const CRowData& row);
QList<CGroupingLine> BuildGroupingLines(const CProject& project);
