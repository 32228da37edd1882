#pragma once
// A text typed into the row of the load-estimate grid, stored into its room.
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
    Negative,    // nothing stored
    Ignored,     // a column that stores nothing
};

// The name is stored as typed. The area goes into both area fields; indexes and loads are taken
// from the display unit (the project's choice, DisplayUnits.h) into watts. A number must read as
// one (a comma may stand for the point) and not be below 0; otherwise the room keeps its old value.
EstimateEntry StoreEstimateEntry(CRoom& room, int column, const QString& typed, int displayUnit);
