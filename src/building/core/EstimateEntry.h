#pragma once
// A text typed into the row of the load-estimate grid, stored into its room.
#include "foundation/NumberRules.h"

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
    OutOfRange,  // nothing stored: the number, or a load worked out from it, is out of range
    TooLong,     // nothing stored: a name longer than the project file holds
    Ignored,     // a column that stores nothing
};

// The unit of the load indexes after their titles, as the catalogue's index list gives them.
inline constexpr char kLoadIndexUnit[] = " W/m^2";

// The name is stored as typed, when the project file can hold it. The area goes into both area
// fields; indexes are taken in W/m2 as the index list shows them, loads from the display unit into
// watts. A number follows the typed-number rule of its column's field (NumberRules.h), and the
// loads the room's area and indexes give must stay within the load range; otherwise the room
// keeps its old values.
EstimateEntry StoreEstimateEntry(CRoom& room, int column, const QString& typed, int displayUnit);
// The refusal shown for a column's entry, its range in the unit the column shows.
QString EstimateRefusalText(int column, EstimateEntry entry, int displayUnit);
