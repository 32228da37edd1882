// The selection grid's lines built from the project: room labels of shared rooms, the room's
// loads and totals in the load unit, capacities, type pictures, marks of failing rows and the runs
// of lines that share a room.
#include "selection/core/SelectionLines.h"

#include "foundation/FileSystemHelpers.h"
#include "model/project/Floor.h"
#include "model/project/Project.h"
#include "model/project/ProjectLookups.h"
#include "model/project/Room.h"
#include "model/project/RowData.h"
#include "SelectionHome.h"
#include "model/SystemTestBuilders.h"

#include <QTest>

namespace {
// Fills the row's unit in place. Series, refrigerant and style are fixed, so tests vary just the
// model and the capacities, which are given as texts in kW. The picture name belongs to the row,
// not to the unit.
void ChooseSlimDuct(CRowData& row, const QString& model, const QString& cool, const QString& heat)
{
    CUnit& unit = row.m_Unit;
    unit.m_szContents = "LUMRA VX";
    unit.m_szProductName = "Slim Duct";
    unit.m_szRefrigerant = "R410A";
    unit.m_nStyle = 2;
    unit.m_szModel = model;
    unit.m_szCapacityCoolLoad = cool;
    unit.m_szCapacityHeatLoad = heat;
    row.m_szIUStyle = "iu_slim_duct.bmp";
}

// Copies the texts into a QStringList so that a whole line is compared at once and a failure names
// the first text that differs.
QStringList TextsOf(const CSelectionLine& line)
{
    return QStringList(line.m_arTexts.begin(), line.m_arTexts.end());
}
} // namespace

class SelectionLinesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { m_home = std::make_unique<SelectionHome>(); }
    void cleanupTestCase() { m_home.reset(); }

    // The same project in both load units. Loads are entered in W and capacities in kW, so each
    // unit converts one of the two: a load of 6000 shows as 6 in kW, a capacity of 4.5 as 4500 in
    // W. The last two texts are the room's totals: 2.8 + 4.5 = 7.3 for cooling and 3.2 + 5.0 = 8.2
    // for heating. "5.0" shows as "5", so numbers are formatted anew and not copied.
    void linesOfRoomsAndRows_data()
    {
        QTest::addColumn<int>("unitIndex");
        QTest::addColumn<QStringList>("first");
        QTest::addColumn<QStringList>("third");
        QTest::newRow("kW") << 0
                            << QStringList{"", "1001", "Floor1", "1", "2.5", "3", "", "LVSD-028", "2.8", "3.2", "2.8", "3.2"}
                            << QStringList{"", "1002-2", "Floor1", "3", "6", "7", "", "LVSD-045", "4.5", "5", "7.3", "8.2"};
        QTest::newRow("W") << 1
                           << QStringList{"", "1001", "Floor1", "1", "2500", "3000", "", "LVSD-028", "2800", "3200", "2800", "3200"}
                           << QStringList{"", "1002-2", "Floor1", "3", "6000", "7000", "", "LVSD-045", "4500", "5000", "7300", "8200"};
    }

    void linesOfRoomsAndRows()
    {
        QFETCH(int, unitIndex);
        CProject project;
        project.m_nUnitIndex = unitIndex;
        CFloor* floor = AddFloor();
        CRoom* single = AddTypedRoom(*floor, "2500", "3000");
        CRoom* shared = AddTypedRoom(*floor, "6000", "7000");
        // Made in the wrong order: the lines follow the sorted rows.
        project.SetRoomRowCount(shared, 3);
        project.SetRoomRowCount(single, 1);
        const QList<CSelectionLine> unsorted = BuildSelectionLines(project);
        QCOMPARE(unsorted.size(), 4);
        // The room added first to the floor leads although its rows were made last. The units
        // below are chosen by row index, so they depend on this order.
        QCOMPARE(project.m_RowList[0]->m_pRoom, single);

        // Row 0 is the single room, rows 1 and 2 belong to the shared one. Row 3 gets no unit on
        // purpose, to give a failing line within a room whose total suffices.
        ChooseSlimDuct(*project.m_RowList[0], "LVSD-028", "2.8", "3.2");
        ChooseSlimDuct(*project.m_RowList[1], "LVSD-028", "2.8", "3.2");
        ChooseSlimDuct(*project.m_RowList[2], "LVSD-045", "4.5", "5.0");
        const QList<CSelectionLine> lines = BuildSelectionLines(project);
        QCOMPARE(lines.size(), 4);
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(lines[i].m_pRow, project.m_RowList[i]);
            QCOMPARE(int(lines[i].m_arTexts.size()), int(kSelectionColumns));
        }
        QTEST(TextsOf(lines[0]), "first");
        QTEST(TextsOf(lines[2]), "third");
        QCOMPARE(lines[0].m_szPicture, GetBmpFolder() + "iu_slim_duct.bmp");
        QVERIFY(!lines[0].m_bFails);
        // The shared room is judged by its total: its third row fails for want of a model only.
        QCOMPARE(lines[1].m_arTexts[kRoomColumn], QString("1002-1"));
        QCOMPARE(lines[3].m_arTexts[kRoomColumn], QString("1002-3"));
        // Alone, 2.8 kW would fall short of the load of 6 kW. It passes because the room has 7.3
        // against 6 for cooling and 8.2 against 7 for heating.
        QVERIFY(!lines[1].m_bFails);
        QVERIFY(!lines[2].m_bFails);
        QVERIFY(lines[3].m_bFails);
        QCOMPARE(lines[3].m_arTexts[kMarkColumn], QString("!"));
        QCOMPARE(lines[3].m_arTexts[kModelColumn], QString());
        QCOMPARE(lines[3].m_arTexts[kCoolCapacityColumn], QString());
        QCOMPARE(lines[3].m_szPicture, QString());
        QCOMPARE(SharedRoomRuns(lines), (QList<QPair<int, int>>{{1, 3}}));
    }

    // Loads come from the room and show without a unit, while capacities and totals stay empty
    // instead of showing 0. The label has no "-1", since the room has a single row.
    void roomWithoutModelsShowsNoTotals()
    {
        CProject project;
        CRoom* room = AddTypedRoom(*AddFloor(), "2500", "3000");
        project.SetRoomRowCount(room, 1);
        CRowData* roomless = new CRowData;
        project.m_RowList.append(roomless);
        const QList<CSelectionLine> lines = BuildSelectionLines(project);
        QCOMPARE(TextsOf(lines[0]),
                 QStringList({"!", "1001", "Floor1", "1", "2.5", "3", "", "", "", "", "", ""}));
        // A row without room: only its floor and count texts, no loads.
        QCOMPARE(TextsOf(lines[1]), QStringList({"!", "", "", "", "", "", "", "", "", "", "", ""}));
        QCOMPARE(lines[1].m_pRow, roomless);
    }

    void runsOfSharedRooms()
    {
        CProject project;
        CFloor* floor = AddFloor();
        const int counts[] = {2, 1, 1, 3};
        for (int count : counts)
            project.SetRoomRowCount(floor->AddRoom(), count);
        project.m_RowList.append(new CRowData);
        project.m_RowList.append(new CRowData);
        const QList<CSelectionLine> lines = BuildSelectionLines(project);
        QCOMPARE(lines.size(), 9);
        // Rows without room share none.
        QCOMPARE(SharedRoomRuns(lines), (QList<QPair<int, int>>{{0, 2}, {4, 3}}));
        QCOMPARE(SharedRoomRuns({}), (QList<QPair<int, int>>{}));
    }

private:
    std::unique_ptr<SelectionHome> m_home;
};

QTEST_GUILESS_MAIN(SelectionLinesTest)
#include "tst_SelectionLines.moc"
