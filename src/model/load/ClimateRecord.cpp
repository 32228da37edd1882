/*
 * Builds the hourly climate of a summer design day from the latitude, the grade and the mean and
 * maximum temperatures. Sun angles give the direct and global radiation through altitude tables,
 * and these give the radiation on eight facades and on the horizontal, both outside and through
 * glass. Each step writes into the one weather record, and the orientation step reads what the sun
 * step left there, so that order must stay. Angles are radians, with azimuth 0 at south and the
 * morning side negative, while the tables are in degrees.
 */
#include "model/load/WeatherData.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;
constexpr double degreesPerRadian = 57.29577951308232;
// Solar constant 1353 W/m2 times 1.03 times 0.5.
constexpr double radiationScale = 1353.0 * 1.03 * 0.5;
// Share of the radiation absorbed in the glass that flows into the room: inner surface
// coefficient over the sum of the inner and outer ones.
constexpr double absorbedInward = 8.7 / 27.3;
constexpr double diffuseThroughGlass = 0.8227472527472528;

// Hourly shape of the outdoor temperature, 0.52 at the hour-14 peak.
constexpr double temperatureShape[24] = {
    -0.26, -0.35, -0.38, -0.42, -0.45, -0.47, -0.41, -0.28, -0.12, 0.03, 0.16, 0.29,
    0.40, 0.48, 0.52, 0.51, 0.43, 0.39, 0.28, 0.14, 0.00, -0.10, -0.17, -0.23};

// Degrees, the columns of both factor tables. They must stay ascending, because the interval
// search stops at the first upper bound that is not exceeded.
constexpr double tableAltitudes[11] = {7, 10, 15, 20, 25, 30, 40, 50, 60, 75, 90};

// Rows 1..5, then the row that tables 0 and 6 share.
constexpr double directFactors[6][11] = {
    {0.17, 0.26, 0.41, 0.54, 0.63, 0.70, 0.83, 0.94, 1.00, 1.04, 1.06},
    {0.25, 0.38, 0.55, 0.67, 0.76, 0.84, 0.98, 1.08, 1.13, 1.16, 1.17},
    {0.35, 0.49, 0.67, 0.79, 0.88, 0.96, 1.08, 1.16, 1.21, 1.25, 1.27},
    {0.48, 0.63, 0.81, 0.93, 1.02, 1.10, 1.21, 1.27, 1.32, 1.35, 1.37},
    {0.61, 0.76, 0.93, 1.06, 1.15, 1.22, 1.32, 1.37, 1.42, 1.44, 1.46},
    {0.77, 0.90, 1.08, 1.20, 1.29, 1.35, 1.42, 1.47, 1.51, 1.53, 1.54},
};
constexpr double globalFactors[6][11] = {
    {0.07, 0.12, 0.22, 0.33, 0.45, 0.54, 0.76, 0.99, 1.15, 1.29, 1.36},
    {0.08, 0.15, 0.25, 0.37, 0.48, 0.59, 0.83, 1.05, 1.21, 1.36, 1.41},
    {0.10, 0.17, 0.28, 0.40, 0.51, 0.63, 0.86, 1.08, 1.24, 1.41, 1.47},
    {0.12, 0.19, 0.31, 0.43, 0.55, 0.68, 0.93, 1.13, 1.30, 1.46, 1.53},
    {0.13, 0.20, 0.32, 0.45, 0.59, 0.72, 0.97, 1.17, 1.37, 1.52, 1.59},
    {0.14, 0.22, 0.35, 0.49, 0.63, 0.77, 1.00, 1.23, 1.41, 1.58, 1.64},
};

constexpr double glassAngles[8] = {0, 15, 30, 45, 60, 70, 80, 90};
constexpr double glassTransmittance[8] = {0.811, 0.809, 0.802, 0.781, 0.713, 0.595, 0.354, 0};
constexpr double glassAbsorptance[8] = {0.117, 0.119, 0.124, 0.131, 0.139, 0.143, 0.139, 0};

// Linear interpolation over uneven steps of the incidence angle, given in radians; beyond 90
// degrees the result is 0. The transmittance at 50 degrees lies a third of the way from 45 to 60,
// so it is 0.781 - 0.068 / 3 = 0.758.
double GlassTable(const double (&values)[8], double incidence)
{
    const double angle = incidence * degreesPerRadian;
    if (angle > 90.0)
        return 0.0;
    int i = 0;
    while (i < 6 && angle > glassAngles[i + 1])
        ++i;
    const double w = (angle - glassAngles[i]) / (glassAngles[i + 1] - glassAngles[i]);
    return values[i] + (values[i + 1] - values[i]) * w;
}

// Declination of the design day, a northern summer day, in radians.
double SummerDeclination()
{
    // All the cosine arguments are fixed, so this is a constant of about 20.1 degrees.
    const double degrees = 0.3622133 - 23.24763 * std::cos(3.6787960890285456)
                           - 0.3368908 * std::cos(7.258228978057091)
                           - 0.1852646 * std::cos(11.196824567085637);
    return degrees / degreesPerRadian;
}

} // namespace

// Outward azimuth of an orientation index, brought into (-pi, pi] to match the sun's azimuth.
// Index 0 faces east (-pi/2), each step turns 45 degrees towards north, index 2 is north (pi) and
// index 6 south (0).
double FacingAzimuth(int nDirection)
{
    double theta = -pi / 2 - nDirection * pi / 4;
    while (theta <= -pi)
        theta += 2 * pi;
    while (theta > pi)
        theta -= 2 * pi;
    return theta;
}

double GlassTransmittance(double incidence)
{
    return GlassTable(glassTransmittance, incidence);
}

double GlassAbsorptance(double incidence)
{
    return GlassTable(glassAbsorptance, incidence);
}

RadiationFactors SolarRadiationFactors(double altitude, int table)
{
    const double b = altitude * degreesPerRadian;
    // The cut-off lies below the first table column, so between 6 and 7 degrees the first interval
    // is extrapolated: at 6.5 degrees w is -1/6, and the last direct row gives 0.77 - 0.13 / 6 =
    // 0.748.
    if (b <= 6.0)
        return {};
    const int row = (table >= 1 && table <= 5) ? table - 1 : 5;
    int i = 0; // interval [tableAltitudes[i], tableAltitudes[i + 1]]
    while (i < 9 && b > tableAltitudes[i + 1])
        ++i;
    const double w = (b - tableAltitudes[i]) / (tableAltitudes[i + 1] - tableAltitudes[i]);
    RadiationFactors f;
    f.direct = directFactors[row][i] + (directFactors[row][i + 1] - directFactors[row][i]) * w;
    f.global = globalFactors[row][i] + (globalFactors[row][i + 1] - globalFactors[row][i]) * w;
    return f;
}

// Stretches the fixed shape so that its peak meets the maximum: with a mean of 28 and a maximum of
// 34, hour 14 gets 34 and hour 5 gets 28 - 6 * 0.47 / 0.52 = 22.6.
void BuildOutdoorTemperature(WEATHERDATA& weather)
{
    for (int h = 0; h < 24; ++h)
        weather.m_dbOutdoorTemp[h] = weather.m_dbMeanTemp
            + (weather.m_dbMaxTemp - weather.m_dbMeanTemp) * temperatureShape[h] / 0.52;
}

void BuildSunPosition(WEATHERDATA& weather)
{
    const bool south = weather.m_dbLatitude < 0;
    // The design day is a summer day on either side of the equator.
    const double delta = south ? -SummerDeclination() : SummerDeclination();
    const double phi = weather.m_dbLatitude / degreesPerRadian;
    weather.m_dbDeclination = delta;
    // Grades 1 to 6 select tables 6 to 1, so within that range a higher grade means less
    // radiation.
    const int table = std::clamp(7 - weather.m_nGrade, 0, 6);
    for (int h = 0; h < 24; ++h) {
        const double omega = h * pi / 12 - pi;
        const double g = std::sin(delta) * std::sin(phi) + std::cos(delta) * std::cos(phi) * std::cos(omega);
        double beta;
        if (g > 1)
            beta = pi / 2;
        else if (g < -1)
            beta = -pi / 2;
        else
            beta = std::atan(g / std::sqrt(1 - g * g));
        const double cb = std::cos(beta);
        const double m = std::sin(omega) * std::cos(delta) / cb;
        const double s = -(std::sin(delta) * std::cos(phi) - std::sin(phi) * std::cos(delta) * std::cos(omega)) / cb;
        double azimuth;
        if (m == 0 && s == 0) {
            // Sun at the zenith: no direction; take the one the noon sun approaches.
            azimuth = south ? pi : 0.0;
        } else {
            // m and s are the sine and cosine of the azimuth. The arctangent covers only the
            // southern half circle, so a negative s needs a half turn: m = -0.6 and s = -0.8 give
            // 0.64 - pi = -2.50, in the north-east.
            azimuth = std::atan(m / s);
            if (m < 0 && s < 0)
                azimuth -= pi;
            else if (m >= 0 && s < 0)
                azimuth += pi;
        }
        weather.m_dbHourAngle[h] = omega;
        weather.m_dbAltitude[h] = beta;
        weather.m_dbAzimuth[h] = azimuth;
        const RadiationFactors f = SolarRadiationFactors(beta, table);
        weather.m_dbDirectNormal[h] = f.direct * radiationScale;
        weather.m_dbGlobal[h] = f.global * radiationScale;
    }
}

void BuildOrientationRadiation(WEATHERDATA& weather)
{
    double facing[8];
    for (int i = 0; i < 8; ++i)
        facing[i] = FacingAzimuth(i);
    for (int h = 0; h < 24; ++h) {
        const double direct = weather.m_dbDirectNormal[h];
        const double global = weather.m_dbGlobal[h];
        const double beta = weather.m_dbAltitude[h];
        // Half the sky diffuse plus half the ground reflection (reflectance 0.2).
        const double diffuse = ((global + 0.2 * global) - std::sin(beta) * direct) * 0.5;
        weather.m_dbVerticalDiffuse[h] = diffuse;
        for (int i = 0; i < 8; ++i) {
            const double c = weather.m_dbAzimuth[h] - facing[i];
            // Both azimuths lie within half a turn of south, so their difference can pass 3 pi / 2
            // although the directions are close: -170 against 180 degrees differs by 350 but is
            // really 10. A facade turned away from the sun gets 0.
            const double e = (std::fabs(c) < pi / 2 || std::fabs(c) > 3 * pi / 2) ? std::cos(c) : 0.0;
            weather.m_dbVertical[i][h] = std::cos(beta) * direct * e + diffuse;
            const double x = std::fabs(e * std::cos(beta));
            // This is the arccosine of x; x = 0 is taken apart to avoid dividing by zero, and
            // there both glass tables give 0.
            const double incidence = x == 0 ? pi / 2 : std::atan(std::sqrt(1 - x * x) / x);
            weather.m_dbGlassDirect[i][h] = (GlassTransmittance(incidence) + GlassAbsorptance(incidence) * absorbedInward)
                                            * e * std::cos(beta) * direct;
        }
        weather.m_dbGlassDiffuse[h] = diffuse * diffuseThroughGlass;
        weather.m_dbHorizontal[h] = global;
        weather.m_dbHorizontalDiffuse[h] = global - std::sin(beta) * direct;
        const double zenith = pi / 2 - beta;
        // With the sun below the horizon the zenith angle exceeds 90 degrees, and both glass
        // tables return 0.
        weather.m_dbGlassHorizontalDirect[h] = (GlassTransmittance(zenith) + GlassAbsorptance(zenith) * absorbedInward)
                                               * std::sin(beta) * direct;
        weather.m_dbGlassHorizontalDiffuse[h] = weather.m_dbHorizontalDiffuse[h] * diffuseThroughGlass;
    }
}

void BuildClimateRecord(WEATHERDATA& weather)
{
    BuildOutdoorTemperature(weather);
    BuildSunPosition(weather);
    BuildOrientationRadiation(weather);
}
