#pragma once
// A text typed into the row of the load-estimate grid, stored into its room.
#include "foundation/NumberRules.h"

#include <QString>

class CRoom;

// The grid's columns: number, room name, area (m2), cooling and heating load index (per m2) and
// cooling and heating load, the last four in the project's load unit.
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

// The name is stored as typed, when the project file can hold it. The area goes into both area fields; indexes and loads are taken
// from the display unit into watts. A number follows the typed-number rule of its column's field
// (NumberRules.h), and the loads the room's area and indexes give must stay within the load
// range; otherwise the room keeps its old values.
EstimateEntry StoreEstimateEntry(CRoom& room, int column, const QString& typed, int displayUnit);
// The refusal shown for a column's entry, its range in the display unit.
QString EstimateRefusalText(int column, EstimateEntry entry, int displayUnit);
