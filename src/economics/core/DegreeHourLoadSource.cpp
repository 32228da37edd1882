#include "economics/core/DegreeHourLoadSource.h"

#include <QtMath>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
constexpr int kDays = 365;
constexpr int kHotDay = 205;   // 25 July, counted from 0
constexpr int kColdDay = 22;   // 23 January
constexpr int kHotHour = 15;
// Half the daily swing at most; a narrower design range keeps a quarter of it for the day.
constexpr double kMaxDailyHalfSwing = 4.0;

bool AllFinite(const HourlyLoadInputs& in)
{
    for (double value : {in.longitude, in.summerDryBulb, in.winterDryBulb, in.indoorCooling, in.indoorHeating,
                         in.designCoolLoad, in.designHeatLoad})
        if (!std::isfinite(value))
            return false;
    return !in.latitude || std::isfinite(*in.latitude);
}

// -1 on the cold day, +1 on the hot day, a half cosine between them each way.
double AnnualWave(int day, bool southern)
{
    const int cold = southern ? kHotDay : kColdDay;
    const int hot = southern ? kColdDay : kHotDay;
    const int rise = (hot - cold + kDays) % kDays;
    const int x = (day - cold + kDays) % kDays;
    if (x <= rise)
        return -std::cos(M_PI * x / rise);
    return std::cos(M_PI * (x - rise) / (kDays - rise));
}

// The share of the design load at temperature distance `beyond` from the band's edge, where
// `span` reaches the design temperature; 0 when the design temperature lies inside the band.
double LoadShare(double beyond, double span)
{
    if (beyond <= 0 || span <= 0)
        return 0;
    return std::min(1.0, beyond / span);
}

// The parts of an hour's temperature that do not depend on the hour.
struct TemperatureWaves {
    double mean;
    double annual;  // amplitude of the annual wave
    double daily;   // amplitude of the daily wave
    bool southern;

    explicit TemperatureWaves(const HourlyLoadInputs& inputs)
    {
        const double range = std::max(0.0, inputs.summerDryBulb - inputs.winterDryBulb);
        daily = std::min(kMaxDailyHalfSwing, range / 4);
        annual = (inputs.summerDryBulb - inputs.winterDryBulb) / 2 - daily;
        mean = (inputs.summerDryBulb + inputs.winterDryBulb) / 2;
        southern = inputs.latitude && *inputs.latitude < 0;
    }

    // One expression for the tabulated year and the single hour, so that both agree to the bit.
    double At(double annualWave, double dayWave) const { return mean + annual * annualWave + daily * dayWave; }
};

double DayWave(int hourOfDay)
{
    return std::cos(2 * M_PI * (hourOfDay - kHotHour) / 24);
}
} // namespace

double CDegreeHourLoadSource::OutdoorTemperature(const HourlyLoadInputs& inputs, int hour)
{
    const TemperatureWaves waves(inputs);
    return waves.At(AnnualWave(hour / 24 % kDays, waves.southern), DayWave(hour % 24));
}

namespace {
// Every hour's temperature of the year into `hours` (8760 places), each wave's cosines worked out
// once, not once an hour: a year has 365 days of the same 24 hours.
void FillOutdoorTemperatures(const HourlyLoadInputs& inputs, double* hours)
{
    const TemperatureWaves waves(inputs);
    double dayWaves[24];
    for (int hour = 0; hour < 24; ++hour)
        dayWaves[hour] = DayWave(hour);
    for (int day = 0; day < kDays; ++day) {
        const double annualWave = AnnualWave(day, waves.southern);
        for (int hour = 0; hour < 24; ++hour)
            hours[day * 24 + hour] = waves.At(annualWave, dayWaves[hour]);
    }
}
} // namespace

std::vector<double> CDegreeHourLoadSource::OutdoorTemperatures(const HourlyLoadInputs& inputs)
{
    std::vector<double> temperatures(size_t(kDays) * 24);
    FillOutdoorTemperatures(inputs, temperatures.data());
    return temperatures;
}

bool CDegreeHourLoadSource::GetHourlyLoads(const HourlyLoadInputs& inputs, QList<double>& loads)
{
    if (!AllFinite(inputs))
        return false;
    const double cooling = std::max(0.0, inputs.designCoolLoad);
    const double heating = std::max(0.0, -inputs.designHeatLoad);
    const double coolFrom = inputs.indoorCooling + kDeadBandHalfWidth;
    const double heatFrom = inputs.indoorHeating - kDeadBandHalfWidth;
    // Each hour's temperature, turned into its load in place.
    QList<double> result(kDays * 24);
    double* hours = result.data();
    FillOutdoorTemperatures(inputs, hours);
    for (int hour = 0; hour < kDays * 24; ++hour) {
        const double outdoor = hours[hour];
        if (outdoor > coolFrom)
            hours[hour] = cooling * LoadShare(outdoor - coolFrom, inputs.summerDryBulb - coolFrom);
        else if (outdoor < heatFrom)
            hours[hour] = 0.0 - heating * LoadShare(heatFrom - outdoor, heatFrom - inputs.winterDryBulb);
        else
            hours[hour] = 0.0;
    }
    loads = result;
    return true;
}
