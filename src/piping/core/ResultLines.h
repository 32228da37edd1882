#pragma once
// The result lines of a complete piping calculation, as the result window, the system manager
// and the reports show them; lines 1 and 2 are the system manager's readouts
// (selection/core/SystemReadouts.h). Labels are translated; lengths are metres, or feet with one
// decimal in a project of British units.
#include <QString>
#include <QStringList>

class COutUnit;
struct NetworkMeasures;
struct PermittedLimits;

// Lines 3 to 11: the additional charge (kg), then each measure against its limit; of the three
// height lines only those that apply.
QStringList ChargeAndLengthLines(double charge, const NetworkMeasures& measures, const PermittedLimits& limits,
                                 bool hasFourWay, bool british);

// Lines 12 to 14: the outdoor unit's available capacities in the project's load unit, and what a
// branch counts as.
QStringList CapacityLines(const COutUnit& outdoor, bool british);
