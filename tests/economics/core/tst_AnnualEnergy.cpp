// The yearly calculation with fixed hourly loads: totals worked out by hand, one-sided systems,
// an EER that is no usable ratio, rooms with several rows, design loads of the load method in
// force, a failing source, the figures the source is asked with, and the progress per day.
#include "EconomicsFixture.h"

#include "economics/core/AnnualEnergy.h"
#include "model/SystemTestBuilders.h"
#include "model/project/Room.h"
#include "model/systems/UnitSystem.h"

#include <QTest>

#include <algorithm>

namespace {
// The result texts in the order of the expected lists: energy, cost, cooling, heating. Four empty
// strings mean that the totals were cleared.
QStringList Totals(const CUnitSystem& system)
{
    return {system.m_szYearPower, system.m_szYearCost, system.m_szYearCoolLoad, system.m_szYearHeatLoad};
}
} // namespace

// Each test builds its own EconomicsFixture, so no project, totals or messages carry over between
// cases. A slot ending in _data fills the table for the slot of the same name, which Qt Test runs
// once per row.
class AnnualEnergyTest : public QObject {
    Q_OBJECT
private slots:
    void handWorkedYear_data();
    void handWorkedYear();
    void oneSidedSystem_data();
    void oneSidedSystem();
    void eerNotUsable_data();
    void eerNotUsable();
    void roomCountsOnce();
    void detailedLoadsTakeTheBlockPeak();
    void designLoadsOfTheMethodInForce_data();
    void designLoadsOfTheMethodInForce();
    void roomSharedBySystems_data();
    void roomSharedBySystems();
    void failingSourceClearsTotals();
    void noDesignLoadClearsTotals();
    void siteFigures_data();
    void siteFigures();
    void directDrawingUsesCapacities();
    void progressPerDay();
};

// The schedule scales energy and cost but not the yearly loads: switched off, the cooling total is
// still 1000 W x 8760 h = 8760000 Wh. Hourly loads are positive for cooling and negative for
// heating, and the heating total is given without the sign: 2000 x 8760 = 17520000.
void AnnualEnergyTest::handWorkedYear_data()
{
    QTest::addColumn<double>("load");
    QTest::addColumn<int>("runningHours");
    QTest::addColumn<QString>("eer");
    QTest::addColumn<double>("price");
    // Energy keeps one decimal and cost none, so 638.75 is expected as 639. At EER 0.5 a full year
    // of 1 kW takes 8760 / 0.5 = 17520 kWh, which at a price of 1e5 costs 1752000000.
    QTest::addColumn<QStringList>("totals");  // energy, cost, cooling, heating
    // 2920 h x 1 kW / 3.2 = 912.5 kWh, at 0.7 638.75.
    QTest::newRow("cooling") << 1000.0 << 2920 << "3.2" << 0.7 << QStringList{"912.5", "639", "8760000", "0"};
    // 2 kW for one hour at EER 2 is 1 kWh, as a cooling hour of 2 kW would be.
    QTest::newRow("heating") << -2000.0 << 1 << "2" << 1.0 << QStringList{"1.0", "1", "0", "17520000"};
    // Blanks around the EER are ignored and the comma is read as a decimal point, so this row must
    // give the same totals as the first.
    QTest::newRow("comma for the point") << 1000.0 << 2920 << " 3,2 " << 0.7 << QStringList{"912.5", "639", "8760000", "0"};
    // The dearest price allowed keeps the year's cost a plain figure.
    QTest::newRow("dearest price") << 1000.0 << 8760 << "0.5" << 1e5 << QStringList{"17520.0", "1752000000", "8760000", "0"};
    QTest::newRow("switched off") << 1000.0 << 0 << "3.2" << 0.7 << QStringList{"0.0", "0", "8760000", "0"};
    QTest::newRow("idle") << 0.0 << 8760 << "3.2" << 0.7 << QStringList{"0.0", "0", "0", "0"};
}

// The room's 5000 and 4000 W only provide a design load to ask with. The totals follow from the
// hourly loads, which this source gives whatever it is asked.
void AnnualEnergyTest::handWorkedYear()
{
    QFETCH(double, load);
    QFETCH(int, runningHours);
    QFETCH(QString, eer);
    QFETCH(double, price);
    QFETCH(QStringList, totals);
    EconomicsFixture f;
    f.AddRow(*f.system, f.AddRoom("5000", "4000"));
    f.system->m_szEER = eer;
    EconomicsFixture::SetSchedule(*f.system, runningHours, price);
    FixedLoadSource source(load);
    QCOMPARE(CalculateAnnualEnergy(*f.system, f.project, source), AnnualEnergyOutcome::Calculated);
    QCOMPARE(Totals(*f.system), totals);
    // The hours are also kept on the system exactly as the source gave them, signs included.
    QCOMPARE(f.system->m_dbHourLoad, source.loads);
    QCOMPARE(f.sink.messages, QStringList());
}

// A side without a load is asked for as 0, whether its text is empty or "0".
void AnnualEnergyTest::oneSidedSystem_data()
{
    QTest::addColumn<QString>("coolLoad");
    QTest::addColumn<QString>("heatLoad");
    QTest::addColumn<double>("askedCooling");
    QTest::addColumn<double>("askedHeating");
    QTest::newRow("cooling only") << "5000" << "" << 5000.0 << 0.0;
    QTest::newRow("heating only") << "0" << "4000" << 0.0 << -4000.0;
}

// No EER or schedule is set here, so the run relies on the defaults of a new CUnitSystem being
// usable. A load on one side is enough for a calculation. Heating is asked for as a negative
// figure: 4000 W typed becomes -4000.
void AnnualEnergyTest::oneSidedSystem()
{
    QFETCH(QString, coolLoad);
    QFETCH(QString, heatLoad);
    QFETCH(double, askedCooling);
    QFETCH(double, askedHeating);
    EconomicsFixture f;
    f.AddRow(*f.system, f.AddRoom(coolLoad, heatLoad));
    FixedLoadSource source;
    QCOMPARE(CalculateAnnualEnergy(*f.system, f.project, source), AnnualEnergyOutcome::Calculated);
    QCOMPARE(source.asked.designCoolLoad, askedCooling);
    QCOMPARE(source.asked.designHeatLoad, askedHeating);
    QVERIFY(!f.system->m_szYearPower.isEmpty());
}

// The usable range includes 0.5, which handWorkedYear calculates with, while 0.49 is refused here.
// 1e400 is too large for a double. 1e-320 can still be stored, but dividing an ordinary load by it
// would overflow.
void AnnualEnergyTest::eerNotUsable_data()
{
    QTest::addColumn<QString>("eer");
    QTest::newRow("zero") << "0";
    QTest::newRow("text") << "abc";
    QTest::newRow("negative") << "-3.2";
    QTest::newRow("empty") << "";
    QTest::newRow("not finite") << "1e400";
    // Read by its leading number, these gave 3.2 and infinite energy or a 306-figure total.
    QTest::newRow("with a unit") << "3.2 W/W";
    QTest::newRow("1e-320") << "1e-320";
    QTest::newRow("1e-300") << "1e-300";
    QTest::newRow("1e308") << "1e308";
    QTest::newRow("below 0.5") << "0.49";
    QTest::newRow("above 20") << "20.5";
}

void AnnualEnergyTest::eerNotUsable()
{
    QFETCH(QString, eer);
    EconomicsFixture f;
    f.AddRow(*f.system, f.AddRoom("5000", "4000"));
    f.system->m_szEER = eer;
    // Old totals are put in first, so the empty strings expected below prove that they were
    // cleared.
    EconomicsFixture::SetTotals(*f.system, "12");
    FixedLoadSource source;
    QCOMPARE(CalculateAnnualEnergy(*f.system, f.project, source), AnnualEnergyOutcome::InvalidEER);
    QCOMPARE(Totals(*f.system), QStringList({"", "", "", ""}));
    // The EER has to be judged before the loads are fetched: with an unusable one the source is
    // not called.
    QCOMPARE(source.calls, 0);
    QCOMPARE(f.sink.messages.size(), 1);
    // The system's name stands on a line of its own, so the user can tell which system needs the
    // number.
    QVERIFY2(f.sink.messages[0].contains("\nS1\nPlease enter a number"), qPrintable(f.sink.messages[0]));
}

// The room with two rows enters the sums and the mean temperature once. Counted per row, cooling
// would be 5000 + 5000 + 1000 = 11000 instead of 6000, and the temperature (20 + 20 + 26) / 3 = 22
// instead of (20 + 26) / 2 = 23. The mean is not weighted by load, which would give 21 for
// cooling.
void AnnualEnergyTest::roomCountsOnce()
{
    EconomicsFixture f;
    CRoom* twoRows = f.AddRoom("5000", "3000", "20");
    f.AddRow(*f.system, twoRows);
    f.AddRow(*f.system, twoRows);
    f.AddRow(*f.system, f.AddRoom("1000", "500", "26"));
    FixedLoadSource source;
    QCOMPARE(CalculateAnnualEnergy(*f.system, f.project, source), AnnualEnergyOutcome::Calculated);
    QCOMPARE(source.asked.designCoolLoad, 6000.0);
    QCOMPARE(source.asked.designHeatLoad, -3500.0);
    QCOMPARE(source.asked.indoorCooling, 23.0);
    QCOMPARE(source.asked.indoorHeating, 23.0);
}

// Cooling is the highest sum of the rooms at one hour, not the sum of their own peaks: 1000 + 2000
// = 3000 at 9 and 3000 + 1000 = 4000 at 14, against 3000 + 2000 = 5000 for separate peaks. Heating
// has no hours and is added up: 2500 + 1000 = 3500.
void AnnualEnergyTest::detailedLoadsTakeTheBlockPeak()
{
    EconomicsFixture f;
    // Switches from the estimate set by the fixture to the detailed loads, which come from the
    // items added to each room.
    f.project.m_nLoadCalculation = 0;
    // Room A peaks at 14:00, room B at 09:00; A has two rows and still counts once.
    const auto addItem = [](CRoom* room, double at9, double at14, const char* heat) {
        auto* item = new CParameterBase;
        item->m_dbCoolLoad[9] = at9;
        item->m_dbCoolLoad[14] = at14;
        item->m_szHeatLoad = heat;
        room->AddItem(item);
    };
    // The typed loads are left empty, so the figures asked for can only come from the items.
    CRoom* a = f.AddRoom("", "");
    addItem(a, 1000, 3000, "2500");
    CRoom* b = f.AddRoom("", "");
    addItem(b, 2000, 1000, "1000");
    f.AddRow(*f.system, a);
    f.AddRow(*f.system, a);
    f.AddRow(*f.system, b);
    FixedLoadSource source;
    QCOMPARE(CalculateAnnualEnergy(*f.system, f.project, source), AnnualEnergyOutcome::Calculated);
    QCOMPARE(source.asked.designCoolLoad, 4000.0);
    QCOMPARE(source.asked.designHeatLoad, -3500.0);
}

// The estimate is area times index: 20 x 150 = 3000 for cooling and 20 x 100 = 2000 for heating.
// The detailed figures are the item's 5000 and 1000. Heating is again asked for as a negative
// figure.
void AnnualEnergyTest::designLoadsOfTheMethodInForce_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<double>("cool");
    QTest::addColumn<double>("heat");
    QTest::newRow("estimate") << 1 << 3000.0 << -2000.0;
    QTest::newRow("detailed") << 0 << 5000.0 << -1000.0;
}

// The room's texts still hold the other method's figures, as after a change of method on the
// project page: the calculation takes the figures of the method in force.
void AnnualEnergyTest::designLoadsOfTheMethodInForce()
{
    QFETCH(int, method);
    QFETCH(double, cool);
    QFETCH(double, heat);
    EconomicsFixture f;
    f.project.m_nLoadCalculation = method;
    // 9000 and 8000 are the result of neither method, so either of them turning up would show that
    // the old texts were read.
    CRoom* room = f.AddRoom("9000", "8000");
    // AddRoom turns the estimate off to keep typed loads; here it has to be on for the area and
    // the indices to count.
    room->m_bLoadCalculate = 1;
    room->m_szEstimateArea = "20";
    room->m_szIndex = "150";
    room->m_szHeatIndex = "100";
    auto* item = new CParameterBase;
    // The same load at every hour makes the peak 5000 whichever hour is picked.
    std::fill(std::begin(item->m_dbCoolLoad), std::end(item->m_dbCoolLoad), 5000.0);
    item->m_szHeatLoad = "1000";
    room->AddItem(item);
    f.AddRow(*f.system, room);
    FixedLoadSource source;
    QCOMPARE(CalculateAnnualEnergy(*f.system, f.project, source), AnnualEnergyOutcome::Calculated);
    QCOMPARE(source.asked.designCoolLoad, cool);
    QCOMPARE(source.asked.designHeatLoad, heat);
}

// A shared room's load is split by the capacities of its rows. For cooling 2.8 / (2.8 + 5.6) is a
// third, so S1 gets 2000 of the 6000 W and S2 gets 4000; for heating 3.2 / (3.2 + 6.4) is a third
// of 3000. Without capacities to weigh by, each system gets half.
void AnnualEnergyTest::roomSharedBySystems_data()
{
    QTest::addColumn<QStringList>("capacities");  // cooling and heating of the row in S1, then S2
    QTest::addColumn<QList<double>>("loads");     // cooling and heating asked for S1, then S2
    QTest::newRow("by capacity") << QStringList{"2.8", "3.2", "5.6", "6.4"} << QList<double>{2000, -1000, 4000, -2000};
    QTest::newRow("equal without capacities") << QStringList{"", "", "", ""} << QList<double>{3000, -1500, 3000, -1500};
}

// Both rows must be in place before the first calculation, because the share of S1 depends on the
// row in S2. The two shares add up to the whole room load, so nothing is lost or counted twice.
void AnnualEnergyTest::roomSharedBySystems()
{
    QFETCH(QStringList, capacities);
    QFETCH(QList<double>, loads);
    EconomicsFixture f;
    CUnitSystem* second = f.AddSystem("S2");
    CRoom* room = f.AddRoom("6000", "3000");
    f.AddRow(*f.system, room, capacities[0], capacities[1]);
    f.AddRow(*second, room, capacities[2], capacities[3]);
    FixedLoadSource source;
    QCOMPARE(CalculateAnnualEnergy(*f.system, f.project, source), AnnualEnergyOutcome::Calculated);
    // The source remembers only its latest request, so the figures for S1 have to be compared
    // before S2 is calculated.
    QCOMPARE(source.asked.designCoolLoad, loads[0]);
    QCOMPARE(source.asked.designHeatLoad, loads[1]);
    QCOMPARE(CalculateAnnualEnergy(*second, f.project, source), AnnualEnergyOutcome::Calculated);
    QCOMPARE(source.asked.designCoolLoad, loads[2]);
    QCOMPARE(source.asked.designHeatLoad, loads[3]);
}

// The first run succeeds on purpose: it fills the totals, so the failing second run has something
// to clear.
void AnnualEnergyTest::failingSourceClearsTotals()
{
    EconomicsFixture f;
    f.AddRow(*f.system, f.AddRoom("5000", "4000"));
    FixedLoadSource source;
    QCOMPARE(CalculateAnnualEnergy(*f.system, f.project, source), AnnualEnergyOutcome::Calculated);
    QCOMPARE(f.system->m_szYearCoolLoad, QStringLiteral("8760000"));
    source.fails = true;
    QCOMPARE(CalculateAnnualEnergy(*f.system, f.project, source), AnnualEnergyOutcome::SourceFailed);
    QCOMPARE(Totals(*f.system), QStringList({"", "", "", ""}));
    // A source that answers with less than a year fails as well.
    source.fails = false;
    // The source reports success this time, and only the 24 hours in place of 8760 give the
    // failure away. The totals are set by hand because the run before left them empty.
    source.loads.resize(24);
    EconomicsFixture::SetTotals(*f.system, "12");
    QCOMPARE(CalculateAnnualEnergy(*f.system, f.project, source), AnnualEnergyOutcome::SourceFailed);
    QCOMPARE(Totals(*f.system), QStringList({"", "", "", ""}));
    // Unlike an unusable EER, a failed source is reported through the outcome alone, without a
    // message to the user.
    QCOMPARE(f.sink.messages, QStringList());
}

// Having nothing to calculate for is an outcome of its own. It is found before the source is
// called, clears earlier totals and shows no message.
void AnnualEnergyTest::noDesignLoadClearsTotals()
{
    EconomicsFixture f;
    // A row without a room brings no load.
    f.system->m_RowList.append(AddProjectRow(f.project, "IU-28", "2.8"));
    EconomicsFixture::SetTotals(*f.system, "12");
    FixedLoadSource source;
    QCOMPARE(CalculateAnnualEnergy(*f.system, f.project, source), AnnualEnergyOutcome::NoDesignLoad);
    QCOMPARE(Totals(*f.system), QStringList({"", "", "", ""}));
    QCOMPARE(source.calls, 0);
    QCOMPARE(f.sink.messages, QStringList());
}

// A longitude of exactly 35 is asked for as 34, while 35.5 passes unchanged. An empty latitude
// becomes no value at all rather than 0, which would be a real place on the equator.
void AnnualEnergyTest::siteFigures_data()
{
    QTest::addColumn<QString>("longitude");
    QTest::addColumn<QString>("latitude");
    QTest::addColumn<double>("askedLongitude");
    QTest::addColumn<bool>("hasLatitude");
    QTest::addColumn<double>("askedLatitude");
    QTest::newRow("35 taken as 34") << "35" << "23" << 34.0 << true << 23.0;
    QTest::newRow("35.5") << "35.5" << "-33.9" << 35.5 << true << -33.9;
    QTest::newRow("34") << "34" << "" << 34.0 << false << 0.0;
}

void AnnualEnergyTest::siteFigures()
{
    QFETCH(QString, longitude);
    QFETCH(QString, latitude);
    QFETCH(double, askedLongitude);
    QFETCH(bool, hasLatitude);
    QFETCH(double, askedLatitude);
    EconomicsFixture f;
    f.project.m_szLongitude = longitude;
    f.project.m_szLatitude = latitude;
    f.project.m_szSummeryDry = "34.5";
    f.project.m_szWinterDry = "-2";
    // This is the only room, so its 24 degrees are the mean indoor temperature expected below.
    f.AddRow(*f.system, f.AddRoom("5000", "4000", "24"));
    FixedLoadSource source;
    QCOMPARE(CalculateAnnualEnergy(*f.system, f.project, source), AnnualEnergyOutcome::Calculated);
    QCOMPARE(source.asked.longitude, askedLongitude);
    QCOMPARE(source.asked.latitude.has_value(), hasLatitude);
    // The latitude is an optional, and reading one that holds nothing is undefined behaviour.
    if (hasLatitude)
        QCOMPARE(*source.asked.latitude, askedLatitude);
    QCOMPARE(source.asked.summerDryBulb, 34.5);
    QCOMPARE(source.asked.winterDryBulb, -2.0);
    QCOMPARE(source.asked.indoorCooling, 24.0);
}

// With m_nSelection at 1 the design loads are the rows' capacities turned from kW into W: 2.8 +
// 5.6 = 8.4 gives 8400, and 3.2 + 6.3 = 9.5 gives -9500. The rooms' typed loads are passed over,
// and so are their 26 degrees: 20 is asked for instead.
void AnnualEnergyTest::directDrawingUsesCapacities()
{
    EconomicsFixture f;
    f.project.m_nSelection = 1;
    f.AddRow(*f.system, f.AddRoom("5000", "4000", "26"), "2.8", "3.2");
    f.AddRow(*f.system, f.AddRoom("1000", "500", "26"), "5.6", "6.3");
    FixedLoadSource source;
    QCOMPARE(CalculateAnnualEnergy(*f.system, f.project, source), AnnualEnergyOutcome::Calculated);
    QCOMPARE(source.asked.designCoolLoad, 8400.0);
    QCOMPARE(source.asked.designHeatLoad, -9500.0);
    QCOMPARE(source.asked.indoorCooling, 20.0);
}

// The callback gets the days counted from 1, and its result decides whether the run goes on. In
// the second run day < 10 turns false on day 10 and the calculation stops; the totals written by
// the first run are then cleared, so a stopped run leaves no old figures behind.
void AnnualEnergyTest::progressPerDay()
{
    EconomicsFixture f;
    f.AddRow(*f.system, f.AddRoom("5000", "4000"));
    FixedLoadSource source;
    QList<int> days;
    QCOMPARE(CalculateAnnualEnergy(*f.system, f.project, source, [&days](int day) {
                 days << day;
                 return true;
             }),
             AnnualEnergyOutcome::Calculated);
    QCOMPARE(days.size(), 365);
    QCOMPARE(days.first(), 1);
    QCOMPARE(days.last(), 365);

    QCOMPARE(CalculateAnnualEnergy(*f.system, f.project, source, [](int day) { return day < 10; }),
             AnnualEnergyOutcome::Stopped);
    QCOMPARE(Totals(*f.system), QStringList({"", "", "", ""}));
}

// Runs with a QCoreApplication only, so the code under test must not need a window. The moc file
// is included below because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(AnnualEnergyTest)
#include "tst_AnnualEnergy.moc"
