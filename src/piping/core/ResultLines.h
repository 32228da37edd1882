#pragma once
// The result lines of a complete piping calculation, as the result window, the system manager
// and the reports show them. Labels are translated; lengths are metres, or feet with one decimal
// in a project of British units.
#include <QString>
#include <QStringList>

class COutUnit;
struct NetworkMeasures;
struct PermittedLimits;

// Line 1: "IU quantity: n/max".
QString IndoorQuantityLine(int indoorUnits, int maxUnits);

// Line 2 (the ratio a fraction). The editor's "Calculate" command writes it without the blank
// after the colon.
enum class RatioLineForm { Calculation, Command };
QString CombinationRatioLine(double ratio, RatioLineForm form);

// Lines 3 to 11: the additional charge (kg), then each measure against its limit; of the three
// height lines only those that apply.
QStringList ChargeAndLengthLines(double charge, const NetworkMeasures& measures, const PermittedLimits& limits,
                                 bool hasFourWay, bool british);

// Lines 12 to 14: the outdoor unit's available capacities in the project's load unit, and what a
// branch counts as.
QStringList CapacityLines(const COutUnit& outdoor, bool british);
