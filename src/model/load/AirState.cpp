#include "model/load/AirState.h"

#include <algorithm>
#include <cmath>

namespace {

// Below this the humidity ratio is treated as this, so logarithms and ratios stay defined.
constexpr double minHumidityRatio = 0.00001;

double SatHumidityRatio(double pressure, double t)
{
    const double ps = SaturationPressure(t);
    return 0.622 * ps / (pressure - ps) * 1000;
}

double Enthalpy(double t, double d)
{
    return (1.84 * t + 2500) * d / 1000 + 1.01 * t;
}

double SatEnthalpy(double pressure, double t)
{
    return Enthalpy(t, std::max(SatHumidityRatio(pressure, t), minHumidityRatio));
}

} // namespace

double SaturationPressure(double t)
{
    const double T = t + 273.15;
    double x;
    if (t > 0 && t < 100)
        x = -5800.2206 / T + 1.3914993 - 0.048640239 * T + 0.41764768e-4 * T * T
            - 0.14452093e-7 * T * T * T + 6.5459673 * std::log(T);
    else
        x = -5674.5359 / T + 6.3925247 - 0.9677843e-2 * T + 0.62215701e-6 * T * T
            + 0.20747825e-8 * T * T * T - 0.9484024e-12 * T * T * T * T + 4.1635019 * std::log(T);
    return std::pow(2.718282, x);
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
    double low = 70.0;
    double high = 80.0;
    for (int t = -40; t <= 70; t += 10) {
        if (SatEnthalpy(pressure, t) <= enthalpy && enthalpy <= SatEnthalpy(pressure, t + 10)) {
            low = t;
            high = t + 10;
            break;
        }
    }
    double best = -1.0;
    double bestDifference = 100.0;
    // Counting steps keeps the 0.1 K grid free of accumulated rounding.
    for (int step = 0; low + step * 0.1 <= high; ++step) {
        const double t = low + step * 0.1;
        const double difference = std::fabs(SatEnthalpy(pressure, t) - enthalpy);
        if (difference < bestDifference) {
            bestDifference = difference;
            best = t;
        }
    }
    return best;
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
    m_dbSatHumidityRatio = SatHumidityRatio(P, dryBulb);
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
    m_dbSatHumidityRatio = SatHumidityRatio(P, dryBulb);
    m_dbEnthalpy = Enthalpy(dryBulb, std::max(m_dbHumidityRatio, minHumidityRatio));
    m_dbDewPoint = DewPointFromPressure(m_dbVapourPressure);
    m_dbWetBulb = SaturationTempFromEnthalpy(P, m_dbEnthalpy);
    m_dbDensity = MoistAirDensity(P, dryBulb, m_dbHumidityRatio);
}
