#pragma once
// A text typed into the row of the load-estimate grid, stored into its room.
#include <QString>

class CRoom;

// The grid's columns: number, room name, area (m2), cooling and heating load index (W/m2, the unit
// of the catalogue's index list) and cooling and heating load in the project's load unit.
enum EstimateColumn {
    kEstimateNo, kEstimateName, kEstimateArea, kEstimateIndex, kEstimateHeatIndex, kEstimateLoad,
    kEstimateHeatLoad, kEstimateColumns
};

enum class EstimateEntry {
    Stored,
    NotANumber,  // nothing stored
    Negative,    // nothing stored
    OutOfRange,  // an index above kMostLoadIndex; nothing stored
    Ignored,     // a column that stores nothing
};

// The unit of the load indexes after their titles, as the catalogue's index list gives them.
inline constexpr char kLoadIndexUnit[] = " W/m^2";
// The highest load index taken, in W/m2: above any real room's, well below a figure typed in
// another unit (110 taken as kW/m2 would be 110000).
inline constexpr double kMostLoadIndex = 2000.0;

// The name is stored as typed. The area goes into both area fields; indexes are taken in W/m2,
// loads from the display unit into watts. A number must read as one (a comma may stand for the
// point) and not be below 0, an index not above kMostLoadIndex; otherwise the room keeps its old
// value.
EstimateEntry StoreEstimateEntry(CRoom& room, int column, const QString& typed);
