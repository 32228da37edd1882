/*
 * Checks the 24-hour climate record that MakeClimate builds from a latitude, two temperatures and
 * an optional grade. Expected values come from sun geometry worked out separately in ReferenceSun,
 * from fixed example numbers, and from symmetries about noon and across the equator. Angles in the
 * record are in radians, with azimuth zero at south and positive towards west, while latitudes are
 * passed in degrees. Each test builds its own records, so no state passes from one to another. The
 * last test reads the glass properties directly, without a record.
 */
#include "LoadEngineFixtures.h"

#include <QTest>
#include <cmath>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;
// Multiply by this to turn degrees into radians, divide by it to turn radians back.
constexpr double degree = pi / 180;
// The design day, a summer day of the site's own hemisphere.
constexpr double summerDeclination = 20.1091815785817 * degree;


// Horizontal coordinates of the sun by rotating its equatorial direction into the local frame
// (south, west, up).
void ReferenceSun(double latitude, double declination, double hourAngle, double& altitude, double& azimuth)
{
    // At noon this reduces to sin(latitude - declination). For latitude 40 and declination 20.1 it
    // is sin(19.9 deg) = 0.34, so the sun stands in the south; a latitude below the declination
    // makes it negative and puts the noon sun in the north.
    const double south = std::sin(latitude) * std::cos(declination) * std::cos(hourAngle)
                         - std::cos(latitude) * std::sin(declination);
    const double west = std::cos(declination) * std::sin(hourAngle);
    const double up = std::cos(latitude) * std::cos(declination) * std::cos(hourAngle)
                      + std::sin(latitude) * std::sin(declination);
    // Below the horizon the up component is negative, so night hours get a negative altitude. The
    // two-argument arctangent finds the quadrant from both signs, so the azimuth needs no
    // correction for morning or for a sun in the north.
    altitude = std::asin(up);
    azimuth = std::atan2(west, south);
}

// Tells whether the record holds no infinity or NaN. The scan depends on the member order of
// WEATHERDATA: everything from m_dbVertical through m_dbGlobal is read as one run of doubles. A
// member placed outside that run has to be checked by name, as the declination is.
bool AllFinite(const WEATHERDATA& w)
{
    const double* first = &w.m_dbVertical[0][0];
    const double* last = &w.m_dbGlobal[23] + 1;
    for (const double* p = first; p != last; ++p)
        if (!std::isfinite(*p))
            return false;
    return std::isfinite(w.m_dbDeclination);
}

} // namespace

// Qt Test calls a slot ending in _data first and then runs the slot of the same name once for each
// row it added; QFETCH finds a column by its name, so the two must agree.
class ClimateRecordTest : public QObject {
    Q_OBJECT
private slots:
    void latitude23Example_data();
    void latitude23Example();
    void nightHasNoRadiation();
    void outdoorTemperaturePeaksAtTwo();
    void sunMatchesSphericalAstronomy_data();
    void sunMatchesSphericalAstronomy();
    void southernSiteMirrorsNorthernSite_data();
    void southernSiteMirrorsNorthernSite();
    void everyMemberFiniteAtEveryLatitude();
    void zenithNoonUsesNormalIncidence_data();
    void zenithNoonUsesNormalIncidence();
    void sunAtRightAnglesGivesOnlyDiffuse();
    void gradesOutsideTableUseClearestRow();
    void glassTable_data();
    void glassTable();
};

// Hours 8 and 16 lie four hours either side of noon and so share their numbers. The noon altitude
// is 90 - (23 - 20.109) = 87.109 degrees.
void ClimateRecordTest::latitude23Example_data()
{
    QTest::addColumn<int>("hour");
    QTest::addColumn<double>("altitude");
    QTest::addColumn<double>("directNormal");
    QTest::addColumn<double>("global");
    QTest::newRow("noon") << 12 << 87.109 << 882.2 << 1016.2;
    QTest::newRow("8") << 8 << 34.509 << 706.6 << 511.2;
    QTest::newRow("16") << 16 << 34.509 << 706.6 << 511.2;
    QTest::newRow("6") << 6 << 7.72 << 267.3 << 81.4;
}

void ClimateRecordTest::latitude23Example()
{
    QFETCH(int, hour);
    QFETCH(double, altitude);
    QFETCH(double, directNormal);
    QFETCH(double, global);
    const WEATHERDATA w = MakeClimate(23, 30, 30);
    QVERIFY(std::fabs(w.m_dbDeclination - 0.3509714284276415) < 1e-12);
    // The record keeps radians, the table degrees. The tolerances here and below follow the
    // decimals given in the table: 0.05 is half a unit of the last digit of the radiation values.
    QVERIFY(std::fabs(w.m_dbAltitude[hour] / degree - altitude) < 0.0015);
    QVERIFY(std::fabs(w.m_dbDirectNormal[hour] - directNormal) < 0.05);
    QVERIFY(std::fabs(w.m_dbGlobal[hour] - global) < 0.05);
}

void ClimateRecordTest::nightHasNoRadiation()
{
    const WEATHERDATA w = MakeClimate(40, 28, 33);
    for (int h = 0; h < 24; ++h) {
        // The limit is 6 degrees, not the horizon, so hours with a very low sun must be dark too.
        // At latitude 40 the sun is about 2 degrees up at hours 5 and 19, and those hours are
        // still expected to be zero.
        if (w.m_dbAltitude[h] > 6 * degree)
            continue;
        for (int i = 0; i < 8; ++i) {
            // Adding 0.0 turns a negative zero into a plain one and changes no other value.
            QCOMPARE(w.m_dbVertical[i][h] + 0.0, 0.0);
            QCOMPARE(w.m_dbGlassDirect[i][h] + 0.0, 0.0);
        }
        QCOMPARE(w.m_dbHorizontal[h] + w.m_dbHorizontalDiffuse[h] + w.m_dbGlassDiffuse[h]
                     + w.m_dbGlassHorizontalDirect[h] + w.m_dbGlassHorizontalDiffuse[h] + 0.0,
                 0.0);
    }
    QVERIFY(w.m_dbOutdoorTemp[2] < w.m_dbOutdoorTemp[14]);
}

// The swing is the difference of the two temperatures, here 5 K, scaled so that hour 14 reaches
// the higher one exactly. Hour 5 then gets 30 - 5 * 0.47 / 0.52 = 25.48. Equal temperatures leave
// no swing, so the day is constant.
void ClimateRecordTest::outdoorTemperaturePeaksAtTwo()
{
    const WEATHERDATA w = MakeClimate(30, 30, 35);
    QVERIFY(std::fabs(w.m_dbOutdoorTemp[14] - 35) < 1e-12);
    QVERIFY(std::fabs(w.m_dbOutdoorTemp[5] - (30 - 5 * 0.47 / 0.52)) < 1e-12);
    const WEATHERDATA flat = MakeClimate(30, 32, 32);
    for (double t : flat.m_dbOutdoorTemp)
        QCOMPARE(t, 32.0);
}

// The latitudes stay within 66 degrees, where the sun rises and sets on the design day: tan 66 *
// tan 20.1 is about 0.82, so the arccosine for sunrise has a valid argument.
void ClimateRecordTest::sunMatchesSphericalAstronomy_data()
{
    QTest::addColumn<double>("latitude");
    for (double latitude : {0.0, 10.0, 23.0, 40.0, 55.0, 66.0, -12.5, -33.9, -45.0, -66.0})
        QTest::newRow(qPrintable(QString::number(latitude))) << latitude;
}

void ClimateRecordTest::sunMatchesSphericalAstronomy()
{
    QFETCH(double, latitude);
    const WEATHERDATA w = MakeClimate(latitude, 30, 30);
    const double phi = latitude * degree;
    // Latitude 0 counts as northern and takes the positive declination.
    const double delta = latitude < 0 ? -summerDeclination : summerDeclination;
    QVERIFY(std::fabs(w.m_dbDeclination - delta) < 1e-12);

    // Noon altitude 90 - |latitude - declination|.
    QVERIFY(std::fabs(w.m_dbAltitude[12] - (pi / 2 - std::fabs(phi - delta))) < 1e-9);
    // Sunrise: the sun is up exactly while the hour angle is within acos(-tan phi tan delta).
    const double sunrise = std::acos(-std::tan(phi) * std::tan(delta));
    for (int h = 0; h < 24; ++h) {
        // The hour angle runs 15 degrees an hour from -pi at midnight through 0 at noon; hour 8
        // gives -pi / 3.
        const double omega = h * pi / 12 - pi;
        QVERIFY(std::fabs(w.m_dbHourAngle[h] - omega) < 1e-12);
        // An hour that falls on sunrise or sunset is left out, because rounding alone decides the
        // sign of the altitude there. At the equator this applies to hours 6 and 18.
        if (std::fabs(std::fabs(omega) - sunrise) > 1e-6)
            QCOMPARE(w.m_dbAltitude[h] > 0, std::fabs(omega) < sunrise);

        double altitude;
        double azimuth;
        ReferenceSun(phi, delta, omega, altitude, azimuth);
        QVERIFY2(std::fabs(w.m_dbAltitude[h] - altitude) < 1e-9,
                 qPrintable(QString("hour %1 altitude %2 for %3").arg(h).arg(w.m_dbAltitude[h]).arg(altitude)));
        // The difference is wrapped because -pi and pi are the same direction, due north, and
        // either may come out at midnight.
        QVERIFY2(std::fabs(WrapAngle(w.m_dbAzimuth[h] - azimuth)) < 1e-9,
                 qPrintable(QString("hour %1 azimuth %2 for %3").arg(h).arg(w.m_dbAzimuth[h]).arg(azimuth)));
        QVERIFY(std::fabs(w.m_dbAzimuth[h]) <= pi);

        // Symmetry about noon: the same altitude, the azimuth mirrored.
        const int mirror = (24 - h) % 24;
        QVERIFY(std::fabs(w.m_dbAltitude[h] - w.m_dbAltitude[mirror]) < 1e-9);
        // Hours 0 and 12 are their own mirrors. Their azimuth can be pi, for example at noon on
        // latitude 10, and twice that is not zero.
        if (h != 0 && h != 12)
            QVERIFY(std::fabs(w.m_dbAzimuth[h] + w.m_dbAzimuth[mirror]) < 1e-9);
        QVERIFY(std::fabs(w.m_dbGlobal[h] - w.m_dbGlobal[mirror]) < 1e-9);
    }
}

void ClimateRecordTest::southernSiteMirrorsNorthernSite_data()
{
    QTest::addColumn<double>("latitude");
    for (double latitude : {5.0, 22.3, 33.9, 51.5, 66.0})
        QTest::newRow(qPrintable(QString::number(latitude))) << latitude;
}

void ClimateRecordTest::southernSiteMirrorsNorthernSite()
{
    // Mirrored across the equator a facade facing north becomes one facing south: orientation
    // index i becomes (8 - i) mod 8 (EAST and WEST stay).
    QFETCH(double, latitude);
    const WEATHERDATA north = MakeClimate(latitude, 30, 34);
    const WEATHERDATA south = MakeClimate(-latitude, 30, 34);
    double northSunFacing = 0.0;
    double southSunFacing = 0.0;
    for (int h = 0; h < 24; ++h) {
        QVERIFY(std::fabs(north.m_dbAltitude[h] - south.m_dbAltitude[h]) < 1e-12);
        // Mirroring swaps south and north but keeps west, so an azimuth a becomes pi - a. Where
        // the northern site has the noon sun due south (0), the southern one has it due north
        // (pi).
        QVERIFY(std::fabs(WrapAngle(pi - north.m_dbAzimuth[h] - south.m_dbAzimuth[h])) < 1e-9);
        QCOMPARE(south.m_dbDirectNormal[h], north.m_dbDirectNormal[h]);
        QCOMPARE(south.m_dbHorizontal[h], north.m_dbHorizontal[h]);
        QCOMPARE(south.m_dbGlassDiffuse[h], north.m_dbGlassDiffuse[h]);
        for (int i = 0; i < 8; ++i) {
            // Index 6 pairs with 2 and 7 with 1, while 0 and 4 pair with themselves.
            const int m = (8 - i) % 8;
            QVERIFY(std::fabs(south.m_dbVertical[m][h] - north.m_dbVertical[i][h]) < 1e-9);
            QVERIFY(std::fabs(south.m_dbGlassDirect[m][h] - north.m_dbGlassDirect[i][h]) < 1e-9);
        }
        northSunFacing += north.m_dbVertical[6][h];
        southSunFacing += south.m_dbVertical[2][h];
    }
    // The facade that faces the equator gets its summer sun on both sides.
    QVERIFY(std::fabs(northSunFacing - southSunFacing) < 1e-6);
}

// Sweeps latitudes from -66 to 66 in steps of 0.05, counted in whole hundredths so that no
// rounding error builds up. The added latitudes put the noon sun at or next to the zenith, where
// its horizontal direction vanishes and an azimuth formula can divide by zero; both signs of zero
// are tried as well.
void ClimateRecordTest::everyMemberFiniteAtEveryLatitude()
{
    QList<double> latitudes;
    for (int i = -6600; i <= 6600; i += 5)
        latitudes << i / 100.0;
    const double zenith = summerDeclination / degree;
    latitudes << 20.1091815785817 << -20.1091815785817 << zenith << -zenith << std::nextafter(zenith, 0.0)
              << std::nextafter(zenith, 90.0) << 0.0 << -0.0;
    for (double latitude : latitudes) {
        for (int grade : {1, 4, 6}) {
            const WEATHERDATA w = MakeClimate(latitude, 30, 35, grade);
            QVERIFY2(AllFinite(w), qPrintable(QString("latitude %1 grade %2").arg(latitude, 0, 'g', 17).arg(grade)));
        }
    }
}

void ClimateRecordTest::zenithNoonUsesNormalIncidence_data()
{
    QTest::addColumn<double>("latitude");
    QTest::newRow("north") << 20.1091815785817;
    QTest::newRow("south") << -20.1091815785817;
}

void ClimateRecordTest::zenithNoonUsesNormalIncidence()
{
    QFETCH(double, latitude);
    const WEATHERDATA w = MakeClimate(latitude, 30, 30);
    // Near the zenith the arcsine is so steep that a rounding error of 1e-16 in the sine moves the
    // angle by about 1e-8, hence the wider tolerance.
    QVERIFY(std::fabs(w.m_dbAltitude[12] - pi / 2) < 1e-7);
    // The values 0.811 and 0.117 are the transmittance and absorptance at normal incidence, also
    // checked in glassTable. The share 8.7 / 27.3 of the absorbed part is added to the transmitted
    // part, giving a factor of about 0.848.
    const double expected = (0.811 + 0.117 * 8.7 / 27.3) * std::sin(w.m_dbAltitude[12]) * w.m_dbDirectNormal[12];
    QVERIFY(std::fabs(w.m_dbGlassHorizontalDirect[12] - expected) < 1e-3);
    QVERIFY(std::isfinite(w.m_dbAzimuth[12]));
}

void ClimateRecordTest::sunAtRightAnglesGivesOnlyDiffuse()
{
    // At noon the sun is due south, at right angles to the east and west facades.
    const WEATHERDATA w = MakeClimate(40, 30, 30);
    QCOMPARE(w.m_dbAzimuth[12], 0.0);
    for (int i : {0, 4}) {
        QCOMPARE(w.m_dbVertical[i][12], w.m_dbVerticalDiffuse[12]);
        QCOMPARE(w.m_dbGlassDirect[i][12] + 0.0, 0.0);
    }
    // Without this the equalities above would also hold for a record of zeros. Facade 6 faces the
    // noon sun and must receive more than the diffuse part.
    QVERIFY(w.m_dbVerticalDiffuse[12] > 0);
    QVERIFY(w.m_dbVertical[6][12] > w.m_dbVerticalDiffuse[12]);
}

// Grades 1 to 6 have rows of their own. Values on either side of that range must give the same
// radiation as grade 1, and the noon beam must weaken from grade 1 through the default grade to
// grade 6.
void ClimateRecordTest::gradesOutsideTableUseClearestRow()
{
    const WEATHERDATA clearest = MakeClimate(30, 30, 30, 1);
    for (int grade : {0, -3, 7, 9}) {
        const WEATHERDATA w = MakeClimate(30, 30, 30, grade);
        for (int h = 0; h < 24; ++h) {
            QCOMPARE(w.m_dbDirectNormal[h], clearest.m_dbDirectNormal[h]);
            QCOMPARE(w.m_dbGlobal[h], clearest.m_dbGlobal[h]);
        }
    }
    const WEATHERDATA hazy = MakeClimate(30, 30, 30, 6);
    QVERIFY(hazy.m_dbDirectNormal[12] < MakeClimate(30, 30, 30).m_dbDirectNormal[12]);
    QVERIFY(MakeClimate(30, 30, 30).m_dbDirectNormal[12] < clearest.m_dbDirectNormal[12]);
}

// The 65 degree row falls between table entries and so tests the interpolation. From 90 degrees
// on, the sun grazes the pane or is behind it, and both properties must be zero.
void ClimateRecordTest::glassTable_data()
{
    QTest::addColumn<double>("degrees");
    QTest::addColumn<double>("transmittance");
    QTest::addColumn<double>("absorptance");
    QTest::newRow("normal") << 0.0 << 0.811 << 0.117;
    QTest::newRow("between 60 and 70") << 65.0 << 0.654 << 0.141;
    QTest::newRow("80") << 80.0 << 0.354 << 0.139;
    QTest::newRow("grazing") << 90.0 << 0.0 << 0.0;
    QTest::newRow("behind") << 120.0 << 0.0 << 0.0;
}

void ClimateRecordTest::glassTable()
{
    QFETCH(double, degrees);
    QFETCH(double, transmittance);
    QFETCH(double, absorptance);
    QVERIFY(std::fabs(GlassTransmittance(degrees * degree) - transmittance) < 1e-9);
    QVERIFY(std::fabs(GlassAbsorptance(degrees * degree) - absorptance) < 1e-9);
}

QTEST_GUILESS_MAIN(ClimateRecordTest)
#include "tst_ClimateRecord.moc"
