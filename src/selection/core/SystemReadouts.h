#pragma once
// The current system's two readouts under the system manager's list, which are also the first two
// lines of a piping calculation's result. Labels are translated.
#include <QString>

// "IU quantity: n/max".
QString IndoorQuantityLine(int indoorUnits, int maxUnits);

// "Combination Ratio: 98.50%" (the ratio a fraction). The piping editor's "Calculate" command and
// the manager's own readout write it without the blank after the colon.
enum class RatioLineForm { Calculation, Command };
QString CombinationRatioLine(double ratio, RatioLineForm form);
