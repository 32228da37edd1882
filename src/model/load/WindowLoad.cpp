/*
 * Gives the hourly conduction and solar loads of a window. For the solar load, the sun's angles on
 * the facade become shadow lengths, these cut the window into a sunlit and a shaded area, and the
 * areas weight the direct and diffuse gains per m2. The gains already include the room response,
 * so no further delay is applied here.
 */
#include "model/load/CalculationFunction.h"
#include "model/load/HarmonicSynthesis.h"

#include <algorithm>
#include <cmath>
#include <numbers>

void CCalculationFunction::WindowConductionLoad(std::span<double, 24> load, double area, double k,
                                                double roomTemp) const
{
    WithDesignDay([&](const CDesignDayLoads& day) { ScaleConduction(day.WindowConduction(), load, area, roomTemp, k); });
}

void WindowShadowLengths(const FacadeSun& sun, double overhang, double fin, std::span<double, 24> overhangShadow,
                         std::span<double, 24> finShadow)
{
    for (int h = 0; h < 24; ++h) {
        // 100 m stands for full shade: less the gap, it exceeds any ordinary window size, and
        // SunlitArea then clamps the lit part to 0.
        if (!sun.lit[h]) {
            // Sun below the horizon or behind the facade: the whole window is in shade.
            overhangShadow[h] = 100.0;
            finShadow[h] = 100.0;
        } else {
            // An overhang of 0.6 m with tan altitude 1 and cos angle 0.5 throws a shadow 1.2 m
            // down. The sign of the fin's shadow is dropped, so the sun on either side counts
            // alike.
            overhangShadow[h] = sun.tanAltitude[h] * overhang / sun.cosAngle[h];
            finShadow[h] = std::fabs(sun.tanAngle[h] * fin);
        }
    }
}

void WindowShadowLengths(int direction, double overhang, double fin, const WEATHERDATA& weather,
                         std::span<double, 24> overhangShadow, std::span<double, 24> finShadow)
{
    // The empty table and class 0 are enough because only the sun's angles are asked for.
    const CDesignDayLoads day(weather, {}, 0);
    WindowShadowLengths(day.Sun(direction), overhang, fin, overhangShadow, finShadow);
}

namespace {
void SunlitArea(const FacadeSun& sun, double width, double height, double overhang, double fin, double overhangGap,
                double finGap, std::span<double, 24> sunlit, std::span<double, 24> shaded)
{
    double down[24];
    double across[24];
    WindowShadowLengths(sun, overhang, fin, down, across);
    for (int h = 0; h < 24; ++h) {
        // A shadow starts where its device is: the gap between device and window stays lit.
        const double litHeight = std::clamp(height - std::max(0.0, down[h] - overhangGap), 0.0, height);
        const double litWidth = std::clamp(width - std::max(0.0, across[h] - finGap), 0.0, width);
        // A 1.5 m square window with shadows of 0.8 down and 0.5 across, and gaps of 0.2 and 0.1,
        // keeps 0.9 * 1.1 = 0.99 m2 lit and 1.26 m2 shaded.
        sunlit[h] = litHeight * litWidth;
        shaded[h] = width * height - sunlit[h];
    }
}
} // namespace

void WindowSunlitArea(int direction, const CCalculationFunction& engine, double width, double height,
                      double overhang, double fin, double overhangGap, double finGap,
                      std::span<double, 24> sunlit, std::span<double, 24> shaded)
{
    engine.WithDesignDay([&](const CDesignDayLoads& day) {
        SunlitArea(day.Sun(direction), width, height, overhang, fin, overhangGap, finGap, sunlit, shaded);
    });
}

void CCalculationFunction::WindowSolarLoad(int direction, int innerShade, std::span<double, 24> load, double width,
                                           double height, double overhang, double fin, double overhangGap,
                                           double finGap) const
{
    WithDesignDay([&](const CDesignDayLoads& day) {
        double sunlit[24];
        double shaded[24];
        SunlitArea(day.Sun(direction), width, height, overhang, fin, overhangGap, finGap, sunlit, shaded);
        // With gains of 100 direct and 30 diffuse and those areas, the load is 130 * 0.99 + 30 *
        // 1.26 = 166.5 W.
        const SolarProfile& direct = day.DirectSolar(direction, innerShade);
        const SolarProfile& diffuse = day.DiffuseSolar(innerShade);
        // The sunlit part takes direct and diffuse gain, the shaded part only the diffuse.
        for (int h = 0; h < 24; ++h)
            load[h] = (direct.gain[h] + diffuse.gain[h]) * sunlit[h] + diffuse.gain[h] * shaded[h];
    });
}
