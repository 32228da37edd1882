#include "model/load/AirState.h"

#include <algorithm>
#include <cmath>

namespace {

// Below this the humidity ratio is treated as this, so logarithms and ratios stay defined.
constexpr double minHumidityRatio = 0.00001;
// The correlation's base is the six-decimal 2.718282, not e: 2.718282^x = e^(x ln 2.718282).
const double lnBase = std::log(2.718282);
// The saturation temperatures searched for an enthalpy, degC.
constexpr double lowestSaturation = -40.0;
constexpr double highestSaturation = 80.0;

// Hyland-Wexler: ln p_s = x ln 2.718282, over water between 0 and 100 degC, over ice elsewhere.
bool OverWater(double t)
{
    return t > 0 && t < 100;
}

double SaturationExponent(double t)
{
    const double T = t + 273.15;
    if (OverWater(t))
        return -5800.2206 / T + 1.3914993 - 0.048640239 * T + 0.41764768e-4 * T * T
               - 0.14452093e-7 * T * T * T + 6.5459673 * std::log(T);
    return -5674.5359 / T + 6.3925247 - 0.9677843e-2 * T + 0.62215701e-6 * T * T
           + 0.20747825e-8 * T * T * T - 0.9484024e-12 * T * T * T * T + 4.1635019 * std::log(T);
}

double SaturationExponentSlope(double t)
{
    const double T = t + 273.15;
    if (OverWater(t))
        return 5800.2206 / (T * T) - 0.048640239 + 2 * 0.41764768e-4 * T - 3 * 0.14452093e-7 * T * T
               + 6.5459673 / T;
    return 5674.5359 / (T * T) - 0.9677843e-2 + 2 * 0.62215701e-6 * T + 3 * 0.20747825e-8 * T * T
           - 4 * 0.9484024e-12 * T * T * T + 4.1635019 / T;
}

double HumidityRatioOfSaturation(double pressure, double saturationPressure)
{
    return 0.622 * saturationPressure / (pressure - saturationPressure) * 1000;
}

double SatHumidityRatio(double pressure, double t)
{
    return HumidityRatioOfSaturation(pressure, SaturationPressure(t));
}

double Enthalpy(double t, double d)
{
    return (1.84 * t + 2500) * d / 1000 + 1.01 * t;
}

double SatEnthalpy(double pressure, double t)
{
    return Enthalpy(t, std::max(SatHumidityRatio(pressure, t), minHumidityRatio));
}

// The enthalpy of saturated air at t less the one sought, and its slope in t.
struct Residual {
    double value;
    double slope;
};
Residual SatEnthalpyResidual(double pressure, double t, double enthalpy)
{
    const double ps = SaturationPressure(t);
    const double d = HumidityRatioOfSaturation(pressure, ps);
    if (d <= minHumidityRatio)
        return {Enthalpy(t, minHumidityRatio) - enthalpy, 1.01 + 1.84 * minHumidityRatio / 1000};
    const double dpsdt = ps * lnBase * SaturationExponentSlope(t);
    const double dddt = 622 * pressure / ((pressure - ps) * (pressure - ps)) * dpsdt;
    return {Enthalpy(t, d) - enthalpy, 1.01 + 1.84 * d / 1000 + (1.84 * t + 2500) / 1000 * dddt};
}

// Outside [-40, 80] degC: the nearer end of the last 10 K when its enthalpy lies within
// 100 kJ/kg, otherwise -1.
double SaturationTempBeyondRange(double pressure, double enthalpy)
{
    const double nearest = enthalpy > SatEnthalpy(pressure, highestSaturation) ? highestSaturation
                                                                               : highestSaturation - 10;
    return std::fabs(SatEnthalpy(pressure, nearest) - enthalpy) < 100 ? nearest : -1.0;
}

// The saturation temperature of the enthalpy by Newton's iteration from `start`, to well within
// 0.001 K. The iteration keeps a bracket of temperatures whose enthalpies lie below and above
// the one sought, [-40, 80] degC at first; a step leaving it halves it instead. The ends of the
// range are looked at only when a step heads past them.
double SaturationTempFrom(double pressure, double enthalpy, double start)
{
    constexpr double tolerance = 1e-4;
    double low = lowestSaturation;
    double high = highestSaturation;
    bool lowKnown = false;
    bool highKnown = false;
    double t = std::clamp(start, low, high);
    for (int i = 0; i < 100; ++i) {
        const Residual r = SatEnthalpyResidual(pressure, t, enthalpy);
        if (r.value == 0)
            return t;
        if (r.value > 0) {
            high = t;
            highKnown = true;
        } else {
            low = t;
            lowKnown = true;
        }
        double next = t - r.value / r.slope;
        if (!(next > low && next < high)) {
            if (next <= low && !lowKnown) {
                if (SatEnthalpy(pressure, low) > enthalpy)
                    return SaturationTempBeyondRange(pressure, enthalpy);
                lowKnown = true;
            }
            if (next >= high && !highKnown) {
                if (SatEnthalpy(pressure, high) < enthalpy)
                    return SaturationTempBeyondRange(pressure, enthalpy);
                highKnown = true;
            }
            next = (low + high) / 2;
        }
        if (std::fabs(next - t) < tolerance || high - low < tolerance)
            return next;
        t = next;
    }
    return t;
}

} // namespace

double SaturationPressure(double t)
{
    return std::exp(SaturationExponent(t) * lnBase);
}

double DewPointFromPressure(double vapourPressure)
{
    if (vapourPressure <= 0)
        return 0.0;
    const double a = std::log(vapourPressure);
    if (vapourPressure <= 611.17)
        return -60.45 + 7.0322 * a + 0.37 * a * a;
    return -35.957 - 1.8726 * a + 1.1689 * a * a;
}

double SaturationTempFromEnthalpy(double pressure, double enthalpy)
{
    return SaturationTempFrom(pressure, enthalpy, 20.0);
}

double MoistAirDensity(double pressure, double t, double humidityRatio)
{
    const double d = std::max(humidityRatio, minHumidityRatio);
    const double pw = d * pressure / (d + 622);
    return (0.00348 * pressure - 0.00132 * pw) / (t + 273.13);
}

void CAirState::SetFromWetBulb(double dryBulb, double wetBulb)
{
    const double P = m_dbPressure;
    m_dbDryBulb = dryBulb;
    m_dbWetBulb = wetBulb;
    m_dbSatPressure = SaturationPressure(dryBulb);
    const double pStar = SaturationPressure(wetBulb);
    const double wStar = 621.98 * pStar / (P - pStar);
    m_dbHumidityRatio = (wStar * (2501 - 2.381 * wetBulb) * 0.001 - (dryBulb - wetBulb))
                        / (1.805 * dryBulb + 2501 - 4.186 * wetBulb) * 1000;
    m_dbEnthalpy = Enthalpy(dryBulb, m_dbHumidityRatio);
    const double d = std::max(m_dbHumidityRatio, minHumidityRatio);
    m_dbVapourPressure = d * P / (d + 622);
    m_dbRelativeHumidity = (d / 1000 * P) / (m_dbSatPressure * d / 1000 + m_dbSatPressure * 0.622);
    m_dbDewPoint = DewPointFromPressure(m_dbVapourPressure);
    m_dbSatHumidityRatio = HumidityRatioOfSaturation(P, m_dbSatPressure);
    m_dbDensity = MoistAirDensity(P, dryBulb, m_dbHumidityRatio);
}

void CAirState::SetFromRelativeHumidity(double dryBulb, double relativeHumidity)
{
    const double P = m_dbPressure;
    m_dbRelativeHumidity = relativeHumidity;
    m_dbDryBulb = dryBulb;
    m_dbSatPressure = SaturationPressure(dryBulb);
    m_dbVapourPressure = relativeHumidity * m_dbSatPressure;
    m_dbHumidityRatio = m_dbSatPressure * relativeHumidity * 0.622 / (P - relativeHumidity * m_dbSatPressure) * 1000;
    m_dbSatHumidityRatio = HumidityRatioOfSaturation(P, m_dbSatPressure);
    m_dbEnthalpy = Enthalpy(dryBulb, std::max(m_dbHumidityRatio, minHumidityRatio));
    m_dbDewPoint = DewPointFromPressure(m_dbVapourPressure);
    // Saturated air of the same enthalpy is no warmer than the air itself: Newton's iteration
    // comes down to it from the dry bulb.
    m_dbWetBulb = SaturationTempFrom(P, m_dbEnthalpy, dryBulb);
    m_dbDensity = MoistAirDensity(P, dryBulb, m_dbHumidityRatio);
}
