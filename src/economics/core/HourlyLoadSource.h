#pragma once
// Where a system's hourly loads of the design year come from: the figures of its site and
// design, in, 8760 loads in W out (hour 0 is 1 January 00:00 of a non-leap year).
#include <QList>

#include <optional>

struct HourlyLoadInputs {
    double longitude = 0;
    // Seasons are those of the northern half of the world unless a latitude below 0 is given.
    std::optional<double> latitude;
    double summerDryBulb = 0;       // design dry-bulb temperatures outdoors, °C
    double winterDryBulb = 0;
    double indoorCooling = 0;       // indoor temperatures, °C
    double indoorHeating = 0;
    double designCoolLoad = 0;      // W, 0 or above
    double designHeatLoad = 0;      // W, negated: 0 or below
};

class HourlyLoadSource {
public:
    virtual ~HourlyLoadSource() = default;
    // Fills `loads` with 8760 values in W: cooling above 0, heating below 0, 0 idle; false when
    // it cannot (the list is then left as it was).
    virtual bool GetHourlyLoads(const HourlyLoadInputs& inputs, QList<double>& loads) = 0;
};
