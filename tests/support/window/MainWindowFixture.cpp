/*
 * Builds a main window whose project and step pages obey the test. The window asks a page whether
 * its step is complete, and the page answers from the current ScriptedStepServices, reached
 * through one file-wide pointer; the project likewise answers saves and loads from its own fields
 * and records them. A script must exist before the MainWindow to get scripted pages, and must
 * outlive their use. The free functions at the end turn flags, buttons and the visible page into
 * short texts for comparison.
 */
#include "support/window/MainWindowFixture.h"

#include "foundation/FileWriteFailure.h"
#include "foundation/Language.h"
#include "foundation/MessageSink.h"
#include "foundation/Messages.h"
#include "model/project/ProjectShell.h"
#include "shell/pages/CatalogueBrowserCommands.h"
#include "shell/steps/StepPage.h"

#include <QAbstractButton>

bool RecordingProject::SaveProject(const QString& path)
{
    GetProjectShell().ProjectSaveStarted();
    // The slash keeps sibling folders out: with LUMRA_HOME at /tmp/a, /tmp/a/x is recorded and
    // /tmp/ab/x is not. A save set to fail is recorded too.
    if (path.startsWith(QString::fromLocal8Bit(qgetenv("LUMRA_HOME")) + QLatin1Char('/')))
        saves << path;
    return saveSucceeds;
}

void RecordingProject::SaveProjectInBackground(const QString& path, std::function<void(bool)> done)
{
    ++backgroundSaves;
    // The callback runs before this returns, so no event loop is needed to see the result.
    done(SaveProject(path));
}

bool RecordingProject::LoadProject(const QString& path)
{
    // Clearing comes first, so a load set to fail still leaves an emptied project and a raised
    // clears count.
    Clear();
    if (!loadSucceeds)
        return false;
    // Only the lowest bit counts: 3 sets the load flag, 2 leaves it 0.
    m_bLoad = loadedFlags & 1;
    m_szFilePath = path;
    return true;
}

void RecordingProject::Clear()
{
    ++clears;
    CProject::Clear();
}

namespace {
ScriptedStepServices* g_script = nullptr;

// A title-only page whose checks and hooks are the script's.
class ScriptedStepPage : public CStepPage {
public:
    ScriptedStepPage(Step step, QWidget* parent) : CStepPage(parent), m_step(step) {}

    bool CheckStepComplete() override
    {
        // Looked up at each check, so a test can change the answers after the window is made.
        ScriptedStepServices& script = *ScriptedStepServices::Current();
        switch (m_step) {
        case Step::Load: return script.roomsOk;
        case Step::Selection:
            // Row 0 already counts as a row without a model; the default -1 passes on to the load
            // check.
            if (script.rowWithoutModel >= 0) {
                ShowMessage(Translate(QStringLiteral("Equipment haven't been selected fully")));
                return false;
            }
            // The question is asked only when rowsWithinLoad is 0, and OK then lets the step
            // complete.
            return script.rowsWithinLoad
                || AskOkCancel(parentWidget(), Translate(QStringLiteral("Warning")),
                               Translate(QStringLiteral("Equipment selection exceed the Load calculation.continue?cancel?")));
        case Step::Grouping: return script.groupingOk;
        case Step::OutdoorUnits: return script.ratioOk;
        case Step::PipingDrawing:
            if (!script.pipingOk && !script.pipingWriteFailure.isEmpty())
                ShowWriteFailure(script.pipingWriteFailure);
            return script.pipingOk;
        case Step::Wiring: return script.wiringOk;
        // Of the scripted steps, Controllers and Result end here and never hold the user back.
        default: return true;
        }
    }
    void OnSubStepButton(int button) override { ScriptedStepServices::Current()->subStepButtons << button; }

protected:
    void OnPageShown() override
    {
        if (m_step == Step::Result)
            ++ScriptedStepServices::Current()->reports;
    }

private:
    Step m_step;
};

// The side panel of the piping and wiring steps; the script records whether it is shown.
class ScriptedSidePanel : public CStepPage {
public:
    explicit ScriptedSidePanel(QWidget* parent) : CStepPage(QString(), QString(), parent) {}
    void ShowSystemReadouts(const QString& quantity, const QString& ratio) override
    {
        ScriptedStepServices::Current()->systemReadouts = {quantity, ratio};
    }
    void UpdateSystemReadouts() override { ++ScriptedStepServices::Current()->readoutUpdates; }

protected:
    void OnPageShown() override { ScriptedStepServices::Current()->systemManagerShown = true; }
    void OnPageHidden() override { ScriptedStepServices::Current()->systemManagerShown = false; }
};

// The steps that get a scripted page.
const Step kScriptedSteps[] = {Step::Load, Step::Selection, Step::Grouping, Step::OutdoorUnits,
                               Step::PipingDrawing, Step::Controllers, Step::Wiring, Step::Result};
} // namespace

// Scripts nest: the newest one answers, and its destructor brings back the one before.
ScriptedStepServices::ScriptedStepServices() : m_previous(g_script)
{
    g_script = this;
}

ScriptedStepServices::~ScriptedStepServices()
{
    g_script = m_previous;
}

ScriptedStepServices* ScriptedStepServices::Current()
{
    return g_script;
}

ProgramFolder::ProgramFolder()
{
    qputenv("LUMRA_HOME", m_dir.path().toUtf8());
}

ProgramFolder::~ProgramFolder()
{
    qunsetenv("LUMRA_HOME");
}

MainWindow::MainWindow(bool recording)
{
    auto owned = recording ? std::make_unique<RecordingProject>() : nullptr;
    // Taken before the move below empties owned; it stays null when the real project is wanted.
    project = owned.get();
    dlg = std::make_unique<CHexlonDlg>(std::move(owned));
    // The clock reads now at each call, so a test can move time on. It holds this, so the
    // MainWindow must stay at its address.
    dlg->SetClock([this] { return now; });
    if (ScriptedStepServices::Current()) {
        for (Step scripted : kScriptedSteps)
            dlg->RegisterStepPage(scripted, [scripted](CPagesHost&, QWidget* parent) {
                return new ScriptedStepPage(scripted, parent);
            });
        dlg->RegisterSidePanel({Step::PipingDrawing, Step::Wiring},
                               [](CPagesHost&, QWidget* parent) { return new ScriptedSidePanel(parent); });
    }
    // The START menu's catalogue entries, as the program has them.
    RegisterCatalogueBrowser(*dlg);
    dlg->resize(1024, 770);
    dlg->CreateStepPages();
    dlg->SetUpButtons();
}

namespace {
// Each letter's position is its flag's index in FlagOf, so both lists must keep the same order: G
// is at 2, as is m_bIUGroup.
const char kFlagLetters[] = "LSGOPCERN";

int* FlagOf(CHexlonDlg& dlg, int index)
{
    CProject& p = dlg.Project();
    int* flags[] = {&p.m_bLoad, &p.m_bSelect, &p.m_bIUGroup, &p.m_bOUSelect, &p.m_bPipeDraw,
                    &p.m_bControlSelct, &p.m_bElectricDraw, &p.m_bResult, &p.m_bEnd};
    return flags[index];
}
} // namespace

// Flags not named are cleared: "LS" sets load and select to 1 and the other seven to 0.
void SetFlags(CHexlonDlg& dlg, const QString& letters)
{
    for (int i = 0; i < 9; ++i)
        *FlagOf(dlg, i) = letters.contains(QLatin1Char(kFlagLetters[i])) ? 1 : 0;
}

// The letters come in the order of kFlagLetters, so flags set with "SL" read back as "LS".
QString Flags(const CHexlonDlg& dlg)
{
    QString letters;
    for (int i = 0; i < 9; ++i)
        if (*FlagOf(const_cast<CHexlonDlg&>(dlg), i))
            letters += QLatin1Char(kFlagLetters[i]);
    return letters;
}

QString EnabledStepButtons(const CHexlonDlg& dlg)
{
    const struct {
        int id;
        char letter;
    } buttons[] = {{CHexlonDlg::IDC_PROJECT, 'P'}, {CHexlonDlg::IDC_LOAD, 'L'},
                   {CHexlonDlg::IDC_SELECTION, 'S'}, {CHexlonDlg::IDC_PIPING, 'D'},
                   {CHexlonDlg::IDC_CONTROLLER, 'C'}, {CHexlonDlg::IDC_RESULT, 'R'}};
    QString letters;
    for (const auto& button : buttons)
        if (dlg.Button(button.id)->isEnabled())
            letters += QLatin1Char(button.letter);
    return letters;
}

QString ShownPage(const CHexlonDlg& dlg)
{
    // The start page may be absent, hence the null test; the other pages must exist.
    if (dlg.Page(Step::Start) && dlg.Page(Step::Start)->IsPageVisible())
        return QStringLiteral("start");
    // Were several pages visible, the first in the order of kSteps would be named.
    for (Step step : kSteps)
        if (step != Step::Start && dlg.Page(step)->IsPageVisible())
            return dlg.Page(step)->objectName();
    return QString();
}
