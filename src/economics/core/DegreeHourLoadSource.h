#pragma once
// Hourly loads from the outdoor temperature alone. Each hour's temperature is an annual wave
// plus a daily wave: the summer design temperature at 15:00 on 25 July, the winter design
// temperature at 03:00 on 23 January (the seasons swapped for a southern latitude). The load
// grows linearly with the distance from the indoor temperature beyond a dead band of
// kDeadBandHalfWidth on either side, reaching the design cooling load at the summer design
// temperature and the design heating load at the winter one, and never more. The longitude plays
// no part: the hours are the site's own.
#include "economics/core/HourlyLoadSource.h"

#include <vector>

class CDegreeHourLoadSource : public HourlyLoadSource {
public:
    // Kelvin either side of the indoor temperature in which the system idles.
    static constexpr double kDeadBandHalfWidth = 1.0;

    bool GetHourlyLoads(const HourlyLoadInputs& inputs, QList<double>& loads) override;

    // The outdoor temperature of an hour of the year (0 to 8759), °C.
    static double OutdoorTemperature(const HourlyLoadInputs& inputs, int hour);
    // The same for every hour of the year, each equal to the above to the bit.
    static std::vector<double> OutdoorTemperatures(const HourlyLoadInputs& inputs);
};
