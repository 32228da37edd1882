/*
 * Drives the load step page through its widgets and checks that the building list and the estimate
 * pane agree on the room. A room picked or made in the building pane becomes the estimate pane's
 * m_pRoom, and a name typed in the estimate grid comes back in the list. Each test makes its
 * project first, then shows the page and calls OnPageShown, which reads that project. The pane
 * holds a plain pointer to a room of the project, so further tests check that it is let go when
 * the project or the step changes.
 */
#include "building/BuildingPlaceholder.h"
#include "building/LoadEstimateDlg.h"
#include "building/LoadListDlg.h"
#include "building/LoadStepPage.h"
#include "model/project/Floor.h"
#include "model/project/Project.h"
#include "model/project/ProjectLookups.h"
#include "model/project/Room.h"
#include "shell/widgets/GridCtrl.h"
#include "support/ScriptedMessageSink.h"
#include "support/window/GridDriver.h"

#include <QListWidget>
#include <QPushButton>
#include <QtTest>

class LoadStepPageTest : public QObject {
    Q_OBJECT
private slots:
    void roomsListedAndChosen();
    void newRoomShownAtOnce();
    void editedNameShownInTheList();
    void anotherProjectLeavesNoRoom();
    void detailedMethodHidesThePane();
    void stepCompleteWhenEveryRoomHasALoad();
    void projectStepLetsTheRoomGo();
    void nextOrPreviousClosesTheIndexList();
};

namespace {
// A project with one floor of the named rooms.
std::unique_ptr<CProject> ProjectWithRooms(const QStringList& names)
{
    // The project comes first because AddFloor is given none: the floor lands in the project just
    // made. The caller keeps the returned pointer alive while a page uses its rooms.
    auto project = std::make_unique<CProject>();
    CFloor* floor = AddFloor();
    for (const QString& name : names)
        floor->AddRoom()->m_szRoomName = name;
    return project;
}

QStringList Lines(const QListWidget& list)
{
    QStringList lines;
    for (int row = 0; row < list.count(); ++row)
        lines << list.item(row)->text();
    return lines;
}
} // namespace

void LoadStepPageTest::roomsListedAndChosen()
{
    auto project = ProjectWithRooms({"Office", "Lobby"});
    CLoadStepPage page;
    page.show();
    page.OnPageShown();
    QCOMPARE(Lines(page.Building().RoomList()), QStringList({"Floor1 / 1001  Office", "Floor1 / 1002  Lobby"}));
    QVERIFY(!page.EstimatePane().m_pRoom);
    page.Building().RoomList().setCurrentRow(1);
    QCOMPARE(page.EstimatePane().m_pRoom, project->m_arFloor[0]->m_RoomList[1]);
    // Row 0 of the grid is the heading, so the chosen room stands in row 1 although Lobby is the
    // second room of the list.
    QCOMPARE(page.EstimatePane().Grid().GetItemText(1, 1), QString("Lobby"));
}

void LoadStepPageTest::newRoomShownAtOnce()
{
    CProject project;
    CLoadStepPage page;
    page.show();
    page.OnPageShown();
    // The project has no floor yet, so this one click has to make the floor as well as the room,
    // and choose the room too.
    QTest::mouseClick(&page.Building().NewButton(), Qt::LeftButton);
    QCOMPARE(project.m_arFloor.size(), 1);
    QCOMPARE(project.m_arFloor[0]->m_RoomList.size(), 1);
    CRoom* room = project.m_arFloor[0]->m_RoomList[0];
    QCOMPARE(page.EstimatePane().m_pRoom, room);
    QCOMPARE(page.Building().RoomList().currentRow(), 0);
    QCOMPARE(page.EstimatePane().Grid().GetItemText(1, 1), QString("Room1001"));
}

void LoadStepPageTest::editedNameShownInTheList()
{
    auto project = ProjectWithRooms({"Office"});
    CLoadStepPage page;
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    page.OnPageShown();
    page.Building().RoomList().setCurrentRow(0);
    QVERIFY(TypeIntoGridCell(page.EstimatePane().Grid(), 1, 1, "Board room"));
    QCOMPARE(Lines(page.Building().RoomList()), QStringList({"Floor1 / 1001  Board room"}));
}

void LoadStepPageTest::anotherProjectLeavesNoRoom()
{
    auto project = ProjectWithRooms({"Office"});
    CLoadStepPage page;
    page.show();
    page.OnPageShown();
    page.Building().RoomList().setCurrentRow(0);
    QVERIFY(page.EstimatePane().m_pRoom);
    page.OnPageHidden();
    // The new project is built before the assignment destroys the old one, whose room the pane was
    // showing. The next OnPageShown must therefore drop that pointer, which leaves the grid with
    // its heading row.
    project = ProjectWithRooms({"Kitchen"});
    page.OnPageShown();
    QVERIFY(!page.EstimatePane().m_pRoom);
    QCOMPARE(page.EstimatePane().Grid().GetRowCount(), 1);
    QCOMPARE(Lines(page.Building().RoomList()), QStringList({"Floor1 / 1001  Kitchen"}));
}

void LoadStepPageTest::detailedMethodHidesThePane()
{
    CProject project;
    CLoadStepPage page;
    page.show();
    page.OnPageShown();
    QVERIFY(page.EstimatePane().isVisible());
    QCOMPARE(page.HelpFileName(), QString("Load Calculation.html"));
    // 0 is the detailed method, while a new project starts with the estimate. The page takes up
    // the change when OnPageShown runs again.
    project.m_nLoadCalculation = 0;
    page.OnPageShown();
    QVERIFY(!page.EstimatePane().isVisible());
    QCOMPARE(page.HelpFileName(), QString());
}

void LoadStepPageTest::stepCompleteWhenEveryRoomHasALoad()
{
    ScriptedMessageSink sink;
    auto project = ProjectWithRooms({"Office"});
    CLoadStepPage page;
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    page.OnPageShown();
    page.Building().RoomList().setCurrentRow(0);
    QVERIFY(!page.CheckStepComplete());
    QCOMPARE(sink.messages.size(), 1);
    QVERIFY(TypeIntoGridCell(page.EstimatePane().Grid(), 1, 2, "40"));
    QVERIFY(TypeIntoGridCell(page.EstimatePane().Grid(), 1, 3, "0.15"));
    QVERIFY(page.CheckStepComplete());
    // Still the one message of the first, refused check: a complete step passes without a further
    // one.
    QCOMPARE(sink.messages.size(), 1);
    QCOMPARE(project->m_RowList.size(), 1);
}

void LoadStepPageTest::projectStepLetsTheRoomGo()
{
    auto project = ProjectWithRooms({"Office"});
    CLoadStepPage page;
    page.show();
    page.OnPageShown();
    page.Building().RoomList().setCurrentRow(0);
    page.OnStepShown(Step::Load);
    QVERIFY(page.EstimatePane().m_pRoom);
    // The load step kept the room; the project step clears it, and a row count of 1 is the bare
    // heading.
    page.OnStepShown(Step::Project);
    QVERIFY(!page.EstimatePane().m_pRoom);
    QCOMPARE(page.EstimatePane().Grid().GetRowCount(), 1);
}

void LoadStepPageTest::nextOrPreviousClosesTheIndexList()
{
    auto project = ProjectWithRooms({"Office"});
    CLoadStepPage page;
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    page.OnPageShown();
    page.Building().RoomList().setCurrentRow(0);
    ClickGridCell(page.EstimatePane().Grid(), 1, 3, Qt::RightButton);
    QVERIFY(page.EstimatePane().LoadList().isVisible());
    page.OnNextOrPrevious();
    QVERIFY(!page.EstimatePane().LoadList().isVisible());
}

QTEST_MAIN(LoadStepPageTest)
#include "tst_LoadStepPage.moc"
