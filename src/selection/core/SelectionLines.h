#pragma once
// What the selection grid shows of the project's indoor-unit rows: one line per row, in the
// project's row order, with the row's verdict against its room's loads.
#include <QList>
#include <QString>
#include <QStringList>

#include <array>

class CProject;
class CRoom;
class CRowData;

// Columns of the selection grid.
enum SelectionColumn {
    kMarkColumn, kRoomColumn, kFloorColumn, kUnitCountColumn, kCoolLoadColumn, kHeatLoadColumn,
    kTypeColumn, kModelColumn, kCoolCapacityColumn, kHeatCapacityColumn, kTotalCoolColumn,
    kTotalHeatColumn, kSelectionColumns
};

struct CSelectionLine {
    CRowData* m_pRow = nullptr;
    // One per column; the type column holds no text. Held in the line: a fill of many lines
    // makes no list of texts for each.
    std::array<QString, kSelectionColumns> m_arTexts;
    QString m_szPicture;    // full path of the type's picture; empty without a type
    bool m_bFails = false;  // the row fails its check against its room's loads
};

// The unit's capacity (kW text) in the display unit (a project's choice, DisplayUnits.h); empty
// while the unit has none.
QString CapacityText(const QString& kilowatts, int unit);
// The room's total cooling and heating capacity of its units in the display unit; empty while no
// unit of the room has a model.
QString RoomTotalCoolText(const CRoom& room, int unit);
QString RoomTotalHeatText(const CRoom& room, int unit);
// The full path of the picture of the unit's type; empty when its catalogue entry has none.
QString TypePicture(const CRowData& row);

// Sorts the rows, checks every row against its room's loads (each room calculated once) and
// returns the lines in row order.
QList<CSelectionLine> BuildSelectionLines(CProject& project);
// Runs of two or more consecutive lines of one room, as (first line, number of lines).
QList<QPair<int, int>> SharedRoomRuns(const QList<CSelectionLine>& lines);
