// The indoor-unit rows' checks against their rooms' loads, as the selection step runs them: a row
// without a full unit choice, rooms whose units have no capacity, one calculation per room, a
// room's figures under either load method, and rows whose unit is drawn in a piping network; a
// row's unit choice copied onto another row.
#include "SystemTestBuilders.h"
#include "platform/NumberText.h"
#include "model/project/Floor.h"
#include "model/project/ProjectLookups.h"
#include "model/project/Room.h"
#include "model/project/RowData.h"

#include <QTest>

namespace {
// An item with a flat cooling profile that counts how often it is calculated.
class CountingItem : public CParameterBase {
public:
    explicit CountingItem(double cool) : m_cool(cool) {}
    void Calculate() override
    {
        // Counted on each call, so a test can tell one calculation per room from one per row.
        ++calculations;
        // The same value in every hour makes the room's cooling load equal m_cool whichever hour
        // it is taken from.
        for (int h = 0; h < kHoursPerDay; ++h)
            m_dbCoolLoad[h] = m_cool;
        m_szHeatLoad = QStringLiteral("1000");
    }
    double m_cool;
    int calculations = 0;
};

// An item of flat profiles: 5000 W cooling, 4000 W of it sensible, 1000 W heating.
class SensibleItem : public CParameterBase {
public:
    void Calculate() override
    {
        for (int h = 0; h < kHoursPerDay; ++h) {
            m_dbCoolLoad[h] = 5000.0;
            // Kept different from the cooling load, so that a mix-up of the two figures would show
            // in a row.
            m_dbSensibleLoad[h] = 4000.0;
        }
        m_szHeatLoad = QStringLiteral("1000");
    }
};

QStringList RowLoads(const CRowData& row)
{
    // The order is cooling, sensible, heating; the expected lists in the tests follow it.
    return {row.m_szCoolLoad, row.m_szSCoolLoad, row.m_szHeatLoad};
}

void ChooseUnit(CRowData& row, const QString& capacity)
{
    // Model, series and type are the three texts a row needs to count as having a unit chosen. The
    // capacity is in kW, while room loads are in W.
    row.m_Unit.m_szModel = QStringLiteral("M-") + capacity;
    row.m_Unit.m_szContents = QStringLiteral("LUMRA VX");
    row.m_Unit.m_szProductName = QStringLiteral("Slim Duct");
    row.m_Unit.m_szCapacityCoolLoad = capacity;
}

QStringList CoolLoads(const CProject& project)
{
    QStringList loads;
    for (const CRowData* row : project.m_RowList)
        loads << row->m_szCoolLoad;
    return loads;
}
} // namespace

class RowChecksTest : public QObject {
    Q_OBJECT
private slots:
    void missingChoiceFailsKeepingLoads_data()
    {
        QTest::addColumn<QString>("field");
        QTest::newRow("model") << "model";
        QTest::newRow("series") << "series";
        QTest::newRow("type") << "type";
        QTest::newRow("room") << "room";
    }

    void missingChoiceFailsKeepingLoads()
    {
        QFETCH(QString, field);
        CProject project;
        // The first two figures are the room's cooling and heating loads in W.
        CRoom* room = AddTypedRoom(*AddFloor(), "2500", "3000", "1000");
        project.SetRoomRowCount(room, 1);
        CRowData* row = project.m_RowList[0];
        ChooseUnit(*row, "2.8");
        // The marker text could not come from a calculation, so finding it afterwards proves that
        // the check wrote no loads.
        row->m_szCoolLoad = row->m_szHeatLoad = row->m_szSCoolLoad = QStringLiteral("old");
        if (field == "model")
            row->m_Unit.m_szModel.clear();
        else if (field == "series")
            row->m_Unit.m_szContents.clear();
        else if (field == "type")
            row->m_Unit.m_szProductName.clear();
        else
            row->m_pRoom = nullptr;
        // Had the check gone on to read the room's load, this figure would have replaced the
        // marker in the row.
        room->m_szLoad = QStringLiteral("9999");

        // The three checks report failure differently: CheckAgainstLoad returns 1 for a failing
        // row, CheckAllRowsAgainstLoad returns 0 when a row fails, and CheckEveryRowAgainstLoad
        // lists one result per row, again with 1 for failure.
        QCOMPARE(row->CheckAgainstLoad(), 1);
        QCOMPARE(CheckAllRowsAgainstLoad(), 0);
        QCOMPARE(CheckEveryRowAgainstLoad(project), QList<int>{1});
        QCOMPARE(QStringList({row->m_szCoolLoad, row->m_szHeatLoad, row->m_szSCoolLoad}),
                 QStringList({"old", "old", "old"}));
    }

    // Units without capacity in a room of several: 0/0 would give "nan" loads.
    void roomWithoutCapacitySharesLoadsEqually_data()
    {
        QTest::addColumn<QStringList>("capacities");
        QTest::addColumn<QStringList>("loads");
        // With no capacities to weigh by, the 3000 W are split by the number of rows: 1.50 kW each
        // for two, 1.00 kW each for three.
        QTest::newRow("both zero") << QStringList{"0", "0"} << QStringList{"1.50", "1.50"};
        // An empty or unreadable capacity counts as zero and must not reach the division either.
        QTest::newRow("no numbers") << QStringList{"", "n/a"} << QStringList{"1.50", "1.50"};
        QTest::newRow("three units") << QStringList{"0", "0", "0"} << QStringList{"1.00", "1.00", "1.00"};
    }

    void roomWithoutCapacitySharesLoadsEqually()
    {
        QFETCH(QStringList, capacities);
        QFETCH(QStringList, loads);
        CProject project;
        CRoom* room = AddTypedRoom(*AddFloor(), "3000", "2400", "1200");
        project.SetRoomRowCount(room, int(capacities.size()));
        project.SortRowList();
        for (int i = 0; i < capacities.size(); ++i)
            ChooseUnit(*project.m_RowList[i], capacities[i]);

        // Sharing the load equally does not make the rows pass: without capacity each of them
        // still fails.
        QCOMPARE(CheckEveryRowAgainstLoad(project), QList<int>(capacities.size(), 1));
        QCOMPARE(CoolLoads(project), loads);
        for (const CRowData* row : std::as_const(project.m_RowList)) {
            QVERIFY(!row->m_szHeatLoad.contains("nan"));
            QVERIFY(!row->m_szSCoolLoad.contains("nan"));
            // The 2400 W of heating are shared the same way: 1.2 kW for two rows or 0.8 kW for
            // three, and either multiplies back to 2.4.
            QCOMPARE(ParseLeadingNumber(row->m_szHeatLoad) * capacities.size(), 2.4);
        }
        QCOMPARE(CheckAllRowsAgainstLoad(), 0);
    }

    // A detailed room is calculated once however many rows it has, and every row is judged by
    // the room's total capacity.
    void everyRowCheckedWithOneCalculationPerRoom()
    {
        CProject project;
        project.m_nLoadCalculation = 0;
        CFloor* floor = AddFloor();
        // The rooms get the items below, but the test keeps its pointers to read the counters
        // after each check.
        auto* hall = new CountingItem(6000.0);
        auto* office = new CountingItem(2000.0);
        CRoom* hallRoom = floor->AddRoom();
        hallRoom->AddItem(hall);
        CRoom* officeRoom = floor->AddRoom();
        officeRoom->AddItem(office);
        project.SetRoomRowCount(hallRoom, 3);
        project.SetRoomRowCount(officeRoom, 1);
        // Sorting settles the order the indices below rely on: rows 0 to 2 belong to the hall and
        // row 3 to the office.
        project.SortRowList();
        const char* const capacities[] = {"2.2", "2.2", "3.6", "3.6"};
        for (int i = 0; i < 4; ++i)
            ChooseUnit(*project.m_RowList[i], capacities[i]);

        // Hall: 8.0 kW of 6 kW passes; office: 3.6 kW of 2 kW fails.
        QCOMPARE(CheckEveryRowAgainstLoad(project), QList<int>({0, 0, 0, 1}));
        QCOMPARE(hall->calculations, 1);
        QCOMPARE(office->calculations, 1);
        // Each row takes the part of the room's load that its unit has of the room's capacity: 6.0
        // * 2.2 / 8.0 = 1.65 and 6.0 * 3.6 / 8.0 = 2.70. The office has one row, which takes the
        // whole 2.00.
        QCOMPARE(CoolLoads(project), QStringList({"1.65", "1.65", "2.70", "2.00"}));

        // The hall passes, so this check reaches the office before it fails. Each item is
        // calculated just once more, even with three rows in the hall.
        QCOMPARE(CheckAllRowsAgainstLoad(), 0);
        QCOMPARE(hall->calculations, 2);
        QCOMPARE(office->calculations, 2);
    }

    void roomFiguresFollowTheMethodInForce_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QStringList>("rowLoads"); // cooling, sensible, heating (kW)
        QTest::newRow("detailed") << 0 << "area" << QStringList{"5.00", "4.00", "1.00"};
        // Area times index gives the load: 20 * 150 = 3000 W cooling and 20 * 100 = 2000 W
        // heating. The estimate has no sensible figure, hence 0.00.
        QTest::newRow("estimate by area") << 1 << "area" << QStringList{"3.00", "0.00", "2.00"};
        QTest::newRow("typed load") << 1 << "typed" << QStringList{"2.50", "0.00", "1.50"};
        // With neither an area nor a typed load, the figures from the items go on being used.
        QTest::newRow("estimate without figures") << 1 << "none" << QStringList{"5.00", "4.00", "1.00"};
    }

    // Every figure of a room comes from the load method in force; the items' sensible load stays
    // in the room (and its file) under the estimate and is used again with the items.
    void roomFiguresFollowTheMethodInForce()
    {
        QFETCH(int, method);
        QFETCH(QString, entry);
        QFETCH(QStringList, rowLoads);
        CProject project;
        project.m_nLoadCalculation = 0;
        CRoom* room = AddFloor()->AddRoom();
        room->AddItem(new SensibleItem);
        // The area and indices are filled in while the detailed method is in force, and the first
        // check below shows that they do not count yet.
        if (entry == "area") {
            room->m_szEstimateArea = QStringLiteral("20");
            room->m_szIndex = QStringLiteral("150");
            room->m_szHeatIndex = QStringLiteral("100");
        }
        project.SetRoomRowCount(room, 1);
        CRowData& row = *project.m_RowList.first();
        ChooseUnit(row, "7.1");
        // This first check also calculates the item and leaves its 4000 W sensible load in the
        // room, which the later steps depend on. The 7.1 kW unit is within the limits for 5 kW.
        QCOMPARE(CheckEveryRowAgainstLoad(project), QList<int>({0}));
        QCOMPARE(RowLoads(row), QStringList({"5.00", "4.00", "1.00"}));

        project.m_nLoadCalculation = method;
        if (entry == "typed") {
            room->m_bLoadCalculate = 0;
            room->m_szLoad = QStringLiteral("2500");
            room->m_szHeatLoad = QStringLiteral("1500");
        }
        // The pass or fail result is left aside here, as only the loads written to the row matter.
        CheckEveryRowAgainstLoad(project);
        QCOMPARE(RowLoads(row), rowLoads);
        QCOMPARE(ReadRoomLoadFigures(*room).sensible * 0.001, ParseLeadingNumber(rowLoads[1]));
        QCOMPARE(room->m_szSensibleLoad, QStringLiteral("4000"));

        // Back under the detailed method the item's figures must return, even where typed loads
        // have overwritten m_szLoad and m_szHeatLoad in between.
        project.m_nLoadCalculation = 0;
        CheckEveryRowAgainstLoad(project);
        QCOMPARE(RowLoads(row), QStringList({"5.00", "4.00", "1.00"}));
    }

    // The first failing row ends the check: the rows after it keep their loads.
    void allRowsCheckStopsAtFirstFailure()
    {
        CProject project;
        CFloor* floor = AddFloor();
        CRoom* first = AddTypedRoom(*floor, "2000", "3000", "1000");
        CRoom* second = AddTypedRoom(*floor, "2500", "3000", "1000");
        project.SetRoomRowCount(first, 1);
        project.SetRoomRowCount(second, 1);
        project.SortRowList();
        // A unit can also fail by being too large: 3.6 kW is 1.8 times the 2.0 kW load. The 2.8 kW
        // unit below is only 1.12 times its load and passes.
        ChooseUnit(*project.m_RowList[0], "3.6");
        ChooseUnit(*project.m_RowList[1], "2.8");
        project.m_RowList[1]->m_szCoolLoad = QStringLiteral("old");
        QCOMPARE(CheckAllRowsAgainstLoad(), 0);
        // The failing row itself has had its load refreshed to 2.00; only the row after it is
        // untouched.
        QCOMPARE(CoolLoads(project), QStringList({"2.00", "old"}));

        // At 2.2 kW for 2.0 kW the first row passes, so the check goes on and replaces the second
        // row's marker.
        ChooseUnit(*project.m_RowList[0], "2.2");
        QCOMPARE(CheckAllRowsAgainstLoad(), 1);
        QCOMPARE(CoolLoads(project), QStringList({"2.00", "2.50"}));
    }

    void rowIsPiped()
    {
        CProject project;
        CRowData* drawn = AddProjectRow(project, "LV4C-028", "2.8");
        CRowData* grouped = AddProjectRow(project, "LV4C-036", "3.6");
        QCOMPARE(RowIsPiped(*drawn), 0);
        auto* system = new CUnitSystem(2);
        project.m_arSystem.append(system);
        // Being in a system's row list is not enough for a row to count as piped; it takes a node
        // in the network.
        system->m_RowList.append(grouped);  // grouped, not drawn
        AddIndoorNode(*system, AddOutdoorNode(*system), 0, drawn);
        QCOMPARE(RowIsPiped(*drawn), 1);
        QCOMPARE(RowIsPiped(*grouped), 0);
        // The copy has the same unit data, but the node was made for the original row. What counts
        // is the row itself, not an equal unit.
        CRowData copy;
        copy.CopyFrom(*drawn);
        QCOMPARE(RowIsPiped(copy), 0);
    }

    void copyUnitChoiceKeepsTheTargetsRoomAndLoads()
    {
        CProject project;
        CFloor* floor = AddFloor();
        CRoom* from = AddTypedRoom(*floor, "2000", "3000", "1000");
        CRoom* to = AddTypedRoom(*floor, "4000", "3000", "1000");
        project.SetRoomRowCount(from, 1);
        // Two rows here against one in the source room make the unit counts differ, so a copied
        // m_szNoofIU would show up as "1".
        project.SetRoomRowCount(to, 2);
        project.SortRowList();
        CRowData& source = *project.m_RowList[0];
        // After sorting, row 0 belongs to the source room and rows 1 and 2 to the target room.
        CRowData& target = *project.m_RowList[2];
        ChooseUnit(source, "2.8");
        source.m_szIUStyle = "iu_slim_duct.bmp";
        source.m_Unit.m_szRefrigerant = "R410A";
        source.m_Unit.m_nStyle = 2;
        source.m_Unit.m_szCapacityHeatLoad = "3.2";
        source.m_Unit.m_szCapacitySCoolLoad = "2.1";
        source.m_Unit.m_nFanSpeed = 1;
        // System name and load differ between source and target, so that copying either by mistake
        // would be noticed.
        source.m_szSystemName = "S1";
        target.m_szSystemName = "S2";
        target.m_szCoolLoad = "2.00";

        target.CopyUnitChoiceFrom(source);
        QCOMPARE(target.m_szIUStyle, QString("iu_slim_duct.bmp"));
        const CUnit& unit = target.m_Unit;
        QCOMPARE(QStringList({unit.m_szModel, unit.m_szContents, unit.m_szProductName, unit.m_szRefrigerant,
                              unit.m_szCapacityCoolLoad, unit.m_szCapacityHeatLoad, unit.m_szCapacitySCoolLoad}),
                 QStringList({"M-2.8", "LUMRA VX", "Slim Duct", "R410A", "2.8", "3.2", "2.1"}));
        QCOMPARE(unit.m_nStyle, 2);
        // The unit has a room pointer of its own beside the row's. Copying the whole unit would
        // bring the source's room along, so both pointers are checked.
        QCOMPARE(unit.m_pRoom, to);
        QCOMPARE(target.m_pRoom, to);
        QCOMPARE(QStringList({target.m_szSystemName, target.m_szCoolLoad, target.m_szNoofIU, target.m_szRoomName}),
                 QStringList({"S2", "2.00", "2", to->m_szRoomNo}));
    }

    // Every removal of rows is counted; adding and sorting are not.
    void rowListGenerationCountsRemovals()
    {
        CProject project;
        CRoom* room = AddTypedRoom(*AddFloor(), "2000", "3000", "1000");
        // Later values are compared with this one, so the test does not depend on where the
        // counter starts.
        const int start = project.RowListGeneration();
        project.SetRoomRowCount(room, 2);
        project.SortRowList();
        QCOMPARE(project.RowListGeneration(), start);
        CRowData* last = project.m_RowList.last();
        // The row is found by the address of its unit and taken out of the project's list only;
        // the object lives on, and the room still lists it.
        RemoveProjectRowOfUnit(&last->m_Unit);
        QCOMPARE(project.RowListGeneration(), start + 1);
        // The room must let go of the row before it is deleted, or its list would keep a dangling
        // pointer.
        room->m_RowList.removeAll(last);
        delete last;
        project.DeleteRow(project.m_RowList[0]);
        QCOMPARE(project.RowListGeneration(), start + 2);
        // A new row gives the clearing below something to remove; adding it leaves the counter
        // alone, so the clearing accounts for the last step.
        project.SetRoomRowCount(room, 1);
        ClearProjectRowList();
        QCOMPARE(project.RowListGeneration(), start + 3);
    }
};

QTEST_GUILESS_MAIN(RowChecksTest)
#include "tst_RowChecks.moc"
