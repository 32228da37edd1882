/*
 * Tests the load engine from its arithmetic upwards: complex numbers, the Fourier analysis of a
 * 24-hour day, the room response built for a weight class and a source type, and the hourly loads
 * that internal gains cause through that response. A caller sets the two inputs in a ROOMRESPONSE
 * before RoomResponse fills in the rest, while RoomResponseOf hands out kept responses that must
 * equal freshly built ones. Gains and loads are treated as a day that repeats, so heat released
 * late in the evening shows up the next morning.
 */
#include "LoadEngineFixtures.h"
#include "model/load/CalculationFunction.h"
#include "model/load/Complex.h"
#include "model/load/HarmonicSynthesis.h"

#include <QTest>
#include <array>
#include <cmath>
#include <numbers>

// Lets a Day be a test data column. The macro must stand outside any namespace and before the
// first use of Day with addColumn or QFETCH.
Q_DECLARE_METATYPE(Day)

namespace {

constexpr double pi = std::numbers::pi;

// Inverse of FourierAnalyze: the mean plus twelve cosines, with harmonic k stored at index k - 1
// and its phase subtracted. Twelve harmonics are enough to reproduce 24 hourly values exactly, so
// a round trip may differ only by rounding.
Day Rebuild(const FOURIERSERIES& series)
{
    Day day;
    for (int h = 0; h < 24; ++h) {
        day[h] = series.m_dbMean;
        for (int k = 1; k <= 12; ++k)
            day[h] += series.m_dbAmplitude[k - 1] * std::cos(k * h * pi / 12 - series.m_dbPhase[k - 1]);
    }
    return day;
}

// A day made of the mean and the twelfth harmonic alone: 11 and 9 give 10 + cos(h * pi), and
// swapping them reverses the sign of the wave.
Day Alternating(double even, double odd)
{
    Day day;
    for (int h = 0; h < 24; ++h)
        day[h] = h % 2 == 0 ? even : odd;
    return day;
}

} // namespace

class LoadEngineCoreTest : public QObject {
    Q_OBJECT
private slots:
    void pairAngle_data();
    void pairAngle();
    void divisionByZeroGivesZero();
    void hyperbolicFunctions();
    void constantSeries();
    void fourierRoundTrip_data();
    void fourierRoundTrip();
    void roomResponseRejectsUnknownInputs_data();
    void roomResponseRejectsUnknownInputs();
    void roomResponseKeepsEnergy_data();
    void roomResponseKeepsEnergy();
    void keptRoomResponsesAreBuiltOnes();
    void equipmentGainSpreadsOverTheDay();
    void lateGainWrapsToMorning();
    void internalGainKinds_data();
    void internalGainKinds();
};

// Angles are expected from 0 up to 2 pi, unlike atan2, which gives negative ones below the real
// axis. In the "almost imaginary" row the exact angle is 2e-12 short of pi / 2, more than the
// test's tolerance, so a real part that small has to count as zero.
void LoadEngineCoreTest::pairAngle_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("angle");
    QTest::newRow("negative real") << -2.0 << 0.0 << pi;
    QTest::newRow("negative imaginary") << 0.0 << -3.0 << 3 * pi / 2;
    QTest::newRow("almost imaginary") << 1e-11 << 5.0 << pi / 2;
    QTest::newRow("zero") << 0.0 << 0.0 << 0.0;
    QTest::newRow("second quadrant") << -1.0 << 1.0 << 3 * pi / 4;
    QTest::newRow("third quadrant") << -1.0 << -1.0 << 5 * pi / 4;
    QTest::newRow("fourth quadrant") << 1.0 << -1.0 << 7 * pi / 4;
    QTest::newRow("first quadrant") << 1.0 << 1.0 << pi / 4;
}

void LoadEngineCoreTest::pairAngle()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(double, angle);
    QVERIFY(std::fabs(PairAngle(x, y) - angle) < 1e-12);
    const CComplex z = MakeComplex(x, y);
    QVERIFY(std::fabs(z.mod - std::hypot(x, y)) < 1e-12);
}

// A zero divisor must give a zero result in all four fields, not infinity or NaN. The ordinary
// case is (1 + 2i)(3 - 4i) / 25 = (11 + 2i) / 25 = 0.44 + 0.08i.
void LoadEngineCoreTest::divisionByZeroGivesZero()
{
    const CComplex z = ComplexDiv(MakeComplex(3, 4), CComplex());
    QCOMPARE(z.re, 0.0);
    QCOMPARE(z.im, 0.0);
    QCOMPARE(z.mod, 0.0);
    QCOMPARE(z.arg, 0.0);
    const CComplex q = ComplexDiv(MakeComplex(1, 2), MakeComplex(3, 4));
    QVERIFY(std::fabs(q.re - 0.44) < 1e-12 && std::fabs(q.im - 0.08) < 1e-12);
}

void LoadEngineCoreTest::hyperbolicFunctions()
{
    const CComplex a = MakeComplex(0.7, 1.3);
    const CComplex t = ComplexTanh(a);
    // tanh(x + iy) = (sinh 2x + i sin 2y) / (cosh 2x + cos 2y)
    const double d = std::cosh(1.4) + std::cos(2.6);
    QVERIFY(std::fabs(t.re - std::sinh(1.4) / d) < 1e-12);
    QVERIFY(std::fabs(t.im - std::sin(2.6) / d) < 1e-12);
}

void LoadEngineCoreTest::constantSeries()
{
    Day day;
    day.fill(26.5);
    const FOURIERSERIES series = CCalculationFunction::FourierAnalyze(day);
    QVERIFY(std::fabs(series.m_dbMean - 26.5) < 1e-12);
    for (int k = 0; k < 12; ++k)
        QVERIFY(std::fabs(series.m_dbAmplitude[k]) < 1e-12);
    for (int k = 0; k < 11; ++k)
        QCOMPARE(series.m_dbPhase[k], 0.0);
    // The twelfth phase of a constant day is pi where the others are 0. Its amplitude is
    // practically zero, so this has no effect on the rebuilt day.
    QCOMPARE(series.m_dbPhase[11], pi);
}

void LoadEngineCoreTest::fourierRoundTrip_data()
{
    QTest::addColumn<Day>("day");
    QTest::newRow("11, 9, 11, 9") << Alternating(11, 9);
    QTest::newRow("9, 11, 9, 11") << Alternating(9, 11);
    // The spike at hour 9 spreads over all harmonics and the 0.4 on odd hours adds to the twelfth,
    // so an error in a single harmonic shows up in the rebuilt day.
    Day temperature;
    for (int h = 0; h < 24; ++h)
        temperature[h] = 30 + 5 * std::cos((h - 14) * pi / 12) + (h == 9 ? 3 : 0) + (h % 2) * 0.4;
    QTest::newRow("outdoor day with a spike") << temperature;
    Day solar{};
    for (int h = 7; h <= 17; ++h)
        solar[h] = 600 * std::sin((h - 6) * pi / 12);
    QTest::newRow("solar gain") << solar;
}

void LoadEngineCoreTest::fourierRoundTrip()
{
    QFETCH(Day, day);
    const Day rebuilt = Rebuild(CCalculationFunction::FourierAnalyze(day));
    for (int h = 0; h < 24; ++h)
        QVERIFY2(std::fabs(rebuilt[h] - day[h]) < 1e-9,
                 qPrintable(QString("hour %1: %2 for %3").arg(h).arg(rebuilt[h]).arg(day[h])));
}

// The rows lie just outside the accepted ranges, which are 0 to 2 for the weight class and 0 to 12
// for the source type.
void LoadEngineCoreTest::roomResponseRejectsUnknownInputs_data()
{
    QTest::addColumn<int>("weightClass");
    QTest::addColumn<int>("sourceType");
    QTest::newRow("class 3") << 3 << 0;
    QTest::newRow("class -1") << -1 << 0;
    QTest::newRow("type 13") << 0 << 13;
    QTest::newRow("type -1") << 0 << -1;
}

void LoadEngineCoreTest::roomResponseRejectsUnknownInputs()
{
    QFETCH(int, weightClass);
    QFETCH(int, sourceType);
    ROOMRESPONSE response;
    response.m_nWeightClass = weightClass;
    response.m_nSourceType = sourceType;
    // A marker value: a rejected call must return 0 and leave the response as the caller passed
    // it.
    response.m_dbHourly[5] = 42;
    QCOMPARE(CCalculationFunction::RoomResponse(response), 0);
    QCOMPARE(response.m_dbHourly[5], 42.0);
    QCOMPARE(response.m_dbConvective, 0.0);
}

void LoadEngineCoreTest::roomResponseKeepsEnergy_data()
{
    QTest::addColumn<int>("sourceType");
    QTest::addColumn<double>("convective");
    // Types 9 to 11 have no convective part, types 1 to 4 have their own shares, and the remaining
    // ones (0, 5 to 8 and 12) use 0.37.
    for (int type = 0; type <= 12; ++type) {
        const double convective = (type >= 9 && type <= 11) ? 0.0
                                  : type == 1              ? 0.16
                                  : type == 2              ? 0.33
                                  : type == 3              ? 0.45
                                  : type == 4              ? 0.75
                                                           : 0.37;
        QTest::newRow(qPrintable(QString("type %1").arg(type))) << type << convective;
    }
}

void LoadEngineCoreTest::roomResponseKeepsEnergy()
{
    QFETCH(int, sourceType);
    QFETCH(double, convective);
    ROOMRESPONSE response;
    response.m_nSourceType = sourceType;
    QCOMPARE(CCalculationFunction::RoomResponse(response), 1);
    QCOMPARE(response.m_dbConvective, convective);
    // A unit gain comes out as about one unit of load over the day.
    double sum = 0.0;
    for (double v : response.m_dbHourly)
        sum += v;
    QVERIFY2(std::fabs(sum - 1) < 2e-4, qPrintable(QString::number(sum, 'g', 10)));
    // The room damps every harmonic (|Z_k| <= 1) and delays it by less than half a period.
    for (int k = 0; k < 12; ++k) {
        // The stored amplitude is the damping factor, the reciprocal of |Z_k|, so a room that
        // damps gives values of at least 1.
        QVERIFY(response.m_dbAmplitude[k] >= 1.0 - 1e-12);
        QVERIFY(response.m_dbPhase[k] < pi / 2 || response.m_dbPhase[k] == 0.0);
    }
}

// Covers all 39 pairs of weight class and source type. The comparison is byte for byte, so the
// kept response must also carry the same inputs and the same rounding. Inputs out of range yield a
// response with zeros.
void LoadEngineCoreTest::keptRoomResponsesAreBuiltOnes()
{
    for (int weightClass = 0; weightClass <= 2; ++weightClass) {
        for (int type = 0; type <= 12; ++type) {
            ROOMRESPONSE built;
            built.m_nWeightClass = weightClass;
            built.m_nSourceType = type;
            QCOMPARE(CCalculationFunction::RoomResponse(built), 1);
            QVERIFY(std::memcmp(&RoomResponseOf(weightClass, type), &built, sizeof built) == 0);
        }
    }
    QCOMPARE(RoomResponseOf(3, 0).m_dbConvective, 0.0);
    QCOMPARE(RoomResponseOf(0, 13).m_dbAmplitude[0], 0.0);
}

// One gain of 100 at hour 10 returns as 76.22 in the same hour, then 13.06 and 3.26. The load is
// filled with -1 beforehand to show that EquipmentLoad overwrites the array and does not add to
// it. The sum of 100.002 reflects a response that adds up to one only approximately.
void LoadEngineCoreTest::equipmentGainSpreadsOverTheDay()
{
    Day gains{};
    gains[10] = 100;
    Day load;
    load.fill(-1);
    CCalculationFunction engine(nullptr);
    engine.EquipmentLoad(load, gains);
    QCOMPARE(qRound(load[10] * 100), 7622);
    QCOMPARE(qRound(load[11] * 100), 1306);
    QCOMPARE(qRound(load[12] * 100), 326);
    double sum = 0.0;
    for (double v : load)
        sum += v;
    QCOMPARE(qRound(sum * 1000), 100002);
}

// The load at hour h takes the response at the number of hours since the gain, modulo 24. For a
// gain at hour 23, hour 0 is one hour later and uses entry 1, while hour 22 is 23 hours later and
// uses entry 23.
void LoadEngineCoreTest::lateGainWrapsToMorning()
{
    Day gains{};
    gains[23] = 100;
    Day load;
    CCalculationFunction engine(nullptr);
    engine.LightLoad(load, gains);
    ROOMRESPONSE response;
    response.m_nSourceType = SourceLighting;
    CCalculationFunction::RoomResponse(response);
    QVERIFY(std::fabs(load[0] - 100 * response.m_dbHourly[1]) < 1e-12);
    QVERIFY(load[0] > 20);
    QVERIFY(std::fabs(load[22] - 100 * response.m_dbHourly[23]) < 1e-12);
}

void LoadEngineCoreTest::internalGainKinds_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("convective");
    QTest::newRow("lighting") << 0 << 0.33;
    QTest::newRow("people") << 1 << 0.45;
    QTest::newRow("equipment") << 2 << 0.75;
}

void LoadEngineCoreTest::internalGainKinds()
{
    QFETCH(int, kind);
    QFETCH(double, convective);
    Day gains{};
    gains[0] = 1000;
    Day load;
    CCalculationFunction engine(nullptr);
    if (kind == 0)
        engine.LightLoad(load, gains);
    else if (kind == 1)
        engine.PeopleLoad(load, gains);
    else
        engine.EquipmentLoad(load, gains);
    // Hour 0 holds the convective part plus what the surfaces give back at once.
    QVERIFY(load[0] >= 1000 * convective);
    // The surfaces may return at most a tenth of the radiant part at once. This gives 330 to 397
    // for lighting, 450 to 505 for people and 750 to 775 for equipment; the ranges do not overlap,
    // so a method using the wrong source type fails.
    QVERIFY(load[0] < 1000 * convective + 1000 * (1 - convective) * 0.1);
}

QTEST_GUILESS_MAIN(LoadEngineCoreTest)
#include "tst_LoadEngineCore.moc"
