// The system manager beside the piping and wiring pages of the main window, on the way back from
// the result step: whichever system the list highlighted before, it highlights the system the
// drawing shows, and its readouts are that system's.
#include "controls/ControlsSubsystem.h"
#include "model/project/Project.h"
#include "model/systems/SystemFocus.h"
#include "model/systems/UnitSystem.h"
#include "piping/PipingSystemCalculation.h"
#include "piping/page/DrawingDlg.h"
#include "piping/page/PipingSubsystem.h"
#include "reports/ReportsSubsystem.h"
#include "selection/SystemMangerDlg.h"
#include "selection/SystemMangerPanel.h"
#include "selection/core/SystemReadouts.h"
#include "shell/main/HexlonDlg.h"
#include "shell/steps/StepPageOf.h"
#include "shell/widgets/ReportCtrl.h"
#include "support/FixtureProjects.h"
#include "support/ScriptedMessageSink.h"
#include "support/window/CatalogueHome.h"
#include "support/window/MainWindowFixture.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTest>

namespace {
// The main window with the real piping, controller, wiring and result pages and the system manager
// beside them; three systems of 8, 7 and 6 cassettes on an LVX-224H, drawn and calculated as the
// piping page calculates them (the later steps' checks keep their verdicts), the first current,
// every step reached.
struct ReturnWindow : CatalogueHome {
    ReturnWindow()
    {
        QDir().mkpath(FilePath(QStringLiteral("style")));
        for (const QString& name : QDir(QStringLiteral(LUMRA_BIN_DIR "/style")).entryList(QDir::Files))
            QFile::copy(QStringLiteral(LUMRA_BIN_DIR "/style/") + name, FilePath(QStringLiteral("style/") + name));
        if (!GetHexlonCore()->LoadProductIndex())
            qFatal("the catalogue's product index did not load");
        dlg->RegisterSidePanel(kSystemManagerSteps, CreateSystemMangerPanel);
        RegisterPiping(*dlg);
        RegisterControls(*dlg);
        RegisterReports(*dlg);
        dlg->resize(1024, 770);
        dlg->CreateStepPages();
        dlg->SetUpButtons();
        dlg->HideStartPage();
        dlg->ShowButtonGroups(1);
        CProject& project = dlg->Project();
        project.m_bPrintPrice = 0;
        for (int units : {8, 7, 6}) {
            CUnitSystem* system = AddVxSystem(project, QStringLiteral("GROUP%1").arg(project.m_arSystem.size() + 1));
            ChooseLvx224H(system->m_OutUnit);
            DrawCassetteSystem(project, *system, units);
            if (!CalculateSystemPiping(*system, true))
                qFatal("a system of the fixture did not pass its calculation");
        }
        // As an opened project has it.
        GetSystemFocus().MakeCurrent(project.m_arSystem.first());
        SetFlags(*dlg, QStringLiteral("LSGOPCER"));
        dlg->show();
    }
    ~ReturnWindow()
    {
        GetSystemFocus().MakeCurrent(nullptr);
        dlg.reset();
    }

    CSystemMangerDlg& Manager() const
    {
        return static_cast<CStepPageOf<CSystemMangerDlg>*>(dlg->SidePanel())->Inner();
    }
    CDrawingDlg& PipingPage() const
    {
        return static_cast<CStepPageOf<CDrawingDlg>*>(dlg->Page(Step::PipingDrawing))->Inner();
    }
    // A click on the system's item, which highlights it without making it current.
    void ClickSystem(int index) const
    {
        CReportCtrl& list = Manager().SystemList();
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.topLevelItem(index)).center());
    }

    ScriptedMessageSink sink;
    std::unique_ptr<CHexlonDlg> dlg = std::make_unique<CHexlonDlg>(std::make_unique<CProject>());
};
} // namespace

class ManagerOnReturnTest : public QObject {
    Q_OBJECT
private slots:
    void highlightsTheShownSystem_data();
    void highlightsTheShownSystem();
};

void ManagerOnReturnTest::highlightsTheShownSystem_data()
{
    QTest::addColumn<int>("clicked");  // the system highlighted on the piping page before
    QTest::addColumn<Step>("back");    // the step gone back to from the result
    QTest::newRow("the last system, back to the piping") << 2 << Step::PipingDrawing;
    QTest::newRow("the second system, back to the piping") << 1 << Step::PipingDrawing;
    QTest::newRow("the last system, back to the wiring") << 2 << Step::Wiring;
}

void ManagerOnReturnTest::highlightsTheShownSystem()
{
    QFETCH(int, clicked);
    QFETCH(Step, back);
    ReturnWindow w;
    QVERIFY(w.dlg->GoToStep(Step::PipingDrawing));
    CSystemMangerDlg& manager = w.Manager();
    QVERIFY(manager.isVisible());
    w.ClickSystem(clicked);
    QCOMPARE(manager.SystemList().GetFirstSelectedItem(), clicked);
    QVERIFY(w.dlg->GoToStep(Step::Result));
    QCOMPARE(w.dlg->CurrentStep(), Step::Result);
    QVERIFY(w.dlg->GoToStep(back));
    QCOMPARE(w.dlg->CurrentStep(), back);

    CUnitSystem* current = GetSystemFocus().Current();
    QVERIFY(current);
    const CUnitSystem* highlighted = manager.GetSelectedSystem();
    QVERIFY2(highlighted == current, qPrintable(QStringLiteral("%1 highlighted, %2 current").arg(
                                          highlighted ? highlighted->m_szSystemName : QStringLiteral("none"),
                                          current->m_szSystemName)));
    if (back == Step::PipingDrawing) {
        QCOMPARE(w.PipingPage().CurrentSystem(), current);
        QCOMPARE(manager.QuantityLabel().text(),
                 IndoorQuantityLine(current->CountIndoorUnits(), current->m_OutUnit.GetMaxIndoorUnitCount()));
    }
    QCOMPARE(w.sink.messages, QStringList());
}

QTEST_MAIN(ManagerOnReturnTest)
#include "tst_ManagerOnReturn.moc"
