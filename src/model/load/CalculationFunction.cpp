/*
 * Splits a day's 24 values into a mean and twelve harmonics, and turns hourly heat gains into
 * hourly cooling loads. The public load methods differ just in the heat-source type they hand to
 * one shared convolution, which takes the room's response for that type and the engine's weight
 * class.
 */
#include "model/load/CalculationFunction.h"
#include "model/load/Complex.h"
#include "model/load/HarmonicSynthesis.h"

#include <algorithm>
#include <cmath>
#include <numbers>

FOURIERSERIES CCalculationFunction::FourierAnalyze(std::span<const double, 24> values)
{
    const DayAngles& angles = HourAngles();
    FOURIERSERIES series;
    double sum = 0.0;
    for (double v : values)
        sum += v;
    series.m_dbMean = sum / 24;
    for (int k = 1; k <= 12; ++k) {
        double a = 0.0;
        double b = 0.0;
        for (int t = 0; t < 24; ++t) {
            // The angle, k * t steps of 15 degrees, is looked up modulo a full turn: k = 5 at hour
            // 7 gives 35, so entry 11, or 165 degrees.
            a += values[t] * angles.cos[(k * t) % 24];
            b += values[t] * angles.sin[(k * t) % 24];
        }
        a /= 12;
        b /= 12;
        if (k < 12) {
            series.m_dbAmplitude[k - 1] = std::sqrt(a * a + b * b);
            series.m_dbPhase[k - 1] = PairAngle(a, b);
        } else {
            // The 24-hour alternation cos(h pi) is counted once, not twice, and keeps its sign.
            series.m_dbAmplitude[11] = std::sqrt((a / 2) * (a / 2) + b * b);
            series.m_dbPhase[11] = a > 0 ? 0.0 : std::numbers::pi;
        }
    }
    return series;
}

void CCalculationFunction::InternalLoad(int sourceType, std::span<double, 24> load,
                                        std::span<const double, 24> gains) const
{
    // Circular convolution: a gain late in the day still loads the early hours.
    const double* cycle = CyclicHourlyResponse(m_nWeightClass, sourceType);
    // Summed apart from the output, so load and gains may be the same array.
    double sum[24] = {};
    for (int m = 0; m < 24; ++m) {
        // shifted[h] is cycle[24 + h - m], which needs the response stored twice in a row: a gain
        // at hour 22 reaches hour 1 through entry 3, three hours later.
        const double* shifted = cycle + 24 - m;
        for (int h = 0; h < 24; ++h)
            sum[h] += gains[m] * shifted[h];
    }
    std::copy(std::begin(sum), std::end(sum), load.begin());
}

void CCalculationFunction::LightLoad(std::span<double, 24> load, std::span<const double, 24> gains) const
{
    InternalLoad(SourceLighting, load, gains);
}

void CCalculationFunction::EquipmentLoad(std::span<double, 24> load, std::span<const double, 24> gains) const
{
    InternalLoad(SourceEquipment, load, gains);
}

void CCalculationFunction::PeopleLoad(std::span<double, 24> load, std::span<const double, 24> gains) const
{
    InternalLoad(SourcePeople, load, gains);
}
