#include "model/load/CalculationFunction.h"
#include "model/load/HarmonicSynthesis.h"

#include <algorithm>
#include <cmath>
#include <numbers>

void CCalculationFunction::WindowConductionLoad(std::span<double, 24> load, double area, double k,
                                                double roomTemp) const
{
    const ROOMRESPONSE& room = RoomResponseOf(m_nWeightClass, SourceWindowConduction);
    const FOURIERSERIES series = FourierAnalyze(m_pWeather->m_dbOutdoorTemp);
    double periodic[24];
    // The glass itself adds no lag.
    SynthesizeHarmonics(series, room, nullptr, nullptr, periodic);
    for (int h = 0; h < 24; ++h)
        load[h] = area * k * (series.m_dbMean - roomTemp + periodic[h]);
}

void WindowShadowLengths(int direction, double overhang, double fin, const WEATHERDATA& weather,
                         std::span<double, 24> overhangShadow, std::span<double, 24> finShadow)
{
    constexpr double pi = std::numbers::pi;
    const double facing = FacingAzimuth(ValidDirection(direction));
    for (int h = 0; h < 24; ++h) {
        double c = std::fabs(weather.m_dbAzimuth[h] - facing);
        if (c > 3 * pi / 2)
            c = 2 * pi - c;
        if (weather.m_dbAltitude[h] <= 0 || std::fabs(c) >= pi / 2) {
            // Sun below the horizon or behind the facade: the whole window is in shade.
            overhangShadow[h] = 100.0;
            finShadow[h] = 100.0;
        } else {
            overhangShadow[h] = std::tan(weather.m_dbAltitude[h]) * overhang / std::cos(c);
            finShadow[h] = std::fabs(std::tan(c) * fin);
        }
    }
}

void WindowSunlitArea(int direction, const CCalculationFunction& engine, double width, double height,
                      double overhang, double fin, double overhangGap, double finGap,
                      std::span<double, 24> sunlit, std::span<double, 24> shaded)
{
    double down[24];
    double across[24];
    WindowShadowLengths(direction, overhang, fin, *engine.m_pWeather, down, across);
    for (int h = 0; h < 24; ++h) {
        // A shadow starts where its device is: the gap between device and window stays lit.
        const double litHeight = std::clamp(height - std::max(0.0, down[h] - overhangGap), 0.0, height);
        const double litWidth = std::clamp(width - std::max(0.0, across[h] - finGap), 0.0, width);
        sunlit[h] = litHeight * litWidth;
        shaded[h] = width * height - sunlit[h];
    }
}

void CCalculationFunction::WindowSolarLoad(int direction, int innerShade, std::span<double, 24> load, double width,
                                           double height, double overhang, double fin, double overhangGap,
                                           double finGap) const
{
    double sunlit[24];
    double shaded[24];
    WindowSunlitArea(direction, *this, width, height, overhang, fin, overhangGap, finGap, sunlit, shaded);

    const FOURIERSERIES direct = FourierAnalyze(m_pWeather->m_dbGlassDirect[ValidDirection(direction)]);
    const FOURIERSERIES diffuse = FourierAnalyze(m_pWeather->m_dbGlassDiffuse);
    const ROOMRESPONSE& directRoom =
        RoomResponseOf(m_nWeightClass, innerShade == 0 ? SourceDirectSolar : SourceShadedDirectSolar);
    const ROOMRESPONSE& diffuseRoom =
        RoomResponseOf(m_nWeightClass, innerShade == 0 ? SourceDiffuseSolar : SourceShadedDiffuseSolar);
    double directGain[24];
    double diffuseGain[24];
    SynthesizeHarmonics(direct, directRoom, nullptr, nullptr, directGain);
    SynthesizeHarmonics(diffuse, diffuseRoom, nullptr, nullptr, diffuseGain);
    for (int h = 0; h < 24; ++h) {
        const double lDirect = direct.m_dbMean + directGain[h];
        const double lDiffuse = diffuse.m_dbMean + diffuseGain[h];
        // The sunlit part takes direct and diffuse gain, the shaded part only the diffuse.
        load[h] = (lDirect + lDiffuse) * sunlit[h] + lDiffuse * shaded[h];
    }
}
