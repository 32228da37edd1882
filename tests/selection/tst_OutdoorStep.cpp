// The outdoor-unit page as step 6 of the main window: NEXT and the piping step button go on only
// when every system's combination ratio and unit count pass; an opened project's first system
// becomes current; a unit change reaches the page when selecting by load.
#include "selection/OUSelectionDlg.h"

#include "OutdoorSystems.h"
#include "SelectionHome.h"
#include "model/project/Project.h"
#include "model/systems/SystemFocus.h"
#include "model/systems/UnitSystem.h"
#include "selection/OUSelectionPage.h"
#include "selection/OutWnd.h"
#include "shell/main/HexlonDlg.h"
#include "shell/steps/StepPageOf.h"
#include "shell/steps/SubStepBar.h"
#include "shell/widgets/GridCtrl.h"
#include "support/ScriptedMessageSink.h"
#include "model/project/ProjectNotices.h"
#include "support/window/MainWindowFixture.h"

#include <QToolButton>
#include <QLabel>
#include <QTest>

namespace {
// The main window with the real outdoor-unit page and a project of systems A (7.3 kW of rows)
// and B (5.6 kW), whose rows' steps are done.
struct OutdoorWindow {
    std::unique_ptr<CHexlonDlg> dlg = std::make_unique<CHexlonDlg>(std::make_unique<CProject>());
    CUnitSystem* a;
    CUnitSystem* b;

    OutdoorWindow()
    {
        dlg->RegisterStepPage(Step::OutdoorUnits, CreateOUSelectionPage);
        dlg->resize(1024, 770);
        dlg->CreateStepPages();
        dlg->SetUpButtons();
        dlg->HideStartPage();
        dlg->ShowButtonGroups(1);
        a = AddSystem(Project(), "A");
        AddSystemRows(Project(), *a, {"2.8", "4.5"});
        b = AddSystem(Project(), "B");
        AddSystemRows(Project(), *b, {"5.6"});
        dlg->show();
        if (!QTest::qWaitForWindowExposed(dlg.get()))
            qWarning("main window not exposed");
        SetFlags(*dlg, "LSGO");
    }
    ~OutdoorWindow() { GetSystemFocus().MakeCurrent(nullptr); }
    CProject& Project() const { return dlg->Project(); }
    COUSelectionDlg& Page() const
    {
        return static_cast<CStepPageOf<COUSelectionDlg>*>(dlg->Page(Step::OutdoorUnits))->Inner();
    }
};
} // namespace

class OutdoorStepTest : public QObject {
    Q_OBJECT
private slots:
    void init() { m_home = std::make_unique<SelectionHome>(); }
    void cleanup() { m_home.reset(); }

    void nextChecksEverySystem()
    {
        ScriptedMessageSink sink;
        OutdoorWindow window;
        window.dlg->GoToStep(Step::OutdoorUnits);
        QCOMPARE(window.dlg->CurrentStep(), Step::OutdoorUnits);
        QVERIFY(window.Page().isVisible());
        QCOMPARE(GetSystemFocus().Current(), window.a);

        SetVxModel(*window.a, "LVX-224H", "12.1");
        SetVxModel(*window.b, "LVX-224H");  // 25 %
        window.dlg->OnNext();
        QCOMPARE(sink.messages.size(), 1);
        QVERIFY2(sink.messages[0].startsWith("25.0%\n"), qPrintable(sink.messages[0]));
        QCOMPARE(window.dlg->CurrentStep(), Step::OutdoorUnits);
        QCOMPARE(window.Project().m_bPipeDraw, 0);

        SetVxModel(*window.b, "LVX-224H", "8.0");
        window.dlg->OnNext();
        QCOMPARE(sink.messages.size(), 1);
        QCOMPARE(window.dlg->CurrentStep(), Step::PipingDrawing);
        QCOMPARE(window.Project().m_bPipeDraw, 1);
    }

    void pipingButtonChecksWhenSelectingByLoad()
    {
        ScriptedMessageSink sink;
        OutdoorWindow window;
        SetFlags(*window.dlg, "LSGOP");
        window.dlg->GoToStep(Step::PipingDrawing);
        QCOMPARE(sink.messages.size(), 1);
        QVERIFY(sink.messages[0].startsWith("0.0%\n"));
        QVERIFY(window.dlg->CurrentStep() != Step::PipingDrawing);
        // Drawing directly there is no outdoor step to pass.
        window.Project().m_nSelection = 1;
        window.dlg->GoToStep(Step::PipingDrawing);
        QCOMPARE(window.dlg->CurrentStep(), Step::PipingDrawing);
        QCOMPARE(sink.messages.size(), 1);
    }

    void subStepBarShowsThePage()
    {
        ScriptedMessageSink sink;
        OutdoorWindow window;
        window.dlg->GoToStep(Step::Grouping);
        GetSystemFocus().MakeCurrent(window.b);
        window.dlg->Bar(Step::OutdoorUnits)->Button(2)->click();
        QCOMPARE(window.dlg->CurrentStep(), Step::OutdoorUnits);
        QCOMPARE(GetSystemFocus().Current(), window.a);
        QCOMPARE(window.Page().Grid().GetRowCount(), 3);
        QVERIFY(sink.messages.isEmpty());
    }

    void openedProjectsFirstSystemIsCurrent()
    {
        OutdoorWindow window;
        GetSystemFocus().MakeCurrent(window.b);
        window.dlg->Project().Notices().Tell(ProjectNotice::Opened);
        QCOMPARE(GetSystemFocus().Current(), window.a);
        // Drawing directly, the piping page decides.
        GetSystemFocus().MakeCurrent(window.b);
        window.dlg->SetDrawDirect(1);
        window.dlg->Project().Notices().Tell(ProjectNotice::Opened);
        QCOMPARE(GetSystemFocus().Current(), window.b);
    }

    void unitChangeReachesThePage()
    {
        ScriptedMessageSink sink;
        OutdoorWindow window;
        SetVxModel(*window.a, "LVX-224H");
        window.dlg->GoToStep(Step::OutdoorUnits);
        window.Project().m_nUnitIndex = 2;
        window.dlg->RefreshAfterUnitChange();
        QCOMPARE(window.Page().Grid().GetItemText(0, 4), QString("Cooling Load Btu/h"));
        QCOMPARE(window.Page().Summary().Labels().value(4)->text(), QString("Cooling Capacity: 76400 Btu/h"));
        // Drawing directly the page is not refreshed.
        window.Project().m_nSelection = 1;
        window.Project().m_nUnitIndex = 0;
        window.dlg->RefreshAfterUnitChange();
        QCOMPARE(window.Page().Grid().GetItemText(0, 4), QString("Cooling Load Btu/h"));
    }

private:
    std::unique_ptr<SelectionHome> m_home;
};

QTEST_MAIN(OutdoorStepTest)
#include "tst_OutdoorStep.moc"
