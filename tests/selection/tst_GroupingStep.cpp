// The grouping page as step 5 of the main window and the system manager as its side panel: NEXT
// leaves step 5 only with every row grouped in systems of one series; a regrouping clears the
// later steps and repaints the selection bar; the panel stands in the side-panel rectangle at
// steps 7 and 9 only.
#include "selection/IUGroupDlg.h"

#include "GroupingProject.h"
#include "SelectionHome.h"
#include "foundation/Language.h"
#include "model/project/Floor.h"
#include "model/project/ProjectLookups.h"
#include "model/project/Room.h"
#include "model/project/RowData.h"
#include "model/systems/SystemFocus.h"
#include "model/systems/UnitSystem.h"
#include "selection/IUGroupPage.h"
#include "selection/SystemMangerDlg.h"
#include "selection/SystemMangerPanel.h"
#include "shell/main/HexlonDlg.h"
#include "shell/steps/StepPageOf.h"
#include "shell/steps/SubStepBar.h"
#include "shell/widgets/GridCtrl.h"
#include "shell/widgets/ReportCtrl.h"
#include "support/ScriptedMessageSink.h"
#include "support/window/MainWindowFixture.h"

#include <QLabel>
#include <QToolButton>
#include <QTest>

namespace {
// Counts the paint events a widget gets.
class PaintCounter : public QObject {
public:
    // Counting starts here and ends with this object, since Qt drops a destroyed filter by itself.
    // The counter is made after any painting that should not count.
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        // False passes the event on, so the widget still paints itself.
        return false;
    }
};

// The main window with the real grouping page and system manager, on step 5 of a project of
// rooms 1001, 1002 and 2001 with a unit each.
struct GroupingWindow {
    // Made before the constructor's body runs, which then sets up pages and project through it.
    // The window is handed the project, so Project() is valid only while dlg lives.
    std::unique_ptr<CHexlonDlg> dlg = std::make_unique<CHexlonDlg>(std::make_unique<CProject>());

    // unitIndex: the display unit the project has before the grouping page is made.
    explicit GroupingWindow(int unitIndex = -1)
    {
        // The default -1 leaves the project's own unit alone. Any other value has to be in place
        // before CreateStepPages, because the page is to be made with that unit.
        if (unitIndex >= 0)
            Project().m_nUnitIndex = unitIndex;
        // The page and the panel are registered before CreateStepPages, which needs to know what
        // to make for these steps.
        dlg->RegisterStepPage(Step::Grouping, CreateIUGroupPage);
        dlg->RegisterSidePanel(kSystemManagerSteps, CreateSystemMangerPanel);
        dlg->resize(1024, 770);
        dlg->CreateStepPages();
        dlg->SetUpButtons();
        dlg->HideStartPage();
        dlg->ShowButtonGroups(1);
        CFloor* first = AddFloor();
        CFloor* second = AddFloor();
        // Two rooms on the first floor and one on the second, so grouping by room gives three
        // systems, by floor two and all together one.
        for (CRoom* room : {first->AddRoom(), first->AddRoom(), second->AddRoom()})
            Project().SetRoomRowCount(room, 1);
        Project().SortRowList();
        // as_const keeps the range loop from detaching the shared Qt list.
        for (CRowData* row : std::as_const(Project().m_RowList))
            SetRowUnit(*row, "LUMRA VX", "R410A", "LVSD-028");
        dlg->show();
        if (!QTest::qWaitForWindowExposed(dlg.get()))
            qWarning("main window not exposed");
        SetFlags(*dlg, "LSG");
        dlg->GoToStep(Step::Grouping);
    }
    CProject& Project() const { return dlg->Project(); }
    // The cast is unchecked. It holds because the constructor registered CreateIUGroupPage for
    // this step; a different page there would make it invalid.
    CIUGroupDlg& Page() const { return static_cast<CStepPageOf<CIUGroupDlg>*>(dlg->Page(Step::Grouping))->Inner(); }
    CSystemMangerDlg& Panel() const
    {
        // Relies in the same way on CreateSystemMangerPanel being the registered side panel.
        return static_cast<CStepPageOf<CSystemMangerDlg>*>(dlg->SidePanel())->Inner();
    }
};
} // namespace

// The tests drive the real window: they regroup through Page(), move with OnNext or GoToStep, and
// then read the current step, the flags and the project. Every OnGroupBy asks a question first, so
// a test needs a prepared answer in sink.okAnswers for each regrouping it makes.
class GroupingStepTest : public QObject {
    Q_OBJECT
private slots:
    void init() { m_home = std::make_unique<SelectionHome>(); }
    void cleanup() { m_home.reset(); }

    void ungroupedRowsKeepNextOnStepFive()
    {
        ScriptedMessageSink sink;
        // One answer for each of the two regroupings below.
        sink.okAnswers << true << true;
        GroupingWindow window;
        QCOMPARE(window.dlg->CurrentStep(), Step::Grouping);
        QVERIFY(window.Page().isVisible());
        window.Page().OnGroupBy(GroupBy::None);
        window.dlg->OnNext();
        QCOMPARE(sink.messages, QStringList{Translate("System distribution unsucessfully")});
        QCOMPARE(window.dlg->CurrentStep(), Step::Grouping);
        // The outdoor unit selection is not marked as begun when the step is refused.
        QCOMPARE(window.Project().m_bOUSelect, 0);

        window.Page().OnGroupBy(GroupBy::Room);
        window.dlg->OnNext();
        // Still the one message from the first attempt, so the second NEXT passed silently.
        QCOMPARE(sink.messages.size(), 1);
        QCOMPARE(window.dlg->CurrentStep(), Step::OutdoorUnits);
        QCOMPARE(window.Project().m_bOUSelect, 1);
        QCOMPARE(window.Project().m_arSystem.size(), 3);
    }

    void theSubStepBarChecksTheGroupingToo()
    {
        ScriptedMessageSink sink;
        GroupingWindow window;
        // No grouping has been made in this window, so the rows have no system and the click is
        // refused with the same message as NEXT.
        window.dlg->Bar(Step::Grouping)->Button(2)->click();
        QCOMPARE(window.dlg->CurrentStep(), Step::Grouping);
        QCOMPARE(sink.messages, QStringList{Translate("System distribution unsucessfully")});
    }

    void regroupingClearsTheLaterStepsAndRepaintsTheBar()
    {
        ScriptedMessageSink sink;
        sink.okAnswers << true;
        GroupingWindow window;
        SetFlags(*window.dlg, "LSGOPCER");
        window.dlg->UpdateStepButtons();
        QCOMPARE(EnabledStepButtons(*window.dlg), QString("PLSDCR"));
        // Lets the paint events already waiting go by before the counter is attached; otherwise
        // they would count as the repaint that is looked for.
        QCoreApplication::processEvents();
        PaintCounter counter(window.dlg->Bar(Step::Grouping));
        window.Page().OnGroupBy(GroupBy::Floor);
        // A repaint is delivered by the event loop some time after the request, so the check keeps
        // trying and does not look just once.
        QTRY_VERIFY(counter.paints > 0);
        // What comes after G is cleared; the flags up to the grouping itself stay.
        QCOMPARE(Flags(*window.dlg), QString("LSG"));
        QCOMPARE(EnabledStepButtons(*window.dlg), QString("PLS"));
    }

    void aPageMadeAfterAUnitChangeShowsThatUnit()
    {
        ScriptedMessageSink sink;
        GroupingWindow window(2);
        const CGridCtrl& grid = window.Page().Grid();
        QCOMPARE(grid.GetItemText(0, kGroupCoolCapacityColumn), Translate("Capacity Cooling") + " Btu/h");
        // The project's rows as they were when the page was made.
        QCOMPARE(grid.GetRowCount(), 4);
    }

    void aUnitChangeReachesTheGrid()
    {
        ScriptedMessageSink sink;
        sink.okAnswers << true;
        GroupingWindow window;
        window.Project().m_nUnitIndex = 2;
        // Writing the field only changes the project; this call carries the new unit to the pages
        // that already exist.
        window.dlg->RefreshAfterUnitChange();
        const CGridCtrl& grid = window.Page().Grid();
        QCOMPARE(grid.GetItemText(0, kGroupCoolCapacityColumn), Translate("Capacity Cooling") + " Btu/h");
        // 2.8 kW is about 9554 Btu/h; the grid shows the round figure 9600.
        QCOMPARE(grid.GetItemText(1, kGroupCoolCapacityColumn), QString("9600"));
    }

    void theSidePanelStandsBesideTheDrawingSteps()
    {
        ScriptedMessageSink sink;
        sink.okAnswers << true;
        GroupingWindow window;
        CStepPage* panel = window.dlg->SidePanel();
        QVERIFY(panel);
        QVERIFY(!panel->isVisible());
        // Gives the panel its three systems, one for each room.
        window.Page().OnGroupBy(GroupBy::Room);
        SetFlags(*window.dlg, "LSGOP");
        // Drawn directly, the piping step does not ask for outdoor units first.
        window.Project().m_nSelection = 1;
        window.dlg->GoToStep(Step::PipingDrawing);
        QCOMPARE(window.dlg->CurrentStep(), Step::PipingDrawing);
        QVERIFY(panel->isVisible());
        QCOMPARE(panel->geometry(), window.dlg->SidePanelRect());
        QCOMPARE(window.Panel().SystemList().GetItemCount(), 3);
        QVERIFY(window.Panel().QuantityLabel().isVisible());
        // Bigger window, panel follows.
        window.dlg->resize(1200, 800);
        // Compared without waiting, so the panel has to be moved within the resize itself.
        QCOMPARE(panel->geometry(), window.dlg->SidePanelRect());
        window.dlg->GoToStep(Step::OutdoorUnits);
        QVERIFY(!panel->isVisible());
        SetFlags(*window.dlg, "LGOPCE");
        window.dlg->GoToStep(Step::Wiring);
        QVERIFY(panel->isVisible());
        // The same panel serves both steps, but its quantity label is for the piping drawing only.
        QVERIFY(!window.Panel().QuantityLabel().isVisible());
        // Entering the wiring step calculated every system; nothing calculates yet.
        QCOMPARE(GetSystemFocus().Current(), window.Project().m_arSystem.last());
        // Red marks the first system while it has not been calculated successfully.
        QCOMPARE(window.Panel().SystemList().GetItemTextColor(0, 0), QColor(255, 0, 0));
        // The start page covers the steps, so the panel has to go although the wiring step was not
        // left for another one.
        window.dlg->ShowStartPage();
        QVERIFY(!panel->isVisible());
        QVERIFY(sink.messages.isEmpty());
    }

    void deletingTheLastSystemKeepsStepsEightToTen()
    {
        ScriptedMessageSink sink;
        // The first answer is for the regrouping, the second for the deletion.
        sink.okAnswers << true << true;
        GroupingWindow window;
        window.Page().OnGroupBy(GroupBy::All);
        SetFlags(*window.dlg, "LSGOPCER");
        CSystemMangerDlg& panel = window.Panel();
        // The window stays on step 5 in this test, so the panel is not shown and its list is
        // filled by hand.
        panel.RefreshSystemList();
        panel.SystemList().SelectItem(0);
        panel.OnDeleteSystem();
        QVERIFY(window.Project().m_arSystem.isEmpty());
        // The focus has to let go of the deleted system; a pointer kept here would dangle.
        QCOMPARE(GetSystemFocus().Current(), nullptr);
        // Unlike a regrouping, deleting a system in the panel leaves all the flags standing, even
        // when none is left.
        QCOMPARE(Flags(*window.dlg), QString("LSGOPCER"));
    }

private:
    std::unique_ptr<SelectionHome> m_home;
};

QTEST_MAIN(GroupingStepTest)
#include "tst_GroupingStep.moc"
