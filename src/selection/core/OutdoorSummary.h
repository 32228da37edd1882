#pragma once
// What the outdoor-unit page shows of a refrigerant system: the summary lines beside its outdoor
// unit's picture, and one grid line per indoor-unit row.
#include <QList>
#include <QString>
#include <QStringList>

class CUnitSystem;

// The eight summary lines, labels translated, loads and capacities in the display unit (the
// project's choice, DisplayUnits.h):
// model, the rows' cooling and heating capacities, the outdoor unit's cooling capacity, its
// largest number of indoor units, refrigerant, combination ratio and power supply. The largest
// number and the power supply are read from the catalogue into the outdoor unit.
QStringList OutdoorSummaryLines(CUnitSystem& system, int unit);

// Columns of the outdoor page's indoor-unit grid; the unit-count column stays hidden and empty:
// every row is one indoor unit here.
enum OutdoorGridColumn {
    kOutdoorMarkColumn, kOutdoorRoomColumn, kOutdoorFloorColumn, kOutdoorUnitCountColumn,
    kOutdoorCoolLoadColumn, kOutdoorHeatLoadColumn, kOutdoorTypeColumn, kOutdoorModelColumn,
    kOutdoorCoolCapacityColumn, kOutdoorHeatCapacityColumn, kOutdoorGridColumns
};

struct COutdoorGridLine {
    QStringList m_arTexts;  // one per column; the type column holds no text
    QString m_szPicture;    // full path of the unit type's picture; empty without a type
};

// The system's rows in its own order, loads and capacities in the display unit.
QList<COutdoorGridLine> OutdoorGridLines(const CUnitSystem& system, int unit);
