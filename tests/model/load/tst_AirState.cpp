#include "model/load/AirState.h"

#include <QTest>
#include <cmath>

namespace {

// ASHRAE Handbook of Fundamentals (2017), chapter 1, SI. Temperatures degC, pressures Pa,
// humidity ratios kg/kg, enthalpies kJ/kg of dry air.
double AshraeSaturationPressure(double t)
{
    const double T = t + 273.15;
    if (t < 0) // eq. 5, over ice
        return std::exp(-5.6745359e3 / T + 6.3925247 - 9.6778430e-3 * T + 6.2215701e-7 * T * T
                        + 2.0747825e-9 * std::pow(T, 3) - 9.4840240e-13 * std::pow(T, 4) + 4.1635019 * std::log(T));
    // eq. 6, over liquid water
    return std::exp(-5.8002206e3 / T + 1.3914993 - 4.8640239e-2 * T + 4.1764768e-5 * T * T
                    - 1.4452093e-8 * std::pow(T, 3) + 6.5459673 * std::log(T));
}

double AshraeHumidityRatio(double vapourPressure, double p) // eq. 20
{
    return 0.621945 * vapourPressure / (p - vapourPressure);
}

double AshraeHumidityFromWetBulb(double t, double tWet, double p) // eqs. 33 and 35
{
    const double ws = AshraeHumidityRatio(AshraeSaturationPressure(tWet), p);
    if (tWet >= 0)
        return ((2501 - 2.326 * tWet) * ws - 1.006 * (t - tWet)) / (2501 + 1.86 * t - 4.186 * tWet);
    return ((2830 - 0.24 * tWet) * ws - 1.006 * (t - tWet)) / (2830 + 1.86 * t - 2.1 * tWet);
}

double AshraeEnthalpy(double t, double w) // eq. 32
{
    return 1.006 * t + w * (2501 + 1.86 * t);
}

double AshraeDensity(double t, double w, double p) // eq. 28 with rho = (1 + W) / v
{
    const double v = 0.287042 * (t + 273.15) * (1 + 1.607858 * w) / (p / 1000);
    return (1 + w) / v;
}

// The thermodynamic wet bulb of eqs. 33 and 35, by bisection on the humidity ratio.
double AshraeWetBulb(double t, double w, double p)
{
    double low = -60;
    double high = t;
    for (int i = 0; i < 200; ++i) {
        const double mid = (low + high) / 2;
        (AshraeHumidityFromWetBulb(t, mid, p) < w ? low : high) = mid;
    }
    return (low + high) / 2;
}

// The temperature of saturated air of enthalpy h with this file's own formulas, by bisection.
double SaturatedAirTemperature(double h, double p)
{
    const auto saturated = [p](double t) {
        const double ps = SaturationPressure(t);
        const double d = std::max(0.622 * ps / (p - ps) * 1000, 0.00001);
        return (1.84 * t + 2500) * d / 1000 + 1.01 * t;
    };
    double low = -40;
    double high = 80;
    for (int i = 0; i < 200; ++i) {
        const double mid = (low + high) / 2;
        (saturated(mid) < h ? low : high) = mid;
    }
    return (low + high) / 2;
}

// The dew point is where the saturation pressure equals the vapour pressure (eq. 38); solved
// here by bisection rather than through the handbook's fitted eqs. 39 and 40.
double AshraeDewPoint(double vapourPressure)
{
    double low = -80;
    double high = 100;
    for (int i = 0; i < 200; ++i) {
        const double mid = (low + high) / 2;
        (AshraeSaturationPressure(mid) < vapourPressure ? low : high) = mid;
    }
    return (low + high) / 2;
}

} // namespace

class AirStateTest : public QObject {
    Q_OBJECT
private slots:
    void saturationPressureMatchesHandbook_data();
    void saturationPressureMatchesHandbook();
    void wetBulbStateMatchesHandbook_data();
    void wetBulbStateMatchesHandbook();
    void relativeHumidityExample();
    void wetBulbWithinAMillikelvin_data();
    void wetBulbWithinAMillikelvin();
    void freezingPointUsesIceFormula();
    void dewPointBranches_data();
    void dewPointBranches();
    void enthalpyBeyondSaturationHasNoTemperature();
    void wetBulbEqualToDryBulbIsSaturated_data();
    void wetBulbEqualToDryBulbIsSaturated();
};

void AirStateTest::saturationPressureMatchesHandbook_data()
{
    QTest::addColumn<double>("t");
    for (double t : {-10.0, -0.5, 0.5, 10.0, 20.0, 30.0, 45.0})
        QTest::newRow(qPrintable(QString::number(t))) << t;
}

void AirStateTest::saturationPressureMatchesHandbook()
{
    QFETCH(double, t);
    // Same correlation; only the base 2.718282 in place of e differs, by about 7e-8 in the
    // exponent, under 1e-6 of the pressure.
    const double expected = AshraeSaturationPressure(t);
    QVERIFY2(std::fabs(SaturationPressure(t) / expected - 1) < 2e-6,
             qPrintable(QString("%1 vs %2").arg(SaturationPressure(t)).arg(expected)));
}

void AirStateTest::wetBulbStateMatchesHandbook_data()
{
    QTest::addColumn<double>("t");
    QTest::addColumn<double>("tWet");
    QTest::addColumn<double>("pressure");
    // Humidity-ratio tolerance in g/kg. Above freezing the psychrometer equation here is the
    // handbook's older form (2.381, 1.805 and a unit dry-air heat in place of 2.326, 1.86 and
    // 1.006; 621.98 in place of 621.945), which moves W by a few hundredths of a g/kg at most.
    // Below freezing it keeps the over-water form where the handbook switches to ice (2830),
    // about 0.05 g/kg lower at -10 degC.
    QTest::addColumn<double>("humidityTolerance");
    // Dew-point tolerance in K: the dew point here is a fitted curve, within 0.15 K of the exact
    // inversion of the saturation pressure above freezing; its branch below 611.17 Pa (a frost
    // point) reads up to 0.3 K low.
    QTest::addColumn<double>("dewTolerance");
    QTest::newRow("-10 / -11") << -10.0 << -11.0 << 101325.0 << 0.08 << 0.35;
    QTest::newRow("1 / -0.5") << 1.0 << -0.5 << 101325.0 << 0.08 << 0.35;
    QTest::newRow("10 / 7") << 10.0 << 7.0 << 101325.0 << 0.03 << 0.15;
    QTest::newRow("20 / 14") << 20.0 << 14.0 << 101325.0 << 0.03 << 0.15;
    QTest::newRow("27 / 19.5") << 27.0 << 19.5 << 101325.0 << 0.03 << 0.15;
    QTest::newRow("35 / 28 at 95 kPa") << 35.0 << 28.0 << 95000.0 << 0.04 << 0.15;
    QTest::newRow("45 / 30") << 45.0 << 30.0 << 101325.0 << 0.05 << 0.15;
}

void AirStateTest::wetBulbStateMatchesHandbook()
{
    QFETCH(double, t);
    QFETCH(double, tWet);
    QFETCH(double, pressure);
    QFETCH(double, humidityTolerance);
    QFETCH(double, dewTolerance);
    CAirState air;
    air.m_dbPressure = pressure;
    air.SetFromWetBulb(t, tWet);

    const double w = AshraeHumidityFromWetBulb(t, tWet, pressure);
    const double pw = pressure * w / (0.621945 + w);
    QVERIFY2(std::fabs(air.m_dbHumidityRatio - w * 1000) < humidityTolerance,
             qPrintable(QString("W %1 vs %2").arg(air.m_dbHumidityRatio).arg(w * 1000)));
    // Enthalpy: 1.01 and 2500 + 1.84 t against 1.006 and 2501 + 1.86 t add up to 0.2 kJ/kg at
    // 45 degC on top of the humidity-ratio difference (2.5 kJ/kg per g/kg).
    QVERIFY2(std::fabs(air.m_dbEnthalpy - AshraeEnthalpy(t, w)) < 0.25 + 2.6 * humidityTolerance,
             qPrintable(QString("h %1 vs %2").arg(air.m_dbEnthalpy).arg(AshraeEnthalpy(t, w))));
    const double dew = AshraeDewPoint(pw);
    QVERIFY2(std::fabs(air.m_dbDewPoint - dew) < dewTolerance,
             qPrintable(QString("dew %1 vs %2").arg(air.m_dbDewPoint).arg(dew)));
    // Density: the ideal-gas constants 0.00348 and 0.00132 (and 273.13) round R = 287.04 J/(kg K)
    // and 0.378 to three figures: within 0.2 %.
    const double rho = AshraeDensity(t, w, pressure);
    QVERIFY2(std::fabs(air.m_dbDensity / rho - 1) < 0.002,
             qPrintable(QString("rho %1 vs %2").arg(air.m_dbDensity).arg(rho)));
    QVERIFY(std::fabs(air.m_dbSatPressure / AshraeSaturationPressure(t) - 1) < 2e-6);
    // Relative humidity follows the humidity ratio: dphi/dW = P / (622 p_s) per g/kg.
    const double ps = AshraeSaturationPressure(t);
    QVERIFY(std::fabs(air.m_dbRelativeHumidity - pw / ps) < 0.002 + humidityTolerance * pressure / (622 * ps));
}

void AirStateTest::relativeHumidityExample()
{
    CAirState air;
    air.m_dbPressure = 101000;
    air.SetFromRelativeHumidity(20, 0.5);
    QCOMPARE(qRound(air.m_dbHumidityRatio * 1000), 7286);
    QCOMPARE(qRound(air.m_dbEnthalpy * 100), 3868);
    // The example's 13.7, now found to 0.001 K: 13.730.
    QVERIFY(std::fabs(air.m_dbWetBulb - 13.7) < 0.05);
    QVERIFY(std::fabs(air.m_dbWetBulb - SaturatedAirTemperature(air.m_dbEnthalpy, 101000)) < 0.001);
}

void AirStateTest::wetBulbWithinAMillikelvin_data()
{
    QTest::addColumn<double>("t");
    QTest::addColumn<double>("phi");
    QTest::addColumn<double>("pressure");
    QTest::newRow("office") << 26.0 << 0.6 << 101325.0;
    QTest::newRow("hot and dry") << 45.0 << 0.1 << 101325.0;
    QTest::newRow("humid at altitude") << 30.0 << 0.9 << 95000.0;
    QTest::newRow("cool") << 5.0 << 0.8 << 101325.0;
    QTest::newRow("at freezing") << 0.0 << 0.5 << 101325.0;
    QTest::newRow("frost") << -5.0 << 0.7 << 101325.0;
    QTest::newRow("saturated") << 10.0 << 1.0 << 101325.0;
}

// The wet bulb is the saturation temperature of the air's enthalpy within 0.001 K, and within
// 0.25 K of the handbook's thermodynamic wet bulb, which counts the water's own heat as well.
void AirStateTest::wetBulbWithinAMillikelvin()
{
    QFETCH(double, t);
    QFETCH(double, phi);
    QFETCH(double, pressure);
    CAirState air;
    air.m_dbPressure = pressure;
    air.SetFromRelativeHumidity(t, phi);
    QVERIFY2(std::fabs(air.m_dbWetBulb - SaturatedAirTemperature(air.m_dbEnthalpy, pressure)) < 0.001,
             qPrintable(QString::number(air.m_dbWetBulb, 'f', 6)));
    QVERIFY(std::fabs(SaturationTempFromEnthalpy(pressure, air.m_dbEnthalpy) - air.m_dbWetBulb) < 0.001);
    const double w = AshraeHumidityRatio(phi * AshraeSaturationPressure(t), pressure);
    QVERIFY(std::fabs(air.m_dbWetBulb - AshraeWetBulb(t, w, pressure)) < 0.25);
}

void AirStateTest::freezingPointUsesIceFormula()
{
    // Over ice at 0 degC the pressure is the triple-point value 611.15 Pa; the water formula
    // taken at 0 would give 611.21.
    QVERIFY(std::fabs(SaturationPressure(0) - 611.15) < 0.01);
    QVERIFY(std::fabs(SaturationPressure(1e-9) - 611.21) < 0.01);
}

void AirStateTest::dewPointBranches_data()
{
    QTest::addColumn<double>("pressure");
    QTest::addColumn<double>("expected");
    const double a = std::log(611.17);
    const double b = std::log(611.18);
    QTest::newRow("low branch") << 611.17 << -60.45 + 7.0322 * a + 0.37 * a * a;
    QTest::newRow("high branch") << 611.18 << -35.957 - 1.8726 * b + 1.1689 * b * b;
    QTest::newRow("no vapour") << 0.0 << 0.0;
}

void AirStateTest::dewPointBranches()
{
    QFETCH(double, pressure);
    QFETCH(double, expected);
    QCOMPARE(DewPointFromPressure(pressure), expected);
}

void AirStateTest::enthalpyBeyondSaturationHasNoTemperature()
{
    const double p = 101325;
    const double ps = SaturationPressure(80);
    const double h80 = (1.84 * 80 + 2500) * (0.622 * ps / (p - ps) * 1000) / 1000 + 1.01 * 80;
    QCOMPARE(SaturationTempFromEnthalpy(p, h80 + 100.5), -1.0);
    QVERIFY(SaturationTempFromEnthalpy(p, h80 + 50) > 79.9);
}

void AirStateTest::wetBulbEqualToDryBulbIsSaturated_data()
{
    QTest::addColumn<double>("t");
    for (double t : {5.0, 20.0, 35.0})
        QTest::newRow(qPrintable(QString::number(t))) << t;
}

void AirStateTest::wetBulbEqualToDryBulbIsSaturated()
{
    QFETCH(double, t);
    CAirState air;
    air.m_dbPressure = 101325;
    air.SetFromWetBulb(t, t);
    QVERIFY(std::fabs(air.m_dbRelativeHumidity - 1) < 0.001);
    QVERIFY(std::fabs(air.m_dbDewPoint - t) < 0.2);
}

QTEST_GUILESS_MAIN(AirStateTest)
#include "tst_AirState.moc"
