// The wizard's step machine: which page and bar a step shows, the step buttons, the completion
// checks with their messages, and the saves at step switches.
#include "support/window/MainWindowFixture.h"

#include "shell/pages/ProjectSetDlg.h"
#include "shell/pages/OpenDialog.h"
#include "shell/steps/StepPage.h"
#include "shell/steps/SubStepBar.h"
#include "support/ScriptedMessageSink.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QToolButton>
#include <QTest>

namespace {
// Puts the window on a step as the user would have reached it.
void Enter(CHexlonDlg& dlg, int step)
{
    // A jump passes the same guards the user meets, so callers set the step flags before calling
    // this. There is no case 2, and a number not listed leaves the window where it was. steps()
    // and checksStopWithTheirMessage() compare CurrentStep() with the wanted step right
    // afterwards, so a refused entry fails there and not later with a puzzling result.
    switch (step) {
    case 0: dlg.ShowStartPage(); dlg.ShowButtonGroups(0); break;
    case 1: dlg.HideStartPage(); dlg.ShowButtonGroups(1); dlg.GoToStep(Step::Project); break;
    case 3: dlg.HideStartPage(); dlg.GoToStep(Step::Load); break;
    case 4: dlg.HideStartPage(); dlg.GoToStep(Step::Selection); break;
    case 5: dlg.HideStartPage(); dlg.GoToStep(Step::Grouping); break;
    case 6: dlg.HideStartPage(); dlg.GoToStep(Step::OutdoorUnits); break;
    case 7: dlg.HideStartPage(); dlg.GoToStep(Step::PipingDrawing); break;
    case 8: dlg.HideStartPage(); dlg.GoToStep(Step::Controllers); break;
    case 9: dlg.HideStartPage(); dlg.GoToStep(Step::Wiring); break;
    case 10: dlg.HideStartPage(); dlg.GoToStep(Step::Result); break;
    case 11: dlg.HideStartPage(); dlg.GoToStep(Step::End); break;
    }
}

// Returns the first bar that is not hidden, in the order of the list, or null when none is shown.
// isHidden() looks at the bar's own state and not at its parents, so the answer also holds in
// tests that never show the window.
CSubStepBar* ShownBar(const CHexlonDlg& dlg)
{
    for (CSubStepBar* bar : std::initializer_list<CSubStepBar*>{
             dlg.Bar(Step::Selection), dlg.Bar(Step::Controllers), dlg.Bar(Step::Load),
             dlg.Bar(Step::Project), dlg.Bar(Step::PipingDrawing)})
        if (!bar->isHidden())
            return bar;
    return nullptr;
}

// Gives an empty name when no bar is shown, so table rows can write "" for steps without a bar,
// such as result and end.
QString BarName(const CHexlonDlg& dlg)
{
    CSubStepBar* bar = ShownBar(dlg);
    return bar ? bar->objectName() : QString();
}

// Counts the calls of the two page handlers. The inherited constructors let the test's factory
// build it with a title and parent like a plain step page.
class CountingPage : public CStepPage {
public:
    using CStepPage::CStepPage;
    int shown = 0;
    int hidden = 0;

protected:
    void OnPageShown() override { ++shown; }
    void OnPageHidden() override { ++hidden; }
};
} // namespace

// Each test builds its own program folder and window, so no flags, paths or queued answers carry
// over between rows. Qt Test runs the private slots in the order they are declared and feeds a
// slot from the one with the same name plus _data.
class StepMachineTest : public QObject {
    Q_OBJECT
private slots:
    void steps_data();
    void steps();
    void newProjectShowsProjectStepOnly();
    void projectNameHasTheKeyboard_data();
    void projectNameHasTheKeyboard();
    void startPageHidesEveryButton();
    void checksStopWithTheirMessage_data();
    void checksStopWithTheirMessage();
    void loadRowsOutsideBandAsk_data();
    void loadRowsOutsideBandAsk();
    void nextOnProjectStepAsksForFileWithTimedSave();
    void stepSwitchSaves_data();
    void stepSwitchSaves();
    void pageHandlersRunOnStepSwitchNotOnMinimise();
};

// The first four columns set up and trigger a move, the others are what must be seen afterwards.
// In "next 1 load mode" the window stands on step 1 without flags, NEXT lands on step 3 with the
// load bar, P and L are enabled, and the flag L has been added.
void StepMachineTest::steps_data()
{
    QTest::addColumn<int>("from");
    // Flag letters and button letters are two alphabets. Flag P goes with button D, while button P
    // is the project step and is enabled even when no flag is set: flags "P" give the buttons "PD"
    // in the drawing directly rows.
    QTest::addColumn<QString>("flags");
    QTest::addColumn<int>("selection");  // the project's selection method
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("bar");
    QTest::addColumn<int>("marker");     // the bar's red sub-step, -1 for none marked
    QTest::addColumn<QString>("buttons");
    QTest::addColumn<QString>("flagsAfter");

    QTest::newRow("next 1 load mode") << 1 << "" << 0 << "next" << 3 << "Room Load Calculation"
                                      << "CSelectLoadDlg" << -1 << "PL" << "L";
    QTest::newRow("next 1 drawing directly") << 1 << "" << 1 << "next" << 7 << "Refrigerant Piping Drawing"
                                             << "CSelectionDrawDlg" << -1 << "PD" << "P";
    QTest::newRow("next 3") << 3 << "L" << 0 << "next" << 4 << "IU Selection" << "CSelectionDlg" << 0
                            << "PLS" << "LS";
    QTest::newRow("next 4") << 4 << "LS" << 0 << "next" << 5 << "IU Grouping" << "CSelectionDlg" << 1
                            << "PLS" << "LSG";
    QTest::newRow("next 5") << 5 << "LSG" << 0 << "next" << 6 << "OutDoor Unit" << "CSelectionDlg" << 2
                            << "PLS" << "LSGO";
    QTest::newRow("next 6") << 6 << "LSGO" << 0 << "next" << 7 << "Refrigerant Piping Drawing"
                            << "CSelectionDrawDlg" << -1 << "PLSD" << "LSGOP";
    // Steps 4, 5 and 6 share one bar with the markers 0, 1 and 2. Steps 8 and 9 share another, but
    // there the markers are 0 and 2, so a marker can't be worked out from the step number alone.
    QTest::newRow("next 7") << 7 << "LSGOP" << 0 << "next" << 8 << "Controller Selection"
                            << "CSelectControlDlg" << 0 << "PLSDC" << "LSGOPC";
    QTest::newRow("next 8") << 8 << "LSGOPC" << 0 << "next" << 9 << "Electrical Drawing"
                            << "CSelectControlDlg" << 2 << "PLSDC" << "LSGOPCE";
    QTest::newRow("next 9") << 9 << "LSGOPCE" << 0 << "next" << 10 << "RESULT" << "" << -1
                            << "PLSDCR" << "LSGOPCER";
    QTest::newRow("next 10") << 10 << "LSGOPCER" << 0 << "next" << 11 << "Congratulations!" << "" << -1
                             << "PLSDCR" << "LSGOPCERN";
    // NEXT on the last step returns to the start page and adds no flag. The button column is
    // filled in but not compared here, because steps() skips bar and buttons on step 0.
    QTest::newRow("next 11") << 11 << "LSGOPCERN" << 0 << "next" << 0 << "start" << "" << -1
                             << "PLSDCR" << "LSGOPCERN";
    QTest::newRow("previous 1") << 1 << "" << 0 << "previous" << 0 << "start" << "" << -1 << "P" << "";
    QTest::newRow("previous 4") << 4 << "LS" << 0 << "previous" << 3 << "Room Load Calculation"
                                << "CSelectLoadDlg" << -1 << "PLS" << "LS";
    // Going back is guarded as well: without the flag L step 3 can't be entered, so the window
    // stays on step 4 and the flags do not change.
    QTest::newRow("previous 4 without load flag") << 4 << "S" << 0 << "previous" << 4 << "IU Selection"
                                                  << "CSelectionDlg" << 0 << "PS" << "S";
    // With selection method 1 the steps 3 to 6 are passed over in both directions: NEXT goes from
    // 1 to 7, PREVIOUS from 7 to 1.
    QTest::newRow("previous 7 drawing directly") << 7 << "P" << 1 << "previous" << 1
                                                 << "Project Information Setting" << "CSelectProjectDlg"
                                                 << -1 << "PD" << "P";
    QTest::newRow("previous 7") << 7 << "LSGOP" << 0 << "previous" << 6 << "OutDoor Unit"
                                << "CSelectionDlg" << 2 << "PLSD" << "LSGOP";
    QTest::newRow("previous 11") << 11 << "LSGOPCERN" << 0 << "previous" << 10 << "RESULT" << "" << -1
                                 << "PLSDCR" << "LSGOPCERN";
    // The flags stay "LSG" after this jump. NEXT from step 5 reaches the same page but adds O, so
    // the two ways to a step differ in the progress they record.
    QTest::newRow("outdoor units need grouping, not their own flag")
        << 1 << "LSG" << 0 << "outdoor" << 6 << "OutDoor Unit" << "CSelectionDlg" << 2 << "PLS" << "LSG";
    QTest::newRow("guard refuses") << 1 << "L" << 0 << "piping" << 1 << "Project Information Setting"
                                   << "CSelectProjectDlg" << -1 << "PL" << "L";
    // The row starts with "LSP" and ends with "LP": the jump takes the selection flag away, and
    // the S button is disabled with it.
    QTest::newRow("drawing directly disables selection") << 1 << "LSP" << 1 << "piping" << 7
                                                         << "Refrigerant Piping Drawing"
                                                         << "CSelectionDrawDlg" << -1 << "PLD" << "LP";
    // Unlike the jump to the outdoor units, this jump records its own step, so "C" becomes "CR"
    // and the R button is enabled.
    QTest::newRow("result needs controller flag, not its own") << 1 << "C" << 0 << "result" << 10
                                                               << "RESULT" << "" << -1 << "PCR" << "CR";
    // The jump to the end adds no N, which NEXT from step 10 does. The next row is the counterpart
    // in load mode, where the missing grouping flag keeps the window on step 1.
    QTest::newRow("end in drawing directly needs no grouping") << 1 << "P" << 1 << "end" << 11
                                                               << "Congratulations!" << "" << -1 << "PD" << "P";
    QTest::newRow("end without grouping") << 1 << "L" << 0 << "end" << 1 << "Project Information Setting"
                                          << "CSelectProjectDlg" << -1 << "PL" << "L";
    // This action moves nowhere. It only has the buttons worked out again on step 8, where a
    // missing L and S must leave those two buttons disabled although later steps are enabled.
    QTest::newRow("buttons at 8 with only piping") << 8 << "PC" << 0 << "controller" << 8
                                                   << "Controller Selection" << "CSelectControlDlg" << 0
                                                   << "PDC" << "PC";
}

void StepMachineTest::steps()
{
    QFETCH(int, from);
    QFETCH(QString, flags);
    QFETCH(int, selection);
    QFETCH(QString, action);
    // The order of these locals matters: they are destroyed in reverse, so the window goes first,
    // while the folder, the message sink and the scripted services it may still use exist.
    ProgramFolder folder;
    ScriptedMessageSink sink;
    ScriptedStepServices services;
    MainWindow window;
    CHexlonDlg& dlg = *window.dlg;
    // The selection method is held by the project and by the window's drawing directly switch.
    // Both must agree before a step is entered, or rows with method 1 would mix the two routes.
    window.project->m_nSelection = selection;
    dlg.SetDrawDirect(selection == 1);
    dlg.ProjectPage()->ShowProjectValues();
    SetFlags(dlg, flags + (from == 8 ? "C" : ""));
    Enter(dlg, from);
    // Sets the row's exact flags again after the entry, so the action starts from the state the
    // table names and the comparison with flagsAfter shows only what the action changed.
    SetFlags(dlg, flags);
    QCOMPARE(int(dlg.CurrentStep()), from);

    if (action == "next")
        dlg.OnNext();
    else if (action == "previous")
        dlg.OnPrevious();
    else if (action == "outdoor")
        dlg.GoToStep(Step::OutdoorUnits);
    else if (action == "piping")
        dlg.GoToStep(Step::PipingDrawing);
    else if (action == "result")
        dlg.GoToStep(Step::Result);
    else if (action == "end")
        dlg.GoToStep(Step::End);
    else if (action == "controller")
        dlg.UpdateStepButtons();

    QTEST(int(dlg.CurrentStep()), "step");
    QTEST(ShownPage(dlg), "page");
    // The start page covers whatever bar was shown.
    if (int(dlg.CurrentStep()) != 0)
        QTEST(BarName(dlg), "bar");
    QFETCH(int, marker);
    // With -1 the marker is not compared. That also keeps ShownBar() from being dereferenced on
    // the result and end steps, where it returns null.
    if (marker >= 0)
        QCOMPARE(ShownBar(dlg)->ActiveStep(), marker);
    QFETCH(QString, buttons);
    if (int(dlg.CurrentStep()) != 0)
        QCOMPARE(EnabledStepButtons(dlg), buttons);
    QTEST(Flags(dlg), "flagsAfter");
    // Holds for refused moves too: a guard that finds a flag missing keeps the step silently.
    // Messages belong to the completion checks, which checksStopWithTheirMessage() covers.
    QVERIFY(sink.messages.isEmpty());
    // Must be true on steps 7 and 9 and false elsewhere, so the rows that leave step 7, for 6, 8
    // or 1, also prove that it is switched off again.
    QCOMPARE(services.systemManagerShown, int(dlg.CurrentStep()) == 7 || int(dlg.CurrentStep()) == 9);
}

void StepMachineTest::newProjectShowsProjectStepOnly()
{
    ProgramFolder folder;
    ScriptedMessageSink sink;
    MainWindow window;
    CHexlonDlg& dlg = *window.dlg;
    // Starts from a project with full progress, a load flag and a path, so that the checks below
    // can tell a real reset from values that were empty anyway.
    SetFlags(dlg, "LSGOPCERN");
    window.project->m_bLoad = 1;
    window.project->m_szFilePath = "/somewhere/old.csp";
    // Taken after the old project's values are set and before New, which has to go through without
    // a question, as the last check of this test demands.
    dlg.ProjectPage()->TakeBaseline();
    dlg.StartPage()->OnNew();
    QCOMPARE(int(dlg.CurrentStep()), 1);
    QCOMPARE(ShownPage(dlg), QString("Project Information Setting"));
    QCOMPARE(EnabledStepButtons(dlg), QString("P"));
    // The new project has reached no step: nothing is left of the old project's progress.
    QCOMPARE(Flags(dlg), QString());
    QVERIFY(window.project->m_szFilePath.isEmpty());
    QCOMPARE(window.project->m_bLoad, 0);
    // isVisibleTo() asks whether the button would show if the window did, so this test needs no
    // window on the screen.
    QVERIFY(dlg.Button(CHexlonDlg::IDC_NEXT)->isVisibleTo(&dlg));
    QVERIFY(!dlg.Button(CHexlonDlg::IDC_SAVE)->isVisibleTo(&dlg));
    QVERIFY(!dlg.Button(CHexlonDlg::IDC_ECONOMICS)->isVisibleTo(&dlg));
    QVERIFY(!dlg.Button(CHexlonDlg::IDC_DATABASE)->isVisibleTo(&dlg));
    QVERIFY(sink.questions.isEmpty());
}

void StepMachineTest::projectNameHasTheKeyboard_data()
{
    QTest::addColumn<bool>("open");
    QTest::newRow("New") << false;
    QTest::newRow("Open") << true;
}

void StepMachineTest::projectNameHasTheKeyboard()
{
    QFETCH(bool, open);
    ProgramFolder folder;
    ScriptedMessageSink sink;
    MainWindow window;
    CHexlonDlg& dlg = *window.dlg;
    dlg.show();
    // Keyboard focus exists only in an active window. Without this wait focusWidget() could be
    // null and the test would fail for a reason unrelated to the page.
    QVERIFY(QTest::qWaitForWindowActive(&dlg));
    if (open)
        sink.openFiles.enqueue(folder.filePath("site.csp"));
    // A real click is used because it can move the focus to the start page's button itself. The
    // project name must still have the focus once the click has been handled.
    QTest::mouseClick(open ? dlg.StartPage()->OpenButton() : dlg.StartPage()->NewButton(), Qt::LeftButton);
    QCOMPARE(int(dlg.CurrentStep()), 1);
    QLineEdit* name = dlg.ProjectPage()->Edit(CProjectSetDlg::IDC_PROJECT_NAME);
    QCOMPARE(QApplication::focusWidget(), name);
    QCOMPARE(name->selectedText(), name->text());
    // Typing replaces the default name, in the page and in the project.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Dock 4"));
    QCOMPARE(name->text(), QStringLiteral("Dock 4"));
    QCOMPARE(window.project->m_szProjectName, QStringLiteral("Dock 4"));
}

void StepMachineTest::startPageHidesEveryButton()
{
    ProgramFolder folder;
    MainWindow window;
    CHexlonDlg& dlg = *window.dlg;
    QCOMPARE(int(dlg.CurrentStep()), 0);
    QCOMPARE(ShownPage(dlg), QString("start"));
    QVERIFY(ShownBar(dlg) == nullptr);
    // The id is passed as the failure text, since the loop would otherwise not tell which button
    // was visible.
    for (int id : {1013, 1018, 1014, 1015, 1019, 1017, 1024, 1038, 1053, 1054, 1016, 1023, 1032, 1077, 1078, 1079})
        QVERIFY2(!dlg.Button(id)->isVisibleTo(&dlg), qPrintable(QString::number(id)));
    QCOMPARE(dlg.Page(Step::Start)->geometry(), dlg.rect());
}

void StepMachineTest::checksStopWithTheirMessage_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("flags");
    QTest::addColumn<QString>("failing");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("message");

    // The word "default" means that no scripted services are installed, so the message comes from
    // the program's own load check. An empty message column demands that nothing at all is shown.
    QTest::newRow("no floor") << 3 << "L" << "default" << "next"
                              << "Haven't finished load calculation,Floor quantity less than 1";
    QTest::newRow("selection step entered without loads") << 3 << "LS" << "default" << "selection"
                              << "Haven't finished load calculation,Floor quantity less than 1";
    QTest::newRow("row without model") << 4 << "LS" << "model" << "next" << "Equipment haven't been selected fully";
    QTest::newRow("row without model, piping button") << 4 << "LSP" << "model" << "piping"
                                                      << "Equipment haven't been selected fully";
    QTest::newRow("grouping") << 5 << "LSG" << "grouping" << "next" << "";
    QTest::newRow("combination ratio") << 6 << "LSGO" << "ratio" << "next" << "";
    QTest::newRow("piping calculation") << 7 << "LSGOP" << "piping" << "next" << "";
    // The same failing check is silent when NEXT asks it on step 7, two rows up. Only the jump to
    // the result, made from another page, has to tell the user where to look.
    QTest::newRow("result with failing piping") << 8 << "LSGOPC" << "piping" << "result" << "Pls check drawing page.";
    // A check stopped by a picture it could not write has said so: the drawing is not blamed.
    QTest::newRow("result with unwritable piping pictures")
        << 8 << "LSGOPC" << "piping write" << "result" << "The piping drawing could not be written to /x/S1.svg\nThe disk is full.";
    QTest::newRow("wiring drawings") << 9 << "LSGOPCE" << "wiring" << "next" << "";
}

void StepMachineTest::checksStopWithTheirMessage()
{
    QFETCH(int, from);
    QFETCH(QString, flags);
    QFETCH(QString, failing);
    QFETCH(QString, action);
    ProgramFolder folder;
    ScriptedMessageSink sink;
    std::unique_ptr<ScriptedStepServices> services;
    if (failing != "default")
        services = std::make_unique<ScriptedStepServices>();
    MainWindow window;
    CHexlonDlg& dlg = *window.dlg;
    SetFlags(dlg, flags);
    Enter(dlg, from);
    QCOMPARE(int(dlg.CurrentStep()), from);
    // The failures are switched on after the step has been entered. Set earlier, they could stop
    // the entry itself, and the action under test would never be reached.
    if (services) {
        services->rowWithoutModel = failing == "model" ? 2 : -1;
        services->groupingOk = failing != "grouping";
        services->ratioOk = failing != "ratio";
        // Covers both "piping" and "piping write". The second also sets a failure text, which must
        // then be shown in place of the hint to check the drawing page.
        services->pipingOk = !failing.startsWith("piping");
        if (failing == "piping write")
            services->pipingWriteFailure = "The piping drawing could not be written to /x/S1.svg\nThe disk is full.";
        services->wiringOk = failing != "wiring";
    }
    const QString page = ShownPage(dlg);
    if (action == "next")
        dlg.OnNext();
    else if (action == "selection")
        dlg.GoToStep(Step::Selection);
    else if (action == "piping")
        dlg.GoToStep(Step::PipingDrawing);
    else if (action == "result")
        dlg.GoToStep(Step::Result);
    QCOMPARE(int(dlg.CurrentStep()), from);
    QCOMPARE(ShownPage(dlg), page);
    // A failed check must leave no trace: the step, the page and the flags are as before, so the
    // step that was not reached does not count as reached.
    QCOMPARE(Flags(dlg), flags);
    QFETCH(QString, message);
    // The failing service shows its own message; the step machine adds none.
    QCOMPARE(sink.messages, message.isEmpty() ? QStringList() : QStringList{message});
    if (services)
        QCOMPARE(services->reports, 0);
}

void StepMachineTest::loadRowsOutsideBandAsk_data()
{
    QTest::addColumn<bool>("ok");
    QTest::newRow("cancel stays") << false;
    QTest::newRow("ok goes on") << true;
}

void StepMachineTest::loadRowsOutsideBandAsk()
{
    QFETCH(bool, ok);
    ProgramFolder folder;
    ScriptedMessageSink sink;
    ScriptedStepServices services;
    MainWindow window;
    CHexlonDlg& dlg = *window.dlg;
    SetFlags(dlg, "LS");
    Enter(dlg, 4);
    services.rowsWithinLoad = 0;
    // The answer is queued before NEXT because the question is asked and answered inside that
    // call. Cancel must also leave the grouping flag at 0, not just keep the page.
    sink.okAnswers.enqueue(ok);
    dlg.OnNext();
    QCOMPARE(sink.questions, QStringList{"Equipment selection exceed the Load calculation.continue?cancel?"});
    QCOMPARE(int(dlg.CurrentStep()), ok ? 5 : 4);
    QCOMPARE(dlg.Project().m_bIUGroup, ok ? 1 : 0);
    QCOMPARE(window.project->m_bIUGroup, ok ? 1 : 0);
}

void StepMachineTest::nextOnProjectStepAsksForFileWithTimedSave()
{
    ProgramFolder folder;
    ScriptedMessageSink sink;
    MainWindow window;
    CHexlonDlg& dlg = *window.dlg;
    dlg.SetSaveStyle(0);
    Enter(dlg, 1);
    // No file name is queued, which stands for a cancelled file question: the window stays on step
    // 1, with no flag and no path. The second NEXT gets "job", stores it as "job.csp" and goes on
    // to step 3.
    dlg.OnNext();
    QCOMPARE(int(dlg.CurrentStep()), 1);
    QCOMPARE(Flags(dlg), QString());
    QVERIFY(window.project->m_szFilePath.isEmpty());

    sink.saveFiles.enqueue(folder.filePath("job"));
    dlg.OnNext();
    QCOMPARE(int(dlg.CurrentStep()), 3);
    QCOMPARE(window.project->m_szFilePath, folder.filePath("job.csp"));
    // Nothing is written yet: the timer writes it.
    QVERIFY(window.project->saves.isEmpty());
}

// A save needs style 1, the timer switch off, a path and a jump that succeeds; the last four rows
// break one of these each. Even then, the jumps to project, controller and result write nothing.
void StepMachineTest::stepSwitchSaves_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("timed");
    QTest::addColumn<bool>("path");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<int>("saves");

    QTest::newRow("project") << 1 << 0 << true << "project" << 0;
    QTest::newRow("load") << 1 << 0 << true << "load" << 1;
    QTest::newRow("selection") << 1 << 0 << true << "selection" << 1;
    QTest::newRow("grouping") << 1 << 0 << true << "grouping" << 1;
    QTest::newRow("outdoor") << 1 << 0 << true << "outdoor" << 1;
    QTest::newRow("piping") << 1 << 0 << true << "piping" << 1;
    QTest::newRow("controller") << 1 << 0 << true << "controller" << 0;
    QTest::newRow("wiring") << 1 << 0 << true << "wiring" << 1;
    QTest::newRow("result") << 1 << 0 << true << "result" << 0;
    QTest::newRow("end") << 1 << 0 << true << "end" << 1;
    QTest::newRow("no path") << 1 << 0 << false << "load" << 0;
    QTest::newRow("timed style") << 0 << 0 << true << "load" << 0;
    QTest::newRow("manual with timer switch on") << 1 << 1 << true << "load" << 0;
    QTest::newRow("refused by guard") << 1 << 0 << true << "refused" << 0;
}

void StepMachineTest::stepSwitchSaves()
{
    QFETCH(int, style);
    QFETCH(int, timed);
    QFETCH(bool, path);
    QFETCH(QString, operation);
    ProgramFolder folder;
    ScriptedMessageSink sink;
    ScriptedStepServices services;
    MainWindow window;
    CHexlonDlg& dlg = *window.dlg;
    dlg.SetSaveStyle(style);
    dlg.SetTimedSave(timed);
    if (path)
        window.project->m_szFilePath = folder.filePath("p.csp");
    SetFlags(dlg, operation == "refused" ? "" : "LSGOPCERN");
    // Sets the window's clock before the jump, so that a last save time of 5000 shows the save was
    // stamped during this step switch.
    window.now = 5000;
    if (operation == "project") dlg.GoToStep(Step::Project);
    else if (operation == "load" || operation == "refused") dlg.GoToStep(Step::Load);
    else if (operation == "selection") dlg.GoToStep(Step::Selection);
    else if (operation == "grouping") dlg.GoToStep(Step::Grouping);
    else if (operation == "outdoor") dlg.GoToStep(Step::OutdoorUnits);
    else if (operation == "piping") dlg.GoToStep(Step::PipingDrawing);
    else if (operation == "controller") dlg.GoToStep(Step::Controllers);
    else if (operation == "wiring") dlg.GoToStep(Step::Wiring);
    else if (operation == "result") dlg.GoToStep(Step::Result);
    else if (operation == "end") dlg.GoToStep(Step::End);
    QFETCH(int, saves);
    QCOMPARE(window.project->saves.size(), saves);
    // The write runs in the background: the next page does not wait for a large file.
    QCOMPARE(window.project->backgroundSaves, saves);
    if (saves)
        QCOMPARE(dlg.LastSaveTime(), qint64(5000));
}

void StepMachineTest::pageHandlersRunOnStepSwitchNotOnMinimise()
{
    ProgramFolder folder;
    ScriptedMessageSink sink;
    auto owned = std::make_unique<RecordingProject>();
    CHexlonDlg dlg(std::move(owned));
    CountingPage* page = nullptr;
    // Registered before the pages are set up, so the window takes this page for the load step. The
    // factory stores the pointer when the window calls it, and page stays null until then.
    dlg.RegisterStepPage(Step::Load, [&page](CPagesHost&, QWidget* parent) {
        return page = new CountingPage("Room Load Calculation", "", parent);
    });
    dlg.resize(1024, 770);
    dlg.CreateStepPages();
    dlg.SetUpButtons();
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    dlg.HideStartPage();
    // Opens the guard of the load step; without the flag the jump would be refused and the
    // counters would prove nothing.
    dlg.Project().m_bLoad = 1;
    dlg.GoToStep(Step::Load);
    QCOMPARE(page->shown, 1);
    dlg.showMinimized();
    // Lets the window events of minimising and restoring arrive before the counters are read. The
    // second jump to the same step must not count either: shown stays 1 and hidden 0 until the
    // project step is entered.
    QCoreApplication::processEvents();
    dlg.showNormal();
    QCoreApplication::processEvents();
    dlg.GoToStep(Step::Load);
    QCOMPARE(page->shown, 1);
    QCOMPARE(page->hidden, 0);
    dlg.GoToStep(Step::Project);
    QCOMPARE(page->hidden, 1);
}

// The tests create widgets, so they need the QApplication that this macro sets up; a main without
// a GUI would not do.
QTEST_MAIN(StepMachineTest)
#include "tst_StepMachine.moc"
