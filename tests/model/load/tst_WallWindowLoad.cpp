#include "LoadEngineFixtures.h"
#include "model/load/CalculationFunction.h"
#include "model/load/HarmonicSynthesis.h"

#include <QTest>
#include <array>
#include <cmath>
#include <complex>
#include <cstring>
#include <numbers>

using Table = QList<WALLSTRUCT>;
Q_DECLARE_METATYPE(Table)

namespace {

constexpr double pi = std::numbers::pi;
using Complex = std::complex<double>;

// ISO 13786 heat-transfer matrix of a component, taken from the outer air to the inner air,
// for a period in hours. Each matrix maps (temperature, heat flow) on one side to the other.
struct Matrix {
    Complex a, b, c, d;
};

Matrix Multiply(const Matrix& x, const Matrix& y)
{
    return {x.a * y.a + x.b * y.c, x.a * y.b + x.b * y.d, x.c * y.a + x.d * y.c, x.c * y.b + x.d * y.d};
}

Matrix LayerMatrix(double thickness, double conductivity, double density, double specificHeat, double hours)
{
    const double period = hours * 3600;
    // Periodic penetration depth and relative thickness.
    const double depth = std::sqrt(conductivity * period / (pi * density * specificHeat * 1000));
    const double xi = thickness / depth;
    const double ch = std::cosh(xi), sh = std::sinh(xi), co = std::cos(xi), si = std::sin(xi);
    const Complex z11(ch * co, sh * si);
    const Complex z12 = -depth / (2 * conductivity) * Complex(sh * co + ch * si, ch * si - sh * co);
    const Complex z21 = -conductivity / depth * Complex(sh * co - ch * si, sh * co + ch * si);
    return {z11, z12, z21, z11};
}

Matrix SurfaceMatrix(double coefficient)
{
    return {1.0, -1.0 / coefficient, 0.0, 1.0};
}

// Periodic thermal transmittance Y = -1 / Z12 of the whole construction, surfaces included.
Complex PeriodicTransmittance(const Table& table, double hours)
{
    Matrix z = SurfaceMatrix(table.first().m_dbConductivity);
    for (int i = 1; i < table.size() - 1; ++i) {
        const WALLSTRUCT& l = table[i];
        z = Multiply(LayerMatrix(l.m_dbThickness, l.m_dbConductivity, l.m_dbDensity, l.m_dbSpecificHeat, hours), z);
    }
    z = Multiply(SurfaceMatrix(table.last().m_dbConductivity), z);
    return -1.0 / z.b;
}

double SteadyTransmittance(const Table& table)
{
    double r = 1 / table.first().m_dbConductivity + 1 / table.last().m_dbConductivity;
    for (int i = 1; i < table.size() - 1; ++i)
        r += table[i].m_dbThickness / table[i].m_dbConductivity;
    return 1 / r;
}

Table LightFrameWall()
{
    return {{0, 8.7, 0, 0, 1}, {0.0125, 0.25, 900, 1.0, 1}, {0.10, 0.04, 30, 1.03, 1},
            {0.02, 0.13, 500, 1.6, 1}, {0, 23.0, 0, 0, 1}};
}

Table ConcreteRoof()
{
    return {{0, 8.7, 0, 0, 1}, {0.15, 1.74, 2500, 0.92, 1}, {0.08, 0.035, 20, 1.38, 1},
            {0.03, 0.93, 1800, 0.84, 1}, {0, 18.6, 0, 0, 1}};
}


// A day with no sun and one outdoor temperature.
WEATHERDATA FlatDay(double temperature)
{
    WEATHERDATA w;
    for (double& t : w.m_dbOutdoorTemp)
        t = temperature;
    return w;
}

double Sum(const Day& day)
{
    double sum = 0.0;
    for (double v : day)
        sum += v;
    return sum;
}

bool AllFinite(const Day& day)
{
    for (double v : day)
        if (!std::isfinite(v))
            return false;
    return true;
}

} // namespace

class WallWindowLoadTest : public QObject {
    Q_OBJECT
private slots:
    void defaultWallConstants();
    void matchesPeriodicTransmittance_data();
    void matchesPeriodicTransmittance();
    void flatSolAirGivesSteadyLoad();
    void wallWithZeroKHasNoLoad();
    void shortTableLeavesOutputAlone();
    void keptWallResponseFollowsTheTable();
    void nonConductingLayerStaysFinite_data();
    void nonConductingLayerStaysFinite();
    void wallFollowsTheSun();
    void windowConductionOnFlatDay();
    void windowAwayFromTheSunGetsOnlyDiffuse();
    void innerShadeChangesProfile();
    void sunlitArea_data();
    void sunlitArea();
    void southernLoadsMirrorNorthernLoads_data();
    void southernLoadsMirrorNorthernLoads();
    void loadsFiniteAtEveryLatitude();
    void sharedDesignDayGivesTheSameBits();
};

void WallWindowLoadTest::defaultWallConstants()
{
    const Table table = DefaultWallStructTable();
    const WALLRESPONSE r = CCalculationFunction::WallFrequencyResponse(table);
    QVERIFY(std::fabs(r.m_dbK - 1.01277) < 5e-6);
    QVERIFY(std::fabs(r.m_dbInertia[0] - 3.3925) < 5e-5);
    QVERIFY(std::fabs(r.m_dbDecrement[0] - 34.55) < 5e-3);
    QVERIFY(std::fabs(r.m_dbLag[0] - 2.4437) < 5e-5);
    QVERIFY(std::fabs(r.m_dbLag[0] * 12 / pi - 9.33) < 5e-3);
    QVERIFY(std::fabs(r.m_dbInnerFactor[0] - 0.2486) < 5e-5);
    QVERIFY(std::fabs(r.m_dbDecrement[1] - 94.39) < 5e-3);
    QVERIFY(std::fabs(r.m_dbLag[1] - 3.5932) < 5e-5);
}

void WallWindowLoadTest::matchesPeriodicTransmittance_data()
{
    QTest::addColumn<Table>("table");
    QTest::newRow("default brick wall") << DefaultWallStructTable();
    QTest::newRow("light frame wall") << LightFrameWall();
    QTest::newRow("concrete roof") << ConcreteRoof();
}

void WallWindowLoadTest::matchesPeriodicTransmittance()
{
    // The inner-surface heat flow per kelvin of outer excitation is alpha_n / nu_k, lagging by
    // psi_k; the transfer-matrix method gives it as the periodic thermal transmittance. Both are
    // exact solutions of the same periodic conduction, so they agree to rounding.
    QFETCH(Table, table);
    const WALLRESPONSE r = CCalculationFunction::WallFrequencyResponse(table);
    QVERIFY(std::fabs(r.m_dbK / SteadyTransmittance(table) - 1) < 1e-12);
    for (int k = 1; k <= 12; ++k) {
        const Complex y = PeriodicTransmittance(table, 24.0 / k);
        const double flow = table.first().m_dbConductivity / r.m_dbDecrement[k - 1];
        QVERIFY2(std::fabs(flow / std::abs(y) - 1) < 1e-9,
                 qPrintable(QString("harmonic %1: %2 for %3").arg(k).arg(flow).arg(std::abs(y))));
        // Y = |Y| e^(-i psi): the flow lags the excitation by psi.
        QVERIFY2(std::fabs(WrapAngle(std::arg(y) + r.m_dbLag[k - 1])) < 1e-9,
                 qPrintable(QString("harmonic %1: lag %2 for %3").arg(k).arg(r.m_dbLag[k - 1]).arg(-std::arg(y))));
        QVERIFY(std::fabs(r.m_dbInnerFactor[k - 1] - std::abs(y) / r.m_dbK) < 1e-9);
    }
}

void WallWindowLoadTest::flatSolAirGivesSteadyLoad()
{
    const Table table = DefaultWallStructTable();
    const double ks = CCalculationFunction::WallFrequencyResponse(table).m_dbK;
    const WEATHERDATA wallDay = FlatDay(36);
    CCalculationFunction wallEngine(&wallDay);
    Day wall;
    wallEngine.WallLoad(3, wall, 12.5, 26, 0.87, ks, table);
    // The roof's sol-air temperature lies 3 K below the outdoor air.
    const WEATHERDATA roofDay = FlatDay(39);
    CCalculationFunction roofEngine(&roofDay);
    Day roof;
    roofEngine.RoofLoad(roof, 12.5, 26, 0.87, table);
    for (int h = 0; h < 24; ++h) {
        QVERIFY(std::fabs(wall[h] - 10 * 12.5 * ks) < 1e-9);
        QVERIFY(std::fabs(roof[h] - 10 * 12.5 * ks) < 1e-9);
    }
}

void WallWindowLoadTest::wallWithZeroKHasNoLoad()
{
    const WEATHERDATA w = MakeClimate(30);
    CCalculationFunction engine(&w);
    Day load;
    load.fill(5);
    engine.WallLoad(4, load, 20, 26, 0.87, 0, DefaultWallStructTable());
    for (double v : load)
        QCOMPARE(v, 0.0);
}

void WallWindowLoadTest::shortTableLeavesOutputAlone()
{
    const WEATHERDATA w = MakeClimate(30);
    CCalculationFunction engine(&w);
    const Table two = {{0, 8.7, 0, 0, 1}, {0, 18.3, 0, 0, 1}};
    Day wall{};
    Day roof;
    roof.fill(7);
    engine.WallLoad(0, wall, 10, 26, 0.87, 1, two);
    engine.RoofLoad(roof, 10, 26, 0.87, two);
    for (int h = 0; h < 24; ++h) {
        QCOMPARE(wall[h], 0.0);
        QCOMPARE(roof[h], 7.0);
    }
}

// The kept response is the table's own however the table changes: another table, the first one
// again, or a row changed in place.
void WallWindowLoadTest::keptWallResponseFollowsTheTable()
{
    Table table = DefaultWallStructTable();
    Table thicker = table;
    thicker[3].m_dbThickness = 0.37;
    const auto same = [](const WALLRESPONSE& a, const WALLRESPONSE& b) {
        return std::memcmp(&a, &b, sizeof a) == 0;
    };
    for (const Table* t : {&table, &thicker, &table})
        QVERIFY(same(WallResponseOf(*t), CCalculationFunction::WallFrequencyResponse(*t)));
    const WALLRESPONSE thickerResponse = WallResponseOf(thicker);
    QVERIFY(!same(thickerResponse, WallResponseOf(table)));
    table[2].m_dbFactor = 0.8;
    QVERIFY(same(WallResponseOf(table), CCalculationFunction::WallFrequencyResponse(table)));

    const WEATHERDATA w = MakeClimate(30);
    CCalculationFunction engine(&w);
    Day before, after;
    engine.WallLoad(6, before, 10, 26, 0.87, 1, DefaultWallStructTable());
    engine.WallLoad(6, after, 10, 26, 0.87, 1, thicker);
    QVERIFY(before != after);
}

void WallWindowLoadTest::nonConductingLayerStaysFinite_data()
{
    QTest::addColumn<Table>("table");
    QTest::addColumn<bool>("steadyFlow");
    Table table = DefaultWallStructTable();
    table[2].m_dbConductivity = 0;
    QTest::newRow("layer of conductivity 0") << table << false;
    table = DefaultWallStructTable();
    table[3].m_dbFactor = 0; // the factor shapes only the periodic flow
    QTest::newRow("correction factor 0") << table << true;
    table = DefaultWallStructTable();
    table[0].m_dbConductivity = 0;
    QTest::newRow("inner surface coefficient 0") << table << false;
    table = DefaultWallStructTable();
    table[4].m_dbConductivity = 0;
    QTest::newRow("outer surface coefficient 0") << table << false;
}

void WallWindowLoadTest::nonConductingLayerStaysFinite()
{
    // No harmonic passes a construction with a layer or surface that conducts nothing: the loads
    // keep only their steady part, which for the roof, on the construction's own K, is 0 when
    // a conductivity is 0.
    QFETCH(Table, table);
    QFETCH(bool, steadyFlow);
    const WALLRESPONSE r = CCalculationFunction::WallFrequencyResponse(table);
    QCOMPARE(r.m_dbK > 0, steadyFlow);
    for (double wk : r.m_dbInnerFactor)
        QCOMPARE(wk, 0.0);
    const WEATHERDATA w = MakeClimate(30);
    CCalculationFunction engine(&w);
    Day wall;
    Day roof;
    engine.WallLoad(6, wall, 10, 26, 0.87, 1.5, table);
    engine.RoofLoad(roof, 10, 26, 0.87, table);
    QVERIFY(AllFinite(wall));
    QVERIFY(AllFinite(roof));
    QCOMPARE(roof[0] != 0, steadyFlow);
    for (int h = 0; h < 24; ++h) {
        QVERIFY(std::fabs(roof[h] - roof[0]) < 1e-9);
        QVERIFY(std::fabs(wall[h] - wall[0]) < 1e-9);
    }
}

void WallWindowLoadTest::wallFollowsTheSun()
{
    // A west wall peaks later than an east wall, and the heavy wall delays both into the evening
    // and night; over the day both pass K times the mean sol-air excess.
    const WEATHERDATA w = MakeClimate(30);
    CCalculationFunction engine(&w);
    const Table table = DefaultWallStructTable();
    Day east;
    Day west;
    engine.WallLoad(0, east, 10, 26, 0.87, 1.0, table);
    engine.WallLoad(4, west, 10, 26, 0.87, 1.0, table);
    const int eastPeak = int(std::max_element(east.begin(), east.end()) - east.begin());
    const int westPeak = int(std::max_element(west.begin(), west.end()) - west.begin());
    QVERIFY2(eastPeak >= 14 && eastPeak <= 22, qPrintable(QString::number(eastPeak)));
    QVERIFY2(westPeak > eastPeak || westPeak < 8, qPrintable(QString::number(westPeak)));
    Day solAir;
    WallSolAir(18.3, 0.87, 0, w, solAir);
    QVERIFY(std::fabs(Sum(east) / 24 - 10 * 1.0 * (Sum(solAir) / 24 - 26)) < 1e-9);
}

void WallWindowLoadTest::windowConductionOnFlatDay()
{
    const WEATHERDATA w = MakeClimate(25, 33, 33);
    CCalculationFunction engine(&w);
    Day load;
    engine.WindowConductionLoad(load, 4.5, 5.8, 26);
    for (double v : load)
        QVERIFY(std::fabs(v - 4.5 * 5.8 * 7) < 1e-9);
    // A varying day keeps the daily mean and moves the peak after the air's 14:00 peak.
    const WEATHERDATA varying = MakeClimate(25, 30, 35);
    CCalculationFunction varyingEngine(&varying);
    varyingEngine.WindowConductionLoad(load, 4.5, 5.8, 26);
    Day air;
    std::copy(std::begin(varying.m_dbOutdoorTemp), std::end(varying.m_dbOutdoorTemp), air.begin());
    QVERIFY(std::fabs(Sum(load) / 24 - 4.5 * 5.8 * (Sum(air) / 24 - 26)) < 1e-9);
    QCOMPARE(int(std::max_element(load.begin(), load.end()) - load.begin()), 15);
}

void WallWindowLoadTest::windowAwayFromTheSunGetsOnlyDiffuse()
{
    // At latitude 10 the summer sun passes north of the zenith: a south window never sees it.
    WEATHERDATA w = MakeClimate(10);
    CCalculationFunction engine(&w);
    Day sunlit;
    Day shaded;
    WindowSunlitArea(6, engine, 3, 1, 0, 0, 0, 0, sunlit, shaded);
    for (int h = 0; h < 24; ++h) {
        QCOMPARE(sunlit[h], 0.0);
        QCOMPARE(shaded[h], 3.0);
    }
    Day load;
    engine.WindowSolarLoad(6, 0, load, 3, 1, 0, 0, 0, 0);
    // The same window with every direct gain removed from the record.
    for (double& v : w.m_dbGlassDirect[6])
        v = 0;
    Day diffuseOnly;
    engine.WindowSolarLoad(6, 0, diffuseOnly, 3, 1, 0, 0, 0, 0);
    for (int h = 0; h < 24; ++h)
        QVERIFY(std::fabs(load[h] - diffuseOnly[h]) < 1e-9);
    QVERIFY(Sum(load) > 0);
}

void WallWindowLoadTest::innerShadeChangesProfile()
{
    const WEATHERDATA w = MakeClimate(30);
    CCalculationFunction engine(&w);
    Day open;
    Day shaded;
    engine.WindowSolarLoad(4, 0, open, 2, 1, 0, 0, 0, 0);
    engine.WindowSolarLoad(4, 1, shaded, 2, 1, 0, 0, 0, 0);
    double difference = 0.0;
    for (int h = 0; h < 24; ++h)
        difference = std::max(difference, std::fabs(open[h] - shaded[h]));
    QVERIFY(difference > 1);
    // With a convective share the shaded window's load follows the sun more closely.
    QVERIFY(*std::max_element(shaded.begin(), shaded.end()) > *std::max_element(open.begin(), open.end()));
}

void WallWindowLoadTest::sunlitArea_data()
{
    QTest::addColumn<double>("overhang");
    QTest::addColumn<double>("fin");
    QTest::addColumn<double>("overhangGap");
    QTest::addColumn<double>("finGap");
    QTest::addColumn<double>("sunlit");
    // Sun 45 degrees high, 30 degrees off the facade normal.
    const double down = 1.0 / std::cos(pi / 6); // tan 45 x overhang 1 / cos 30
    const double across = std::tan(pi / 6);      // fin 1
    QTest::newRow("no devices") << 0.0 << 0.0 << 0.0 << 0.0 << 2.0;
    QTest::newRow("overhang") << 1.0 << 0.0 << 0.0 << 0.0 << 2.0 * (1 - down / 1.5);
    QTest::newRow("overhang above a gap") << 1.0 << 0.0 << 0.5 << 0.0 << 2.0 * (1 - (down - 0.5) / 1.5);
    QTest::newRow("fins") << 0.0 << 1.0 << 0.0 << 0.0 << 1.5 * (4.0 / 3 - across);
    QTest::newRow("deep overhang") << 3.0 << 0.0 << 0.0 << 0.0 << 0.0;
}

void WallWindowLoadTest::sunlitArea()
{
    QFETCH(double, overhang);
    QFETCH(double, fin);
    QFETCH(double, overhangGap);
    QFETCH(double, finGap);
    QFETCH(double, sunlit);
    WEATHERDATA w;
    w.m_dbAltitude[10] = pi / 4;
    w.m_dbAzimuth[10] = -pi / 6; // in front of a south facade
    CCalculationFunction engine(&w);
    Day lit;
    Day shade;
    WindowSunlitArea(6, engine, 4.0 / 3, 1.5, overhang, fin, overhangGap, finGap, lit, shade);
    QVERIFY2(std::fabs(lit[10] - sunlit) < 1e-9, qPrintable(QString("%1 for %2").arg(lit[10]).arg(sunlit)));
    QVERIFY(std::fabs(lit[10] + shade[10] - 2.0) < 1e-9);
    QCOMPARE(lit[0], 0.0); // sun below the horizon
}

void WallWindowLoadTest::southernLoadsMirrorNorthernLoads_data()
{
    QTest::addColumn<double>("latitude");
    for (double latitude : {12.0, 33.9, 45.0})
        QTest::newRow(qPrintable(QString::number(latitude))) << latitude;
}

void WallWindowLoadTest::southernLoadsMirrorNorthernLoads()
{
    // The design day is the site's own summer day: a southern site gets the loads of the northern
    // site at the mirrored latitude, with north and south facades swapped.
    QFETCH(double, latitude);
    const WEATHERDATA north = MakeClimate(latitude);
    const WEATHERDATA south = MakeClimate(-latitude);
    CCalculationFunction northEngine(&north);
    CCalculationFunction southEngine(&south);
    const Table table = DefaultWallStructTable();
    for (int i = 0; i < 8; ++i) {
        const int m = (8 - i) % 8;
        Day a, b;
        northEngine.WallLoad(i, a, 10, 26, 0.87, 1.2, table);
        southEngine.WallLoad(m, b, 10, 26, 0.87, 1.2, table);
        for (int h = 0; h < 24; ++h)
            QVERIFY(std::fabs(a[h] - b[h]) < 1e-6);
        northEngine.WindowSolarLoad(i, 0, a, 2, 1, 0, 0, 0, 0);
        southEngine.WindowSolarLoad(m, 0, b, 2, 1, 0, 0, 0, 0);
        for (int h = 0; h < 24; ++h)
            QVERIFY2(std::fabs(a[h] - b[h]) < 1e-6, qPrintable(QString("facade %1 hour %2").arg(i).arg(h)));
    }
    Day a, b;
    northEngine.RoofLoad(a, 10, 26, 0.87, table);
    southEngine.RoofLoad(b, 10, 26, 0.87, table);
    for (int h = 0; h < 24; ++h)
        QVERIFY(std::fabs(a[h] - b[h]) < 1e-6);
}

void WallWindowLoadTest::loadsFiniteAtEveryLatitude()
{
    const Table table = DefaultWallStructTable();
    QList<double> latitudes;
    for (int i = -660; i <= 660; i += 3)
        latitudes << i / 10.0;
    latitudes << 20.1091815785817 << -20.1091815785817;
    for (double latitude : latitudes) {
        const WEATHERDATA w = MakeClimate(latitude);
        CCalculationFunction engine(&w);
        Day load;
        engine.RoofLoad(load, 10, 26, 0.87, table);
        QVERIFY(AllFinite(load));
        engine.WindowConductionLoad(load, 2, 5.8, 26);
        QVERIFY(AllFinite(load));
        for (int i = 0; i < 8; ++i) {
            engine.WallLoad(i, load, 10, 26, 0.87, 1.2, table);
            QVERIFY(AllFinite(load));
            engine.WindowSolarLoad(i, 0, load, 2, 1, 0, 0, 0, 0);
            QVERIFY2(AllFinite(load), qPrintable(QString("latitude %1 facade %2").arg(latitude).arg(i)));
        }
    }
}

void WallWindowLoadTest::sharedDesignDayGivesTheSameBits()
{
    // Items ask for the shared parts in any order, with other absorptances, shades and (for an
    // engine given parts of another day or table) parts that do not serve them: every load must
    // be the one an engine on its own computes, to the last bit.
    const WEATHERDATA weather = MakeClimate(31.2);
    const WEATHERDATA otherDay = MakeClimate(-12.0, 26, 31, 2);
    const Table table = DefaultWallStructTable();
    const Table otherTable = ConcreteRoof();
    const CDesignDayLoads shared(weather, table, 0);
    struct Call {
        const WEATHERDATA* weather;
        const Table* walls;
        int direction;
        double absorptance;
        int shade;
    };
    const Call calls[] = {{&weather, &table, 3, 0.87, 0},   {&weather, &table, 3, 0.87, 1},
                          {&weather, &table, 3, 0.5, 0},    {&weather, &table, 3, 0.87, 0},
                          {&weather, &table, 9, 0.87, 0},   {&weather, &otherTable, 6, 0.87, 0},
                          {&otherDay, &table, 6, 0.87, 1},  {&weather, &table, 6, 0.87, 1},
                          {&weather, &table, -1, 0.7, 0},   {&weather, &table, 0, 0.87, 0}};
    for (const Call& call : calls) {
        const CCalculationFunction sharing(call.weather, 0, &shared);
        const CCalculationFunction alone(call.weather, 0);
        const auto same = [&](auto&& compute) {
            Day a;
            Day b;
            a.fill(-1);
            b.fill(-1);
            compute(sharing, a);
            compute(alone, b);
            return std::memcmp(a.data(), b.data(), sizeof a) == 0;
        };
        QVERIFY(same([&](const CCalculationFunction& e, Day& d) {
            e.WallLoad(call.direction, d, 12.5, 26, call.absorptance, 0.8, *call.walls);
        }));
        QVERIFY(same([&](const CCalculationFunction& e, Day& d) { e.RoofLoad(d, 80, 25, call.absorptance, *call.walls); }));
        QVERIFY(same([&](const CCalculationFunction& e, Day& d) { e.WindowConductionLoad(d, 3.5, 2.9, 26); }));
        QVERIFY(same([&](const CCalculationFunction& e, Day& d) {
            e.WindowSolarLoad(call.direction, call.shade, d, 2.4, 1.5, 0.6, 0.3, 0.2, 0.1);
        }));
        QVERIFY(same([&](const CCalculationFunction& e, Day& d) {
            Day shaded;
            WindowSunlitArea(call.direction, e, 2.4, 1.5, 0.6, 0.3, 0.2, 0.1, d, shaded);
        }));
    }
}

QTEST_GUILESS_MAIN(WallWindowLoadTest)

#include "tst_WallWindowLoad.moc"
