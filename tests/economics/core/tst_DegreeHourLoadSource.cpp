// The degree-hour load source: the design loads reached once and never exceeded, heating only
// where there is a heating load, no cooling where the summer is not warmer than the room, the
// dead band, the seasons of a southern site and the same answer every time.
#include "economics/core/DegreeHourLoadSource.h"

#include <QTest>

#include <algorithm>
#include <bit>
#include <cmath>

namespace {
// One indoor temperature serves both cooling and heating, and the latitude stays unset until a
// test fills it in. The heating load is passed as a negative figure, as the source expects it.
HourlyLoadInputs Inputs(double summer, double winter, double indoor, double cooling, double heating)
{
    HourlyLoadInputs in;
    in.longitude = 113;
    in.summerDryBulb = summer;
    in.winterDryBulb = winter;
    in.indoorCooling = indoor;
    in.indoorHeating = indoor;
    in.designCoolLoad = cooling;
    in.designHeatLoad = heating;
    return in;
}
} // namespace

// Registers the struct as a metatype, so a whole set of inputs can be one test column. The macro
// specialises a Qt template and therefore has to stay outside the anonymous namespace.
Q_DECLARE_METATYPE(HourlyLoadInputs)

class DegreeHourLoadSourceTest : public QObject {
    Q_OBJECT
private slots:
    void designLoadsBoundTheYear_data();
    void designLoadsBoundTheYear();
    void deadBandIdles();
    void seasonsOfTheSite_data();
    void seasonsOfTheSite();
    void sameAnswerEveryTime();
    void yearEqualsEachHourToTheBit_data();
    void yearEqualsEachHourToTheBit();
    void inputThatIsNotANumberFails();
};

// The temperatures are given as summer, winter, room. An hour of cooling or heating needs a design
// load and also a season that leaves the dead band: a summer of 20.5 against a room at 20 gives no
// cooling hour, although the design load is 10000.
void DegreeHourLoadSourceTest::designLoadsBoundTheYear_data()
{
    QTest::addColumn<HourlyLoadInputs>("inputs");
    QTest::addColumn<double>("peakCooling");   // the design cooling load, or 0 for no cooling hour
    QTest::addColumn<double>("peakHeating");   // the negated heating load, or 0 for no heating hour
    QTest::newRow("both loads") << Inputs(35, 7, 20, 10000, -8000) << 10000.0 << -8000.0;
    QTest::newRow("cold site") << Inputs(31.2, -12.5, 22, 4500, -6200) << 4500.0 << -6200.0;
    QTest::newRow("no heating load") << Inputs(35, 7, 20, 10000, 0) << 10000.0 << 0.0;
    QTest::newRow("no cooling load") << Inputs(35, 7, 20, 0, -3000) << 0.0 << -3000.0;
    QTest::newRow("summer as warm as the room") << Inputs(20, 7, 20, 10000, -8000) << 0.0 << -8000.0;
    QTest::newRow("summer inside the dead band") << Inputs(20.5, 7, 20, 10000, -8000) << 0.0 << -8000.0;
    QTest::newRow("summer cooler than the room") << Inputs(18, 2, 24, 10000, -8000) << 0.0 << -8000.0;
    QTest::newRow("winter as warm as the room") << Inputs(35, 20, 20, 10000, -8000) << 10000.0 << 0.0;
    QTest::newRow("no seasons") << Inputs(20, 20, 20, 10000, -8000) << 0.0 << 0.0;
}

void DegreeHourLoadSourceTest::designLoadsBoundTheYear()
{
    QFETCH(HourlyLoadInputs, inputs);
    QFETCH(double, peakCooling);
    QFETCH(double, peakHeating);
    CDegreeHourLoadSource source;
    QList<double> loads;
    QVERIFY(source.GetHourlyLoads(inputs, loads));
    QCOMPARE(loads.size(), 8760);
    // Checked before the extremes are taken: comparisons with NaN are false, so max_element and
    // min_element could pass over one unnoticed.
    QVERIFY(std::all_of(loads.cbegin(), loads.cend(), [](double l) { return std::isfinite(l); }));
    const double most = *std::max_element(loads.cbegin(), loads.cend());
    const double least = *std::min_element(loads.cbegin(), loads.cend());
    // Never beyond a design load; reached where there is one, otherwise no hour of that kind.
    QVERIFY2(most <= peakCooling, qPrintable(QString::number(most)));
    QVERIFY2(least >= peakHeating, qPrintable(QString::number(least)));
    // The peak may fall short by one part in 1e9 for rounding, which is 0.00001 for a load of
    // 10000. The bounds above have no such margin: a design load must not be exceeded at all.
    if (peakCooling > 0)
        QVERIFY2(most >= peakCooling * (1 - 1e-9), qPrintable(QString::number(most)));
    if (peakHeating < 0)
        QVERIFY2(least <= peakHeating * (1 - 1e-9), qPrintable(QString::number(least)));
}

// Uses the source's own outdoor temperature to tell which sign each hour's load must have: zero
// inside the band, edges included, positive above it and negative below. Both design loads must
// differ from 0 for the strict signs to hold.
void DegreeHourLoadSourceTest::deadBandIdles()
{
    const HourlyLoadInputs in = Inputs(35, 7, 20, 10000, -8000);
    CDegreeHourLoadSource source;
    QList<double> loads;
    QVERIFY(source.GetHourlyLoads(in, loads));
    int idle = 0;
    for (int hour = 0; hour < loads.size(); ++hour) {
        const double outdoor = CDegreeHourLoadSource::OutdoorTemperature(in, hour);
        // 20 has to match the room temperature passed to Inputs above.
        const double distance = outdoor - 20;
        if (std::fabs(distance) <= CDegreeHourLoadSource::kDeadBandHalfWidth) {
            QCOMPARE(loads[hour], 0.0);
            ++idle;
        } else {
            QVERIFY2(distance > 0 ? loads[hour] > 0 : loads[hour] < 0, qPrintable(QString::number(hour)));
        }
    }
    // Makes sure the band was met at all; otherwise the zero check might not have run for a single
    // hour.
    QVERIFY(idle > 0);
}

// The southern column only decides whether the latitude is set, so it is true for the northern row
// as well. Hours count from 0 at the start of 1 January: 205 * 24 + 15 = 4935 is 15:00 on the
// 206th day. South of the equator the two dates change places while the times of day stay, giving
// 22 * 24 + 15 = 543 for the hottest hour and 205 * 24 + 3 = 4923 for the coldest.
void DegreeHourLoadSourceTest::seasonsOfTheSite_data()
{
    QTest::addColumn<bool>("southern");
    QTest::addColumn<double>("latitude");
    QTest::addColumn<int>("hottestHour");
    QTest::addColumn<int>("coldestHour");
    // 25 July 15:00 and 23 January 03:00.
    QTest::newRow("no latitude") << false << 0.0 << 205 * 24 + 15 << 22 * 24 + 3;
    QTest::newRow("northern") << true << 23.0 << 205 * 24 + 15 << 22 * 24 + 3;
    QTest::newRow("southern") << true << -33.9 << 22 * 24 + 15 << 205 * 24 + 3;
}

void DegreeHourLoadSourceTest::seasonsOfTheSite()
{
    QFETCH(bool, southern);
    QFETCH(double, latitude);
    QFETCH(int, hottestHour);
    QFETCH(int, coldestHour);
    HourlyLoadInputs in = Inputs(35, 7, 20, 10000, -8000);
    if (southern)
        in.latitude = latitude;
    CDegreeHourLoadSource source;
    QList<double> loads;
    QVERIFY(source.GetHourlyLoads(in, loads));
    // Both searches return the first of equal values, so the extreme load must not be reached at
    // an earlier hour either.
    QCOMPARE(int(std::max_element(loads.cbegin(), loads.cend()) - loads.cbegin()), hottestHour);
    QCOMPARE(int(std::min_element(loads.cbegin(), loads.cend()) - loads.cbegin()), coldestHour);
    QCOMPARE(CDegreeHourLoadSource::OutdoorTemperature(in, hottestHour), 35.0);
    QCOMPARE(CDegreeHourLoadSource::OutdoorTemperature(in, coldestHour), 7.0);
}

// The rows are about agreement between two ways of computing, not about likely weather, so a
// winter of 12 above a summer of 5 belongs here too.
void DegreeHourLoadSourceTest::yearEqualsEachHourToTheBit_data()
{
    QTest::addColumn<HourlyLoadInputs>("inputs");
    HourlyLoadInputs southern = Inputs(33.5, -3, 21, 7300, -9100);
    southern.latitude = -27.5;
    QTest::newRow("northern") << Inputs(33.5, -3, 21, 7300, -9100);
    QTest::newRow("southern") << southern;
    QTest::newRow("narrow range") << Inputs(24.3, 19.1, 22, 1000, -1000);
    QTest::newRow("winter above summer") << Inputs(5, 12, 20, 1000, -1000);
}

// The year is built from each wave's values tabulated once; every hour must come out as the
// hour computed alone, bit for bit, or yearly sums and costs would drift.
void DegreeHourLoadSourceTest::yearEqualsEachHourToTheBit()
{
    QFETCH(HourlyLoadInputs, inputs);
    const std::vector<double> year = CDegreeHourLoadSource::OutdoorTemperatures(inputs);
    QCOMPARE(year.size(), size_t(8760));
    for (int hour = 0; hour < 8760; ++hour) {
        const double alone = CDegreeHourLoadSource::OutdoorTemperature(inputs, hour);
        // The bits are compared because QCOMPARE lets doubles differ slightly, and == takes 0.0
        // and -0.0 as equal. In the message 17 significant digits are enough to tell any two
        // different doubles apart.
        if (std::bit_cast<quint64>(year[size_t(hour)]) != std::bit_cast<quint64>(alone))
            QFAIL(qPrintable(QString("hour %1: %2 against %3").arg(hour).arg(year[size_t(hour)], 0, 'g', 17)
                                 .arg(alone, 0, 'g', 17)));
    }
}

// Asking one object twice would show state left behind by a call; asking a second object would
// show a result that depends on the object used.
void DegreeHourLoadSourceTest::sameAnswerEveryTime()
{
    const HourlyLoadInputs in = Inputs(33.5, -3, 21, 7300, -9100);
    CDegreeHourLoadSource first;
    CDegreeHourLoadSource second;
    QList<double> a;
    QList<double> b;
    QList<double> c;
    QVERIFY(first.GetHourlyLoads(in, a));
    QVERIFY(first.GetHourlyLoads(in, b));
    QVERIFY(second.GetHourlyLoads(in, c));
    QCOMPARE(a, b);
    QCOMPARE(a, c);
}

void DegreeHourLoadSourceTest::inputThatIsNotANumberFails()
{
    HourlyLoadInputs in = Inputs(35, 7, 20, 10000, -8000);
    in.summerDryBulb = std::nan("");
    CDegreeHourLoadSource source;
    // The 1.0 is a marker: a failed call has to leave the caller's list untouched, so nothing may
    // be written to it until the inputs have been accepted.
    QList<double> loads{1.0};
    QVERIFY(!source.GetHourlyLoads(in, loads));
    QCOMPARE(loads, QList<double>{1.0});
}

QTEST_GUILESS_MAIN(DegreeHourLoadSourceTest)
#include "tst_DegreeHourLoadSource.moc"
