// Floors, rooms, load items, look-ups, row bookkeeping and display units of the project.
#include "platform/NumberText.h"
#include "model/project/DisplayUnits.h"
#include "model/project/Floor.h"
#include "model/project/LoadItemStorage.h"
#include "model/project/LoadItems.h"
#include "model/project/Project.h"
#include "model/project/ProjectLookups.h"
#include "model/project/Room.h"
#include "model/project/RowData.h"
#include "support/ScriptedMessageSink.h"

#include <QTest>

#include <algorithm>
#include <memory>

namespace {
// An item with a given hourly profile, to show how the room adds profiles up.
class FixedProfileItem : public CParameterBase {
public:
    FixedProfileItem(int peakHour, double peak, double heat) : m_peakHour(peakHour), m_peak(peak), m_heat(heat) {}
    // Hours other than the peak hour get half the peak, so items with different peak hours overlap
    // and a highest hourly sum can be told from a sum of peaks. The sensible profile is left as it
    // was.
    void Calculate() override
    {
        for (int h = 0; h < kHoursPerDay; ++h)
            m_dbCoolLoad[h] = h == m_peakHour ? m_peak : m_peak / 2.0;
        m_szHeatLoad = FormatC("%.0f", m_heat);
    }
    int m_peakHour;
    double m_peak;
    double m_heat;
};

// Appends without sorting or checking for a number already taken, so a test can build floors in a
// wrong order or with gaps. The name "F" plus number is what the tests later pass to look-ups such
// as DeleteFloor("F1").
CFloor* AddFloorNumbered(CProject& project, int number)
{
    auto* floor = new CFloor;
    floor->m_nFloorNo = number;
    floor->m_szName = FormatC("F%d", number);
    project.m_arFloor.append(floor);
    return floor;
}

// AddRoom first gives the room a free number, which is then overwritten. Number and text must be
// set together: the search for a free number goes by the text, as roomNumberTextThatIsNoNumber
// shows.
CRoom* AddRoomNumbered(CFloor& floor, int number)
{
    CRoom* room = floor.AddRoom();
    room->m_nRoomNo = number;
    room->m_szRoomNo = FormatC("%d", number);
    return room;
}

// Room index and row count, set one after the other.
using RowCountSteps = QList<QPair<int, int>>;

// Reads m_pRoom of each row without a check, so it must not be used on a list that holds rows
// without a room.
QStringList RoomNumbersOfRows(const CProject& project)
{
    QStringList numbers;
    for (const CRowData* row : project.m_RowList)
        numbers << row->m_pRoom->m_szRoomNo;
    return numbers;
}
} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data fills the rows for the slot
// of the same name. Each test builds its own CProject on the stack. Free functions such as
// AddFloor, SortFloors and DeleteFloor take no project, so they act on a current one: the project
// constructed last.
class ProjectModelTest : public QObject {
    Q_OBJECT
private slots:
    void roomNumbering();
    void roomNumberTextThatIsNoNumber();
    void estimateLoad();
    void estimateTakesTypedLoad();
    void detailedPeakIsBelowSumOfPeaks();
    void detailedWithoutItems();
    void detailedResultSurvivesTheEstimate_data();
    void detailedResultSurvivesTheEstimate();
    void emptyItemsGiveZero_data();
    void emptyItemsGiveZero();
    void directionIndex_data();
    void directionIndex();
    void peakOfNegativeProfile();
    void water_data();
    void water();
    void steadyTransmission();
    void food();
    void freshAirCoolingHoldsRoundedValue();
    void freshAirSensibleCountsAirDensity();
    void infiltrationVolume();
    void sensibleProfileByKind_data();
    void sensibleProfileByKind();
    void copyFloorRenumbersAndDuplicatesItems();
    void scheduleText();
    void addAndSortFloors();
    void deleteFloorTakesRowsAlong();
    void roomNumberOverProject();
    void sortRowList();
    void sortKeepsRowsWithoutRoomInTheirOrder();
    void addedRowsKeepListInOrder_data();
    void addedRowsKeepListInOrder();
    void rowsMadeForRoomCarryNumberText();
    void lowerRowCount();
    void rowCountZeroLeavesOneRow();
    void rowLoadCheck_data();
    void rowLoadCheck();
    void rowLoadCheckSharesLoadsOverRows();
    void rowLoadCheckWithoutCapacitySharesEqually();
    void rowWithoutModel();
    void roomCapacitiesAndRowNumber();
    void removeItem();
    void copyRow();
    void loadUnits_data();
    void loadUnits();
    void capacityUnits_data();
    void capacityUnits();
};

void ProjectModelTest::roomNumbering()
{
    CProject project;
    CFloor* floor = AddFloorNumbered(project, 3);
    AddRoomNumbered(*floor, 3001);
    AddRoomNumbered(*floor, 3003);
    // The new room takes the lowest free number of its floor: 3001 and 3003 are taken, so it gets
    // 3002, and the one after it skips 3003 and gets 3004.
    CRoom* next = floor->AddRoom();
    QCOMPARE(next->m_nRoomNo, 3002);
    QCOMPARE(next->m_szRoomNo, QString("3002"));
    QCOMPARE(next->m_pFloor, floor);
    QCOMPARE(floor->AddRoom()->m_szRoomNo, QString("3004"));

    // Room numbers are the floor number times 1000 plus a count from 1. On floor 0 that leaves
    // plain "1", with no zeros in front.
    CFloor* ground = AddFloorNumbered(project, 0);
    QCOMPARE(ground->AddRoom()->m_szRoomNo, QString("1"));
}

void ProjectModelTest::roomNumberTextThatIsNoNumber()
{
    CProject project;
    CFloor* floor = AddFloorNumbered(project, 1);
    CRoom* odd = floor->AddRoom();
    // Only the text changes here. HasRoomNo must take the whole text as a number: reading just the
    // leading digits of "1001a" would give 1001 and block that number for the next room.
    odd->m_szRoomNo = "1001a";
    QVERIFY(!floor->HasRoomNo(1001));
    QCOMPARE(floor->AddRoom()->m_szRoomNo, QString("1001"));
    QCOMPARE(floor->FindRoom("1001a"), odd);
}

void ProjectModelTest::estimateLoad()
{
    CProject project;
    // 1 selects the estimate, 0 the detailed sum over the room's items. The estimate is area times
    // index: 50 x 120 = 6000 W.
    project.m_nLoadCalculation = 1;
    CRoom* room = AddFloorNumbered(project, 1)->AddRoom();
    room->m_szEstimateArea = "50";
    room->m_szIndex = "120";
    room->Calculate();
    QCOMPARE(room->m_szLoad, QString("6000"));
    QCOMPARE(room->m_szHeatLoad, QString("0"));
    // The area estimate gives one figure for the room and leaves the hourly profile at zero.
    QCOMPARE(room->m_dbCoolLoad[12], 0.0);
}

void ProjectModelTest::estimateTakesTypedLoad()
{
    CProject project;
    CRoom* room = AddFloorNumbered(project, 1)->AddRoom();
    // With this flag at 0 the load is the typed text instead of area times index. Its leading
    // number, 2500, goes into the hours of the profile, and the text itself stays as typed, unit
    // included.
    room->m_bLoadCalculate = 0;
    room->m_szLoad = "2500 W";
    room->Calculate();
    QCOMPARE(room->m_dbCoolLoad[0], 2500.0);
    QCOMPARE(room->m_dbCoolLoad[23], 2500.0);
    QCOMPARE(room->m_szLoad, QString("2500 W"));
}

void ProjectModelTest::detailedPeakIsBelowSumOfPeaks()
{
    CProject project;
    project.m_nLoadCalculation = 0;
    CRoom* room = AddFloorNumbered(project, 1)->AddRoom();
    room->AddItem(new FixedProfileItem(9, 1000.0, 300.0));
    room->AddItem(new FixedProfileItem(15, 800.0, 200.0));
    room->Calculate();
    // Hour 9: 1000 + 400; hour 15: 500 + 800.
    QCOMPARE(room->m_szLoad, QString("1400"));
    // 1800 is the sum of the two peaks, 1000 + 800, which never fall in the same hour.
    QVERIFY(room->GetPeakLoad() < 1800.0);
    // Heating has no hourly profile, so the items' figures are simply added: 300 + 200.
    QCOMPARE(room->m_szHeatLoad, QString("500"));
    // FixedProfileItem never fills its sensible profile, so the room's sum stays zero.
    QCOMPARE(room->m_szSensibleLoad, QString("0"));
}

void ProjectModelTest::detailedWithoutItems()
{
    CProject project;
    project.m_nLoadCalculation = 0;
    CRoom* room = AddFloorNumbered(project, 1)->AddRoom();
    // A leftover load must be replaced by "0" when there are no items to add up, not kept.
    room->m_szLoad = "999";
    room->Calculate();
    QCOMPARE(room->m_szLoad, QString("0"));
    QCOMPARE(room->m_szHeatLoad, QString("0"));
}

void ProjectModelTest::detailedResultSurvivesTheEstimate_data()
{
    QTest::addColumn<QString>("area");
    QTest::addColumn<QString>("index");
    QTest::addColumn<int>("byArea");  // 0: the load typed directly
    QTest::addColumn<QString>("cooling");
    QTest::addColumn<QString>("heating");
    QTest::newRow("no estimate given") << "0" << "0" << 1 << "1400" << "500";
    // Area times index is 40 x 0 = 0, which counts as no estimate, so the detailed result must
    // stay.
    QTest::newRow("area without index") << "40" << "0" << 1 << "1400" << "500";
    QTest::newRow("direct load ticked") << "0" << "0" << 0 << "1400" << "500";
    // 50 x 120 = 6000 replaces the cooling load. The estimate knows no heating, so the 500 from
    // the items becomes 0 as well.
    QTest::newRow("estimate given wins") << "50" << "120" << 1 << "6000" << "0";
}

// Calculates a room with the detailed method, then with the estimate, then with the row's flag,
// and at last with the detailed method again. The results may change only when the estimate has
// something to say.
void ProjectModelTest::detailedResultSurvivesTheEstimate()
{
    // A room measured item by item, then the project's method changed to the estimate.
    QFETCH(QString, area);
    QFETCH(QString, index);
    QFETCH(int, byArea);
    CProject project;
    project.m_nLoadCalculation = 0;
    CRoom* room = AddFloorNumbered(project, 1)->AddRoom();
    room->AddItem(new FixedProfileItem(9, 1000.0, 300.0));
    room->AddItem(new FixedProfileItem(15, 800.0, 200.0));
    room->Calculate();
    project.m_nLoadCalculation = 1;
    room->m_szEstimateArea = area;
    room->m_szIndex = index;
    room->Calculate();
    // Set only after one estimate by area has run, so the "direct load ticked" row also covers
    // changing the flag on a room that still shows the detailed result.
    room->m_bLoadCalculate = byArea;
    room->Calculate();
    QTEST(room->m_szLoad, "cooling");
    QTEST(room->m_szHeatLoad, "heating");
    // Back to the detailed method: the items' result again.
    room->m_bLoadCalculate = 1;
    // Even after the estimate showed 6000, the items must still hold what they need to give 1400
    // and 500 again.
    project.m_nLoadCalculation = 0;
    room->Calculate();
    QCOMPARE(room->m_szLoad, QString("1400"));
    QCOMPARE(room->m_szHeatLoad, QString("500"));
}

void ProjectModelTest::emptyItemsGiveZero_data()
{
    QTest::addColumn<int>("style");
    // Relies on the item kinds being consecutive numbers from kItemWall to kItemAirInflitrated. A
    // kind added after the last one is not covered until this bound moves, and a gap in the
    // numbers would make CreateLoadItem's result fail the check below.
    for (int style = kItemWall; style <= kItemAirInflitrated; ++style)
        QTest::newRow(qPrintable(FormatC("kind %d", style))) << style;
}

void ProjectModelTest::emptyItemsGiveZero()
{
    QFETCH(int, style);
    CProject project;
    project.m_nLoadCalculation = 0;
    CRoom* room = AddFloorNumbered(project, 1)->AddRoom();
    CParameterBase* item = CreateLoadItem(style);
    QVERIFY(item);
    QCOMPARE(item->m_nStyle, style);
    // LoadItemInputs hands out pointers to the item's own text fields, so this proves that a new
    // item starts with blank inputs and needs no clearing here.
    for (const LoadItemInput& input : LoadItemInputs(*item))
        QVERIFY2(input.text->isEmpty(), input.key);
    room->AddItem(item);
    // The item kinds for outdoor air also read temperatures from the room and the project, so
    // those are blanked too. This has to come before Calculate.
    room->m_szDryTemp.clear();
    room->m_szWetTemp.clear();
    project.m_szWinterDry.clear();
    project.m_szSummeryDry.clear();
    item->Calculate();
    QCOMPARE(item->GetPeakLoad(), 0.0);
    QCOMPARE(item->GetPeakSensibleLoad(), 0.0);
    // Compared as a number because the text may be "0" or empty: food, for one, leaves its heating
    // load blank.
    QCOMPARE(ParseLeadingNumber(item->m_szHeatLoad), 0.0);
}

void ProjectModelTest::directionIndex_data()
{
    QTest::addColumn<QString>("direction");
    QTest::addColumn<int>("index");
    const char* const names[] = {"EAST", "NORTHEAST", "NORTH", "NORTHWEST", "WEST", "SOUTHWEST", "SOUTH", "SOUTHEAST"};
    // The index is the position in the list, which starts at east and turns by 45 degrees through
    // north: NORTH is 2, WEST 4, SOUTH 6.
    for (int i = 0; i < 8; ++i)
        QTest::newRow(names[i]) << QString(names[i]) << i;
    // A name that is not matched gives 0, the same index as EAST, so callers cannot tell the two
    // apart from the result.
    QTest::newRow("lower case matches nothing") << "south" << 0;
    QTest::newRow("empty") << "" << 0;
}

void ProjectModelTest::directionIndex()
{
    QFETCH(QString, direction);
    QFETCH(int, index);
    QCOMPARE(DirectionIndex(direction), index);
}

void ProjectModelTest::peakOfNegativeProfile()
{
    CParameterGround item;
    // The highest value of this profile is -5, yet the peak is 0: a load below zero counts as
    // none, both as a number and as text.
    std::fill(std::begin(item.m_dbCoolLoad), std::end(item.m_dbCoolLoad), -5.0);
    QCOMPARE(item.GetPeakLoad(), 0.0);
    QCOMPARE(item.FormatCoolLoad(), QString("0"));
}

void ProjectModelTest::water_data()
{
    QTest::addColumn<QString>("area");
    QTest::addColumn<double>("load");
    QTest::newRow("one square metre") << "1" << 280.0;
    // 0.0004 x 280 = 0.112. Rounding the load to whole watts, or the area to three decimals, would
    // give 0 and fail.
    QTest::newRow("rounded surface") << "0.0004" << 0.112;
}

void ProjectModelTest::water()
{
    QFETCH(QString, area);
    QFETCH(double, load);
    // The item belongs to no room: Calculate for this kind has to work from its own inputs. The
    // same holds for the inner wall and food tests below.
    CParameterWater item;
    item.m_szArea = area;
    item.Calculate();
    for (double hour : item.m_dbCoolLoad)
        QVERIFY(qAbs(hour - load) < 1e-9);
}

// The load is area x K x temperature difference. Summer gives 10.5 x 1.5 x 3 = 47.25 and winter
// 10.5 x 1.5 x 4 = 63. The profile keeps the fraction, while the text is rounded to whole watts.
void ProjectModelTest::steadyTransmission()
{
    CParameterInWall item;
    item.m_szArea = "10.5";
    item.m_szK = "1.5";
    item.m_szSummerDifferentTemp = "3";
    item.m_szWinterDifferentTemp = "4";
    item.Calculate();
    QCOMPARE(item.m_dbCoolLoad[7], 47.25);
    QCOMPARE(item.m_szLoad, QString("47"));
    QCOMPARE(item.m_szHeatLoad, QString("63"));
}

void ProjectModelTest::food()
{
    CParameterFood item;
    item.m_szPeopleNum = "20";
    item.m_szSensibleHeat = "15";
    item.m_szPrecentCo = "0.5";
    item.Calculate();
    // 20 people x 15 W x 0.5 = 150 W, the same in the hours checked and all of it sensible.
    // Heating stays an empty text, not "0".
    QCOMPARE(item.m_dbCoolLoad[3], 150.0);
    QCOMPARE(item.m_dbSensibleLoad[20], 150.0);
    QVERIFY(item.m_szHeatLoad.isEmpty());
}

// The hourly profile must hold the rounded figure shown in m_szLoad, not the unrounded one.
// Otherwise the room's sum could differ from the sum of the loads on display.
void ProjectModelTest::freshAirCoolingHoldsRoundedValue()
{
    CProject project;
    CRoom* room = AddFloorNumbered(project, 1)->AddRoom();
    room->m_szDryTemp = "26";
    room->m_szWetTemp = "19.5";
    auto* item = new CParameterNewAir;
    item->m_szFrequencyHourly = "333.3";
    // Has to come before Calculate, as the item reaches the indoor temperatures through its room.
    room->AddItem(item);
    item->Calculate();
    const double load = ParseLeadingNumber(item->m_szLoad);
    QVERIFY(load > 0.0);
    // Formatting the parsed number again gives the same text only if it already was a whole
    // number.
    QCOMPARE(item->m_szLoad, FormatC("%.0f", load));
    for (double hour : item->m_dbCoolLoad)
        QCOMPARE(hour, load);
    QVERIFY(ParseLeadingNumber(item->m_szHeatLoad) > 0.0);
}

void ProjectModelTest::freshAirSensibleCountsAirDensity()
{
    CProject project;
    CRoom* room = AddFloorNumbered(project, 1)->AddRoom();
    room->m_szDryTemp = "26";
    room->m_szWetTemp = "17";
    auto* item = new CParameterNewAir;
    item->m_szFrequencyHourly = "1000";
    room->AddItem(item);

    // Dry summer air: all of its load is sensible.
    project.m_szSummeryDry = "35";
    project.m_szSummeryWet = "20";
    item->Calculate();
    const double sensible = item->GetPeakSensibleLoad();
    const double total = ParseLeadingNumber(item->m_szLoad);
    QVERIFY(sensible > 0.0);
    // The total is rounded to whole watts and may lie up to 0.5 below the exact value, hence the
    // allowance.
    QVERIFY2(sensible <= total + 0.5, qPrintable(FormatC("sensible %.1f total %.1f", sensible, total)));
    // Both come from the same mass of air: without the density the sensible part falls ~15% short.
    QVERIFY2(sensible > 0.9 * total, qPrintable(FormatC("sensible %.1f total %.1f", sensible, total)));
}

// Infiltration and fresh air with the same air volume must give the same loads. The room volume is
// 20 x 3 = 60 m³, so both items move 50 m³/h.
void ProjectModelTest::infiltrationVolume()
{
    CProject project;
    CRoom* room = AddFloorNumbered(project, 1)->AddRoom();
    room->m_szArea = "20";
    room->m_szHeight = "3";
    auto* infiltration = new CParameterAirInflitrated;
    // The same field has two meanings: air changes per hour for infiltration, a flow in m³/h for
    // fresh air.
    infiltration->m_szFrequencyHourly = "0.5";
    infiltration->m_szHourPeople = "4";
    infiltration->m_szInflitratedAirVolumn = "5";
    room->AddItem(infiltration);
    auto* fresh = new CParameterNewAir;
    fresh->m_szFrequencyHourly = "50"; // 0.5 × 60 + 4 × 5
    room->AddItem(fresh);
    infiltration->Calculate();
    fresh->Calculate();
    QCOMPARE(infiltration->m_szLoad, fresh->m_szLoad);
    QCOMPARE(infiltration->m_szHeatLoad, fresh->m_szHeatLoad);
    QCOMPARE(infiltration->m_dbSensibleLoad[5], fresh->m_dbSensibleLoad[5]);
}

namespace {
// How much of an item's hourly cooling load is sensible.
enum SensibleShare { AllOfIt, PeoplesPart, NoneOfIt, AirsOwn };
} // namespace

void ProjectModelTest::sensibleProfileByKind_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QStringList>("inputs");  // in the order of the item's input keys
    QTest::addColumn<int>("share");
    // Heat through surfaces and from machines and lamps carries no moisture.
    QTest::newRow("wall") << int(kItemWall) << QStringList{"12", "1.5", "SOUTH"} << int(AllOfIt);
    QTest::newRow("window") << int(kItemWindow) << QStringList{"4", "3", "WEST", "0.7"} << int(AllOfIt);
    QTest::newRow("ground") << int(kItemGround) << QStringList{"20", "0.5", "3", "10"} << int(AllOfIt);
    QTest::newRow("roof") << int(kItemRoof) << QStringList{"30", "0.8"} << int(AllOfIt);
    QTest::newRow("equipment") << int(kItemEquipment) << QStringList{"3000"} << int(AllOfIt);
    QTest::newRow("lighting") << int(kItemLight) << QStringList{"200"} << int(AllOfIt);
    QTest::newRow("inner wall") << int(kItemInWall) << QStringList{"10.5", "1.5", "3", "4"} << int(AllOfIt);
    QTest::newRow("food") << int(kItemFood) << QStringList{"20", "0.5", "15"} << int(AllOfIt);
    // People give off 70 of their 108 W as sensible heat.
    QTest::newRow("people") << int(kItemBody) << QStringList{"4"} << int(PeoplesPart);
    // Evaporating water only adds moisture.
    QTest::newRow("water") << int(kItemWater) << QStringList{"1", ""} << int(NoneOfIt);
    // Outdoor air: its warming from room to summer temperature, apart from its moisture.
    QTest::newRow("fresh air") << int(kItemNewAir) << QStringList{"300"} << int(AirsOwn);
    QTest::newRow("infiltration") << int(kItemAirInflitrated) << QStringList{"0.5", "", ""} << int(AirsOwn);
}

// Fills an item of each kind through its input list, calculates it through the room and checks
// every hour's sensible part against the share named in the row.
void ProjectModelTest::sensibleProfileByKind()
{
    QFETCH(int, style);
    QFETCH(QStringList, inputs);
    QFETCH(int, share);
    CProject project;
    project.m_nLoadCalculation = 0;
    CRoom* room = AddFloorNumbered(project, 1)->AddRoom();
    room->m_szArea = "20";
    room->m_szHeight = "3";
    room->m_szDryTemp = "26";
    room->m_szWetTemp = "19";
    project.m_szSummeryDry = "34";
    project.m_szSummeryWet = "24";
    CParameterBase* item = CreateLoadItem(style);
    const LoadItemInputList keys = LoadItemInputs(*item);
    // Guards the loop below, which indexes inputs by the position in keys. A kind that gains or
    // loses an input fails here until its row is adapted.
    QCOMPARE(keys.size(), inputs.size());
    for (qsizetype i = 0; i < keys.size(); ++i)
        *keys[i].text = inputs[i];
    room->AddItem(item);
    // Goes through the room rather than the item, so that the room's own sensible total is
    // refreshed for the last check.
    room->Calculate();
    // Without a real load the comparisons below would pass on zeros alone.
    QVERIFY(item->GetPeakLoad() > 0);
    // Watts per kelvin before the air density is counted. Fresh air: 0.28 x 300 = 84;
    // infiltration: 0.28 x 0.5 x 60 m³ = 8.4. For other kinds the value is not used.
    const double airs = 0.28 * ParseLeadingNumber(inputs[0]) * (style == kItemAirInflitrated ? 60 : 1);
    for (int h = 0; h < kHoursPerDay; ++h) {
        const double cooling = item->m_dbCoolLoad[h];
        const double sensible = item->m_dbSensibleLoad[h];
        switch (share) {
        case AllOfIt: QCOMPARE(sensible, cooling); break;
        // The tolerance grows with the load, as the two sides may round differently in the last
        // digits.
        case PeoplesPart: QVERIFY(qAbs(sensible - cooling * 70.0 / 108.0) < 1e-9 * (1 + qAbs(cooling))); break;
        case NoneOfIt: QCOMPARE(sensible, 0.0); break;
        case AirsOwn:
            // 0.28 x m³/h x density x 8 K: some of the air's load, never all of it.
            QVERIFY2(sensible > airs * 1.0 * 8 && sensible < airs * 1.3 * 8 && sensible < cooling,
                     qPrintable(FormatC("hour %d: sensible %.1f of %.1f", h, sensible, cooling)));
            break;
        }
    }
    // The room adds its items' sensible profiles as it adds their cooling profiles.
    QCOMPARE(room->m_szSensibleLoad, item->FormatSensibleLoad());
}

// Copies a floor with two rooms onto one that already has a room. Inputs are taken over;
// calculated loads are not, and rooms and items must point to their new owners.
void ProjectModelTest::copyFloorRenumbersAndDuplicatesItems()
{
    CProject project;
    CFloor* source = AddFloorNumbered(project, 2);
    CRoom* first = AddRoomNumbered(*source, 2007);
    first->m_szRoomName = "Office";
    first->m_szHeight = "4.5";
    auto* people = new CParameterBody;
    people->m_szBodyCount = "6";
    people->m_dbTime[10] = 40.0;
    // A made-up result: the copy must come out with 0 here, while the schedule value set above it
    // must be carried over.
    people->m_dbCoolLoad[10] = 123.0;
    first->AddItem(people);
    auto* wall = new CParameterWall;
    wall->m_szArea = "12";
    wall->m_szDirection = "WEST";
    first->AddItem(wall);
    AddRoomNumbered(*source, 2009)->m_szRoomName = "Store";

    CFloor* target = AddFloorNumbered(project, 5);
    // This room has to go when the floor is copied, otherwise the target would end up with three.
    target->AddRoom();
    target->CopyFloorFrom(*source);
    QCOMPARE(target->m_RoomList.size(), 2);
    // Numbers are given afresh from the target floor, closing gaps: 2007 and 2009 become 5001 and
    // 5002.
    QCOMPARE(target->m_RoomList[0]->m_szRoomNo, QString("5001"));
    QCOMPARE(target->m_RoomList[1]->m_szRoomNo, QString("5002"));
    const CRoom* copy = target->m_RoomList[0];
    QCOMPARE(copy->m_szRoomName, QString("Office"));
    // The source has 4.5, so the height is not taken over and the copy shows "3.0".
    QCOMPARE(copy->m_szHeight, QString("3.0"));
    QCOMPARE(copy->m_pFloor, target);
    QCOMPARE(copy->Items().size(), 2);
    // The cast relies on the copy keeping the order and the kind of the items: people first, then
    // the wall. The m_nStyle check right after confirms the kind.
    auto* copiedPeople = static_cast<CParameterBody*>(copy->Items()[0]);
    QCOMPARE(copiedPeople->m_nStyle, int(kItemBody));
    QCOMPARE(copiedPeople->m_szBodyCount, QString("6"));
    QCOMPARE(copiedPeople->m_dbTime[10], 40.0);
    QCOMPARE(copiedPeople->m_dbCoolLoad[10], 0.0);
    QCOMPARE(copiedPeople->m_pRoom, copy);
    QCOMPARE(static_cast<CParameterWall*>(copy->Items()[1])->m_szDirection, QString("WEST"));
}

// A schedule is written as 24 values with two decimals, each followed by a comma. 4.125 is exact
// in binary and the tie goes to the even digit, so it becomes 4.12. Text can therefore lose
// digits, and the way back is checked on 8.25.
void ProjectModelTest::scheduleText()
{
    double hours[kHoursPerDay];
    for (int h = 0; h < kHoursPerDay; ++h)
        hours[h] = h * 4.125;
    const QString text = ScheduleToText(hours);
    QVERIFY(text.startsWith("0.00,4.12,8.25,"));
    QVERIFY(text.endsWith(','));
    double back[kHoursPerDay];
    QVERIFY(ScheduleFromText(text, back));
    QCOMPARE(back[2], 8.25);
    // Empty fields between commas are skipped rather than counted as values.
    QVERIFY(ScheduleFromText(",," + text + ",", back));
    // Exactly 24 values are accepted: this text has 25, and the next one, cut after field 22, has
    // 23.
    QVERIFY(!ScheduleFromText(text + "5,", back));
    QVERIFY(!ScheduleFromText(text.section(',', 0, 22), back));
}

void ProjectModelTest::addAndSortFloors()
{
    CProject project;
    AddFloorNumbered(project, 1)->m_szName = "Floor1";
    AddFloorNumbered(project, 3)->m_szName = "Floor3";
    // AddFloor takes the lowest free number, as AddRoom does: with 1 and 3 present it gives 2,
    // then 4. The floors above are renamed to match the names it makes.
    CFloor* second = AddFloor();
    QCOMPARE(second->m_nFloorNo, 2);
    QCOMPARE(second->m_szName, QString("Floor2"));
    QCOMPARE(AddFloor()->m_nFloorNo, 4);
    QCOMPARE(FloorNameExists(3), 1);
    QCOMPARE(FloorNameExists(5), 0);

    // Constructed while the first project still lives. SortFloors must work on this newer one.
    CProject other;
    for (int number : {3, 1, 2})
        AddFloorNumbered(other, number);
    SortFloors();
    QCOMPARE(other.m_arFloor[0]->m_nFloorNo, 1);
    QCOMPARE(other.m_arFloor[1]->m_nFloorNo, 2);
    QCOMPARE(other.m_arFloor[2]->m_nFloorNo, 3);
}

void ProjectModelTest::deleteFloorTakesRowsAlong()
{
    CProject project;
    CFloor* floor = AddFloorNumbered(project, 1);
    CRoom* room = floor->AddRoom();
    CRoom* kept = AddFloorNumbered(project, 2)->AddRoom();
    // Rows point to their room, so when the floor goes its two rows must leave the project's list
    // as well; the row of the other floor stays.
    project.SetRoomRowCount(room, 2);
    project.SetRoomRowCount(kept, 1);
    QCOMPARE(project.m_RowList.size(), 3);
    DeleteFloor("F1");
    QCOMPARE(project.m_arFloor.size(), 1);
    QCOMPARE(project.m_RowList.size(), 1);
    QCOMPARE(project.m_RowList[0]->m_pRoom, kept);
    QVERIFY(!FindFloor("F1"));
}

void ProjectModelTest::roomNumberOverProject()
{
    CProject project;
    CFloor* first = AddFloorNumbered(project, 1);
    for (int i = 0; i < 3; ++i)
        first->AddRoom();
    CRoom* room = AddFloorNumbered(project, 2)->AddRoom();
    // A position counted from 1 over all floors: three rooms on the first floor come before this
    // one. 0 means that the room is not in the project.
    QCOMPARE(GetRoomNumber(room), 4);
    QCOMPARE(GetRoomNumber(first->m_RoomList[0]), 1);
    CRoom stray;
    QCOMPARE(GetRoomNumber(&stray), 0);
    QCOMPARE(FindRoomInProject("F2", "2001"), room);
    // Floor and room must both match: 2001 exists, but on F2.
    QVERIFY(!FindRoomInProject("F1", "2001"));
}

void ProjectModelTest::sortRowList()
{
    CProject project;
    CFloor* one = AddFloorNumbered(project, 1);
    CRoom* r1001 = one->AddRoom();
    CRoom* r1002 = one->AddRoom();
    CRoom* r2001 = AddFloorNumbered(project, 2)->AddRoom();
    for (CRoom* room : {r1002, r2001, r1001, r1001}) {
        // CreateRowForRoom does not put the row into the project's list, so the test does. Both
        // rows of 1001 are made with the same 1; the row numbers 1 and 2 checked below come from
        // the sort.
        auto* row = project.CreateRowForRoom(room, 1);
        project.m_RowList.append(row);
    }
    CRowData* firstOf1001 = project.m_RowList[2];
    project.SortRowList();
    QCOMPARE(RoomNumbersOfRows(project), QStringList({"1001", "1001", "1002", "2001"}));
    // The two rows of 1001 compare equal, so this holds only if the sort is stable.
    QCOMPARE(project.m_RowList[0], firstOf1001);
    QCOMPARE(project.m_RowList[0]->m_nRowNo, 1);
    QCOMPARE(project.m_RowList[1]->m_nRowNo, 2);
    // m_szNoofIU is the number of rows of the row's room, repeated in each of them; it is not a
    // running number.
    QCOMPARE(project.m_RowList[0]->m_szNoofIU, QString("2"));
    QCOMPARE(project.m_RowList[1]->m_szNoofIU, QString("2"));
    QCOMPARE(project.m_RowList[2]->m_szNoofIU, QString("1"));
    QCOMPARE(r1001->m_RowList.size(), 2);
    // Row indices count from 0, unlike GetRoomNumber, which counts from 1.
    QCOMPARE(GetRowIndex(project.m_RowList[3]), 3);
    QCOMPARE(FindRowOfRoom(r2001), project.m_RowList[3]);
}

void ProjectModelTest::addedRowsKeepListInOrder_data()
{
    // Each step sets one room's row count: room index (0 = 1001, 1 = 1002, 2 = 2001) and count.
    QTest::addColumn<RowCountSteps>("steps");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("second room after a room of two")
        << RowCountSteps{{0, 2}, {1, 1}} << QStringList{"1001/1", "1001/2", "1002/1"};
    QTest::newRow("earlier room added later")
        << RowCountSteps{{2, 1}, {1, 2}, {0, 1}}
        << QStringList{"1001/1", "1002/1", "1002/2", "2001/1"};
    QTest::newRow("room grown after others")
        << RowCountSteps{{0, 1}, {1, 1}, {2, 1}, {0, 3}}
        << QStringList{"1001/1", "1001/2", "1001/3", "1002/1", "2001/1"};
}

// Applies the steps through SetRoomRowCount alone. No SortRowList follows, so that method has to
// insert rows in the right place and renew the row numbers and counts itself.
void ProjectModelTest::addedRowsKeepListInOrder()
{
    QFETCH(RowCountSteps, steps);
    QFETCH(QStringList, rows);
    CProject project;
    CFloor* one = AddFloorNumbered(project, 1);
    // A braced list is evaluated from left to right, so the rooms surely get 1001, 1002 and 2001,
    // in the order the steps refer to.
    const QList<CRoom*> rooms{one->AddRoom(), one->AddRoom(), AddFloorNumbered(project, 2)->AddRoom()};
    for (const auto& [room, count] : steps)
        project.SetRoomRowCount(rooms[room], count);
    QStringList got;
    for (const CRowData* row : project.m_RowList) {
        got << row->m_pRoom->m_szRoomNo + '/' + QString::number(row->m_nRowNo);
        QCOMPARE(row->m_szNoofIU, QString::number(project.CountRoomRows(row->m_pRoom)));
    }
    QCOMPARE(got, rows);
}

void ProjectModelTest::sortKeepsRowsWithoutRoomInTheirOrder()
{
    // Units drawn without a room all order alike; a room's row placed after them comes first and
    // they keep their order among themselves.
    CProject project;
    CRoom* room = AddFloorNumbered(project, 1)->AddRoom();
    auto* drawnFirst = new CRowData;
    auto* drawnSecond = new CRowData;
    // The list is set directly, with the room's row last, so the sort has to move it past two rows
    // whose m_pRoom is null.
    project.m_RowList = {drawnFirst, drawnSecond, project.CreateRowForRoom(room, 1)};
    project.SortRowList();
    QCOMPARE(project.m_RowList[0]->m_pRoom, room);
    QCOMPARE(project.m_RowList[1], drawnFirst);
    QCOMPARE(project.m_RowList[2], drawnSecond);
}

void ProjectModelTest::rowsMadeForRoomCarryNumberText()
{
    CProject project;
    CFloor* floor = AddFloorNumbered(project, 1);
    CRoom* room = floor->AddRoom();
    room->m_szRoomName = "Meeting";
    room->m_szLoad = "4567";
    room->m_szHeatLoad = "3210";
    project.SetRoomRowCount(room, 2);
    QCOMPARE(project.m_RowList.size(), 2);
    for (const CRowData* row : project.m_RowList) {
        // The row's room name holds the number text, not "Meeting", because FindRoomInProject
        // looks the room up by it, as the last check does.
        QCOMPARE(row->m_szRoomName, QString("1001"));
        QCOMPARE(row->m_szFloorName, QString("F1"));
        // 4567 W shown in kW with one decimal. Both rows carry the whole room load at this point;
        // it is shared out only when CheckAgainstLoad runs.
        QCOMPARE(row->m_szCoolLoad, QString("4.6"));
        QCOMPARE(row->m_szHeatLoad, QString("3.2"));
        QCOMPARE(row->m_szNoofIU, QString("2"));
        QCOMPARE(row->m_Unit.m_pRoom, room);
    }
    QCOMPARE(FindRoomInProject(project.m_RowList[0]->m_szFloorName, project.m_RowList[0]->m_szRoomName), room);
}

void ProjectModelTest::lowerRowCount()
{
    CProject project;
    CRoom* room = AddFloorNumbered(project, 1)->AddRoom();
    project.SetRoomRowCount(room, 3);
    QCOMPARE(project.CountRoomRows(room), 3);
    // The marked row is the first one. Dropping just the last row would leave "A" in place and
    // fail the check after the second call.
    project.m_RowList[0]->m_szSystemName = "A";

    ScriptedMessageSink sink;
    // The first answer refuses: all three rows and their data must stay as they were.
    sink.okAnswers.enqueue(false);
    project.SetRoomRowCount(room, 2);
    QCOMPARE(sink.questions, QStringList({"The equipment of this room will be deleted,Confirm?"}));
    QCOMPARE(project.CountRoomRows(room), 3);
    QVERIFY(FindRowBySystemName("A"));

    sink.okAnswers.enqueue(true);
    project.SetRoomRowCount(room, 2);
    QCOMPARE(project.CountRoomRows(room), 2);
    QVERIFY(!FindRowBySystemName("A"));
    QCOMPARE(room->m_RowList.size(), 2);
    QCOMPARE(room->m_RowList[1]->m_nRowNo, 2);
}

void ProjectModelTest::rowCountZeroLeavesOneRow()
{
    CProject project;
    CRoom* room = AddFloorNumbered(project, 1)->AddRoom();
    project.SetRoomRowCount(room, 2);
    ScriptedMessageSink sink;
    sink.okAnswers.enqueue(true);
    // Zero is treated as one: the two rows come down to a single row, whose count text follows.
    project.SetRoomRowCount(room, 0);
    QCOMPARE(project.CountRoomRows(room), 1);
    QCOMPARE(project.m_RowList[0]->m_szNoofIU, QString("1"));
}

// The capacity in kW must lie strictly between 0.5 and 1.5 times the load: 2.8 / 5.6 = 0.5 fails,
// 2.8 / 5.59 = 0.501 passes, 3.0 / 2.0 = 1.5 fails. A load of zero fails too. The row's load is
// refreshed even when the check fails.
void ProjectModelTest::rowLoadCheck_data()
{
    QTest::addColumn<QString>("capacity");
    QTest::addColumn<QString>("load");
    QTest::addColumn<int>("fails");
    QTest::addColumn<QString>("rowLoad");
    QTest::newRow("half the load") << "2.8" << "5600" << 1 << "5.60";
    QTest::newRow("just above half") << "2.8" << "5590" << 0 << "5.59";
    QTest::newRow("one and a half") << "3.0" << "2000" << 1 << "2.00";
    QTest::newRow("no load") << "3.0" << "0" << 1 << "0.00";
}

void ProjectModelTest::rowLoadCheck()
{
    QFETCH(QString, capacity);
    QFETCH(QString, load);
    QFETCH(int, fails);
    QFETCH(QString, rowLoad);
    CProject project;
    CRoom* room = AddFloorNumbered(project, 1)->AddRoom();
    room->m_bLoadCalculate = 0;
    room->m_szLoad = load;
    project.SetRoomRowCount(room, 1);
    project.SortRowList();
    CRowData* row = project.m_RowList[0];
    // The texts for the unit come first: a row without its series fails before the loads are
    // compared, which would hide what this test is after.
    row->m_Unit.m_szModel = "M";
    row->m_Unit.m_szContents = "C";
    row->m_Unit.m_szProductName = "P";
    row->m_Unit.m_szCapacityCoolLoad = capacity;
    QCOMPARE(row->CheckAgainstLoad(), fails);
    QCOMPARE(row->m_szCoolLoad, rowLoad);
    // The two results have opposite senses: CheckAgainstLoad gives 1 for a failing row,
    // CheckAllRowsAgainstLoad gives 1 when all rows pass.
    QCOMPARE(CheckAllRowsAgainstLoad(), fails ? 0 : 1);
}

void ProjectModelTest::rowLoadCheckSharesLoadsOverRows()
{
    CProject project;
    project.m_nLoadCalculation = 0;
    CRoom* room = AddFloorNumbered(project, 1)->AddRoom();
    room->AddItem(new FixedProfileItem(14, 4000.0, 0.0));
    project.SetRoomRowCount(room, 2);
    project.SortRowList();
    const char* const capacities[] = {"2.2", "3.6"};
    // Both capacities must be in place before the first check, since a row's share depends on the
    // room's sum.
    for (int i = 0; i < 2; ++i) {
        CUnit& unit = project.m_RowList[i]->m_Unit;
        unit.m_szModel = "M";
        unit.m_szContents = "C";
        unit.m_szProductName = "P";
        unit.m_szCapacityCoolLoad = capacities[i];
    }
    QCOMPARE(project.m_RowList[0]->CheckAgainstLoad(), 0);
    QCOMPARE(project.m_RowList[1]->CheckAgainstLoad(), 0);
    // The 4 kW are shared by capacity, out of 2.2 + 3.6 = 5.8: 4 x 2.2 / 5.8 = 1.52 and 4 x 3.6 /
    // 5.8 = 2.48. The test never calls Calculate itself, yet the item's profile is filled by then.
    QCOMPARE(project.m_RowList[0]->m_szCoolLoad, QString("1.52"));
    QCOMPARE(project.m_RowList[1]->m_szCoolLoad, QString("2.48"));

    // A row missing its series fails before anything is refreshed.
    project.m_RowList[1]->m_Unit.m_szContents.clear();
    project.m_RowList[1]->m_szCoolLoad = "old";
    QCOMPARE(project.m_RowList[1]->CheckAgainstLoad(), 1);
    QCOMPARE(project.m_RowList[1]->m_szCoolLoad, QString("old"));
}

// With a capacity sum of zero there is nothing to weigh by, and dividing by it must be avoided.
// Each of the two rows gets half: 4 / 2 cooling, 3 / 2 sensible and 5 / 2 heating. The check still
// fails, as no capacity covers the load.
void ProjectModelTest::rowLoadCheckWithoutCapacitySharesEqually()
{
    CProject project;
    project.m_nLoadCalculation = 0;
    CRoom* room = AddFloorNumbered(project, 1)->AddRoom();
    // An item of fixed profiles: the base calculates nothing.
    auto* item = new CParameterBase;
    std::fill(std::begin(item->m_dbCoolLoad), std::end(item->m_dbCoolLoad), 4000.0);
    std::fill(std::begin(item->m_dbSensibleLoad), std::end(item->m_dbSensibleLoad), 3000.0);
    item->m_szHeatLoad = "5000";
    room->AddItem(item);
    project.SetRoomRowCount(room, 2);
    project.SortRowList();
    for (CRowData* row : std::as_const(project.m_RowList)) {
        row->m_Unit.m_szModel = "M";
        row->m_Unit.m_szContents = "C";
        row->m_Unit.m_szProductName = "P";
        row->m_Unit.m_szCapacityCoolLoad = "0";
    }
    for (CRowData* row : std::as_const(project.m_RowList)) {
        QCOMPARE(row->CheckAgainstLoad(), 1);
        QCOMPARE(row->m_szCoolLoad, QString("2.00"));
        QCOMPARE(row->m_szSCoolLoad, QString("1.50"));
        QCOMPARE(row->m_szHeatLoad, QString("2.50"));
    }
}

void ProjectModelTest::rowWithoutModel()
{
    CProject project;
    QCOMPARE(FindRowWithoutModel(), -1);
    CRoom* room = AddFloorNumbered(project, 1)->AddRoom();
    project.SetRoomRowCount(room, 2);
    for (CRowData* row : std::as_const(project.m_RowList)) {
        row->m_Unit.m_szModel = "M";
        row->m_Unit.m_nStyle = 2;
    }
    QCOMPARE(FindRowWithoutModel(), -1);
    // A style of -1 marks the row as having no model although its model text is filled. The result
    // is the row's index from 0, and -1 when no such row exists, also for an empty list.
    project.m_RowList[1]->m_Unit.m_nStyle = -1;
    QCOMPARE(FindRowWithoutModel(), 1);
}

void ProjectModelTest::roomCapacitiesAndRowNumber()
{
    CProject project;
    CRoom* room = AddFloorNumbered(project, 1)->AddRoom();
    QCOMPARE(room->GetCoolCapacity(), 0.0);
    project.SetRoomRowCount(room, 2);
    project.SortRowList();
    project.m_RowList[0]->m_Unit.m_szCapacityCoolLoad = "2.2";
    project.m_RowList[1]->m_Unit.m_szCapacityCoolLoad = "3.6";
    // Only the leading number counts, so "4kW" adds 4. The first row's heating capacity was not
    // set and adds nothing.
    project.m_RowList[1]->m_Unit.m_szCapacityHeatLoad = "4kW";
    QCOMPARE(room->GetCoolCapacity(), 5.8);
    QCOMPARE(room->GetHeatCapacity(), 4.0);
    // The unit is found by its address, not by its contents. One that belongs to no row of the
    // room gives 1, so this result does not prove membership.
    QCOMPARE(room->GetRowNumber(&project.m_RowList[1]->m_Unit), 2);
    CUnit elsewhere;
    QCOMPARE(room->GetRowNumber(&elsewhere), 1);
}

void ProjectModelTest::removeItem()
{
    CProject project;
    CRoom* room = AddFloorNumbered(project, 1)->AddRoom();
    auto* item = new CParameterLight;
    room->AddItem(item);
    QCOMPARE(item->m_pRoom, room);
    // An item the room does not hold must be left alone: this one lives on the stack and must not
    // be deleted.
    CParameterLight stranger;
    room->RemoveItem(&stranger);
    QCOMPARE(room->Items().size(), 1);
    room->RemoveItem(item);
    QVERIFY(room->Items().isEmpty());
}

void ProjectModelTest::copyRow()
{
    CProject project;
    CRoom* room = AddFloorNumbered(project, 1)->AddRoom();
    CRowData source;
    source.m_pRoom = room;
    source.m_szSystemName = "S1";
    source.m_szRH = "60";
    source.m_nRowNo = 3;
    source.m_Unit.m_szModel = "IU-28";
    source.m_Unit.m_szGasDiameter = "12.7";
    source.m_Unit.m_nFanSpeed = 2;
    source.m_Unit.m_pRoom = room;
    CRowData copy;
    copy.CopyFrom(source);
    // The row's own link to its room is not copied, while the link inside its unit is. A caller
    // has to set the row's room itself.
    QVERIFY(!copy.m_pRoom);
    QCOMPARE(copy.m_szSystemName, QString("S1"));
    QCOMPARE(copy.m_szRH, QString("60"));
    QCOMPARE(copy.m_nRowNo, 3);
    QCOMPARE(copy.m_Unit.m_szModel, QString("IU-28"));
    QCOMPARE(copy.m_Unit.m_szGasDiameter, QString("12.7"));
    QCOMPARE(copy.m_Unit.m_pRoom, room);
    // The fan speed is not carried over: the source has 2, the copy keeps 0.
    QCOMPARE(copy.m_Unit.m_nFanSpeed, 0);
}

void ProjectModelTest::loadUnits_data()
{
    QTest::addColumn<int>("unitIndex");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("typedWatts");
    QTest::addColumn<QString>("suffix");
    QTest::newRow("kW") << 0 << "1.234" << "1234" << " kW";
    QTest::newRow("W") << 1 << "1500.0" << "1500" << " W";
    // 1 kW is 3411.9 Btu/h here, so 4210.28 / 3.4119 gives 1234 W once rounded to two decimals,
    // with trailing zeros dropped.
    QTest::newRow("Btu/h") << 2 << "4210.28" << "1234" << " Btu/h";
    // 1061.05 / 0.85985 is about 1233.994, so the two decimals stay visible as 1233.99.
    QTest::newRow("kcal/h") << 3 << "1061.05" << "1233.99" << " Kcal/h";
    // An index outside 0 to 3 gives "0" and an empty suffix instead of falling back to a known
    // unit.
    QTest::newRow("unknown") << 5 << "1234" << "0" << "";
    QTest::newRow("negative") << -1 << "1234" << "0" << "";
    QTest::newRow("text") << 1 << "abc" << "0" << " W";
}

void ProjectModelTest::loadUnits()
{
    QFETCH(int, unitIndex);
    QFETCH(QString, typed);
    QFETCH(QString, typedWatts);
    QFETCH(QString, suffix);
    CProject project;
    project.m_nUnitIndex = unitIndex;
    const int unit = DisplayUnitOf(&project);
    QCOMPARE(LoadFromDisplayUnit(typed, unit), typedWatts);
    QCOMPARE(GetLoadUnitSuffix(unit), suffix);
    QCOMPARE(DisplayUnitOf(nullptr), 0);  // kW without a project
}

void ProjectModelTest::capacityUnits_data()
{
    QTest::addColumn<int>("unitIndex");
    QTest::addColumn<QString>("kilowatts");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("typedKilowatts");
    QTest::newRow("kW") << 0 << "2.8" << "2.8" << "2.8" << "2.8";
    QTest::newRow("W") << 1 << "2.5" << "2500" << "2500" << "2.5";
    // Shown values are rounded to hundreds, 3411.9 to 3400, but typed ones are taken as they are.
    // Typing the shown 3400 would therefore not give exactly 1 kW back.
    QTest::newRow("Btu/h in hundreds") << 2 << "1" << "3400" << "3411.9" << "1";
    // 2 x 859.85 = 1719.7 on display, and 859.85 typed is 1 kW.
    QTest::newRow("kcal/h") << 3 << "2" << "1719.7" << "859.85" << "1";
    QTest::newRow("unknown") << 4 << "1" << "0" << "1" << "0";
}

void ProjectModelTest::capacityUnits()
{
    QFETCH(int, unitIndex);
    QFETCH(QString, kilowatts);
    QFETCH(QString, shown);
    QFETCH(QString, typed);
    QFETCH(QString, typedKilowatts);
    CProject project;
    project.m_nUnitIndex = unitIndex;
    QCOMPARE(CapacityToDisplay(kilowatts, DisplayUnitOf(&project)), shown);
    QCOMPARE(CapacityFromDisplay(typed, DisplayUnitOf(&project)), typedKilowatts);
}

// Runs the tests with a QCoreApplication, so model code reached from here must not need a window
// or widget.
QTEST_GUILESS_MAIN(ProjectModelTest)
#include "tst_ProjectModel.moc"
