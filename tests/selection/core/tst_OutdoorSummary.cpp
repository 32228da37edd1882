// What the outdoor-unit page shows of a system: the summary lines in the project's load unit,
// and the lines of its indoor-unit grid.
#include "selection/core/OutdoorSummary.h"

#include "OutdoorSystems.h"
#include "SelectionHome.h"
#include "SelectionRows.h"
#include "model/project/DisplayUnits.h"
#include "model/project/Floor.h"
#include "model/project/Project.h"
#include "model/project/ProjectLookups.h"
#include "model/project/Room.h"
#include "model/project/RowData.h"
#include "model/systems/UnitSystem.h"

#include <QTest>

class OutdoorSummaryTest : public QObject {
    Q_OBJECT
private slots:
    void init() { m_home = std::make_unique<SelectionHome>(); }
    void cleanup() { m_home.reset(); }

    void summaryLines_data()
    {
        QTest::addColumn<int>("unitIndex");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("kW") << 0
                            << QStringList{"LVX-224H", "Total IU cooling capacity: 7.3 kW", "Total IU heating capacity: 8.2 kW",
                                           "Cooling Capacity: 22.4 kW", "Maximum number of indoor units:13",
                                           "Refrigerant:R410A", "Combination Ratio:32.6%",
                                           "Power supply:380-415V 3N~ 50Hz"};
        // 7.3 kW is 24906.87 Btu/h: every capacity is shown in whole hundreds.
        QTest::newRow("Btu/h") << 2
                               << QStringList{"LVX-224H", "Total IU cooling capacity: 24900 Btu/h",
                                              "Total IU heating capacity: 28000 Btu/h",
                                              "Cooling Capacity: 76400 Btu/h", "Maximum number of indoor units:13",
                                              "Refrigerant:R410A", "Combination Ratio:32.6%",
                                              "Power supply:380-415V 3N~ 50Hz"};
        QTest::newRow("W") << 1
                           << QStringList{"LVX-224H", "Total IU cooling capacity: 7300 W", "Total IU heating capacity: 8200 W",
                                          "Cooling Capacity: 22400 W", "Maximum number of indoor units:13",
                                          "Refrigerant:R410A", "Combination Ratio:32.6%",
                                          "Power supply:380-415V 3N~ 50Hz"};
    }
    void summaryLines()
    {
        QFETCH(int, unitIndex);
        QFETCH(QStringList, lines);
        CProject project;
        project.m_nUnitIndex = unitIndex;
        CUnitSystem* system = AddSystem(project, "A");
        AddSystemRow(project, *system, "2.8", "3.2");
        AddSystemRow(project, *system, "4.5", "5.0");
        SetVxModel(*system, "LVX-224H");
        system->m_OutUnit.m_nMaxInUnitCount = -1;
        QCOMPARE(OutdoorSummaryLines(*system, DisplayUnitOf(&project)), lines);
        // The largest number of units is read again from the catalogue.
        QCOMPARE(system->m_OutUnit.m_nMaxInUnitCount, 13);
    }

    void summaryCaptionsSayWhatIsSummed_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("captions");
        // The second and third lines sum the indoor units' capacities, not the rooms' loads.
        QTest::newRow("English") << "English"
                                 << QStringList{"Total IU cooling capacity: 7.3 kW",
                                                "Total IU heating capacity: 8.2 kW", "Cooling Capacity: 22.4 kW"};
        QTest::newRow("Russian") << "Russian"
                                 << QStringList{"Сумма холодопроизв. внутр. блоков: 7.3 кВт",
                                                "Сумма теплопроизв. внутр. блоков: 8.2 кВт", "Охлаждение: 22.4 кВт"};
    }
    void summaryCaptionsSayWhatIsSummed()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, captions);
        m_home.reset();  // one catalogue home at a time: the old one's end clears the language
        m_home = std::make_unique<SelectionHome>(language);
        CProject project;
        CUnitSystem* system = AddSystem(project, "A");
        AddSystemRow(project, *system, "2.8", "3.2");
        AddSystemRow(project, *system, "4.5", "5.0");
        SetVxModel(*system, "LVX-224H");
        QCOMPARE(OutdoorSummaryLines(*system, DisplayUnitOf(&project)).mid(1, 3), captions);
    }

    void summaryWithoutOutdoorUnit()
    {
        CProject project;
        CUnitSystem* system = AddSystem(project, "A");
        AddSystemRow(project, *system, "2.8");
        const QStringList lines = OutdoorSummaryLines(*system, DisplayUnitOf(&project));
        QCOMPARE(lines.size(), 8);
        QCOMPARE(lines[0], QString());
        QCOMPARE(lines[3], QString("Cooling Capacity: 0 kW"));
        QCOMPARE(lines[6], QString("Combination Ratio:0.0%"));
    }

    void gridLines_data()
    {
        QTest::addColumn<int>("unitIndex");
        QTest::addColumn<QStringList>("first");
        QTest::addColumn<QStringList>("third");
        // Every row of a room carries the room's loads.
        QTest::newRow("kW") << 0 << QStringList{"", "1001", "Floor1", "", "2.5", "3", "", "LVSD-028", "2.8", "3.2"}
                            << QStringList{"", "1002-2", "Floor1", "", "6", "7", "", "LVSD-022", "2.2", "2.5"};
        QTest::newRow("Btu/h") << 2
                               << QStringList{"", "1001", "Floor1", "", "8500", "10200", "", "LVSD-028", "9600", "10900"}
                               << QStringList{"", "1002-2", "Floor1", "", "20500", "23900", "", "LVSD-022", "7500", "8500"};
    }
    void gridLines()
    {
        QFETCH(int, unitIndex);
        QFETCH(QStringList, first);
        QFETCH(QStringList, third);
        CProject project;
        CFloor* floor = AddFloor();
        project.SetRoomRowCount(AddTypedRoom(*floor, "2500", "3000"), 1);
        project.SetRoomRowCount(AddTypedRoom(*floor, "6000", "7000"), 3);
        project.SortRowList();
        ChooseSlimDuct(*project.m_RowList[0], "LVSD-028");
        ChooseSlimDuct(*project.m_RowList[2], "LVSD-022");
        CUnitSystem* system = AddSystem(project, "A");
        system->m_RowList = {project.m_RowList[0], project.m_RowList[1], project.m_RowList[2]};
        project.m_nUnitIndex = unitIndex;

        const QList<COutdoorGridLine> lines = OutdoorGridLines(*system, DisplayUnitOf(&project));
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[0].m_arTexts, first);
        QCOMPARE(lines[2].m_arTexts, third);
        QVERIFY2(lines[0].m_szPicture.endsWith("/bmp/iu_slim_duct.bmp"), qPrintable(lines[0].m_szPicture));
        // The second row has no type yet: no picture.
        QCOMPARE(lines[1].m_szPicture, QString());
    }

private:
    std::unique_ptr<SelectionHome> m_home;
};

QTEST_MAIN(OutdoorSummaryTest)
#include "tst_OutdoorSummary.moc"
