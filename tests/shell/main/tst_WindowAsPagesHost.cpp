// The main window as the pages' host: the draw-directly flag reaches the drawing editors, and
// the methods a loaded project brings reach the window and the project page.
#include "support/window/MainWindowFixture.h"

#include "model/project/ProjectShell.h"
#include "model/systems/DrawDirectMode.h"
#include "shell/pages/ProjectSetDlg.h"
#include "support/ScriptedMessageSink.h"

#include <QAbstractButton>
#include <QTest>

class WindowAsPagesHostTest : public QObject {
    Q_OBJECT
private slots:
    void drawDirectReachesEditors();
    void loadedMethodsReachWindowAndPage();
    void clearedStepsLoseTheirFlagsAndButtons();
};

void WindowAsPagesHostTest::drawDirectReachesEditors()
{
    // Locals are destroyed in reverse order, so the folder and the message sink outlive the window
    // built after them.
    ProgramFolder folder;
    ScriptedMessageSink sink;
    MainWindow window;
    CHexlonDlg& dlg = *window.dlg;
    dlg.SetDrawDirect(1);
    QCOMPARE(dlg.GetDrawDirect(), 1);
    // IsDrawDirectMode takes no window, so it shows that the flag has travelled beyond the dialog
    // it was set on.
    QVERIFY(IsDrawDirectMode());
    dlg.SetDrawDirect(0);
    QCOMPARE(dlg.GetDrawDirect(), 0);
    QVERIFY(!IsDrawDirectMode());
}

void WindowAsPagesHostTest::loadedMethodsReachWindowAndPage()
{
    ProgramFolder folder;
    ScriptedMessageSink sink;
    MainWindow window;
    CHexlonDlg& dlg = *window.dlg;
    // No project file is read here: the shell's load notifications are called directly with the
    // values a project would bring.
    GetProjectShell().SelectionModeLoaded(1);
    QCOMPARE(dlg.GetDrawDirect(), 1);
    QVERIFY(IsDrawDirectMode());
    GetProjectShell().LoadMethodLoaded(1);
    QVERIFY(dlg.ProjectPage()->Led(CProjectSetDlg::IDC_DETAILED)->isChecked());
    QVERIFY(!dlg.ProjectPage()->Led(CProjectSetDlg::IDC_ROUGH)->isChecked());
    GetProjectShell().SelectionModeLoaded(0);
    QVERIFY(!IsDrawDirectMode());
}

// A page that changed what later steps rely on sends the user through them again.
void WindowAsPagesHostTest::clearedStepsLoseTheirFlagsAndButtons()
{
    ProgramFolder folder;
    ScriptedMessageSink sink;
    ScriptedStepServices steps;
    MainWindow window;
    CHexlonDlg& dlg = *window.dlg;
    dlg.HideStartPage();
    dlg.ShowButtonGroups(1);
    SetFlags(dlg, "LSGOPCERN");
    dlg.Project().m_bSelect = 1;
    dlg.GoToStep(Step::Selection);
    QCOMPARE(EnabledStepButtons(dlg), QString("PLSDCR"));
    CPagesHost& host = dlg;
    host.ClearReachedSteps({Step::PipingDrawing, Step::Controllers, Step::Wiring, Step::Result});
    // The four cleared steps take P, C, E and R out of LSGOPCERN, which leaves LSGON. The buttons
    // have letters of their own: PLSDCR loses D, C and R, so the P that stays there is not the P
    // that left the flags.
    QCOMPARE(Flags(dlg), QString("LSGON"));
    QCOMPARE(EnabledStepButtons(dlg), QString("PLS"));
    QCOMPARE(dlg.CurrentStep(), Step::Selection);
    // Naming Start and Project takes away none of the five flags that are left.
    host.ClearReachedSteps({Step::Start, Step::Project});
    QCOMPARE(Flags(dlg), QString("LSGON"));
}

QTEST_MAIN(WindowAsPagesHostTest)
#include "tst_WindowAsPagesHost.moc"
