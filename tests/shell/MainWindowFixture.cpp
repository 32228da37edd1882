/*
 * These helpers let tests drive the main window without real project files and read its state back
 * as short strings. RecordingProject overrides saving, loading and clearing, with outcomes chosen
 * by the test. ProgramFolder points LUMRA_HOME at a folder of its own for as long as it lives, and
 * MainWindow builds the dialog with its pages and buttons. SetFlags and Flags then write and read
 * the step flags, while EnabledStepButtons and ShownPage report what the user could see.
 */
#include "MainWindowFixture.h"

#include "model/project/ProjectShell.h"
#include "shell/steps/StepPage.h"

#include <QAbstractButton>

bool RecordingProject::SaveProject(const QString& path)
{
    GetProjectShell().ProjectSaveStarted();
    if (path.startsWith(QString::fromLocal8Bit(qgetenv("LUMRA_HOME")) + QLatin1Char('/')))
        saves << path;
    return saveSucceeds;
}

bool RecordingProject::LoadProject(const QString& path)
{
    // Clearing comes before the success check, so a refused load also raises clears and leaves the
    // project emptied.
    Clear();
    if (!loadSucceeds)
        return false;
    // Only the lowest bit counts: loadedFlags 7 gives 1, 6 gives 0.
    m_bLoad = loadedFlags & 1;
    m_szFilePath = path;
    return true;
}

void RecordingProject::Clear()
{
    ++clears;
    CProject::Clear();
}

// Installing this object hands back the services in force before it, which the destructor
// reinstates; nested instances must therefore end in reverse order.
ScriptedStepServices::ScriptedStepServices() : m_previous(SetStepServices(this)) {}

ScriptedStepServices::~ScriptedStepServices()
{
    SetStepServices(m_previous);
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
    // Taken before the move, as owned is empty afterwards. It stays null when recording is false.
    project = owned.get();
    dlg = std::make_unique<CHexlonDlg>(std::move(owned));
    dlg->m_clock = [this] { return now; };
    dlg->resize(1024, 770);
    dlg->CreateStepPages();
    dlg->SetUpButtons();
}

namespace {
const char kFlagLetters[] = "LSGOPCERN";

// The order here must match kFlagLetters, and index must lie in 0 to 8: index 3 is 'O' and
// m_bOUSelect.
int* FlagOf(CHexlonDlg& dlg, int index)
{
    int* flags[] = {&dlg.m_bLoad, &dlg.m_bSelect, &dlg.m_bIUGroup, &dlg.m_bOUSelect,
                    &dlg.m_bPipeDraw, &dlg.m_bControlSelct, &dlg.m_bElectricDraw,
                    &dlg.m_bResult, &dlg.m_bEnd};
    return flags[index];
}
} // namespace

void SetFlags(CHexlonDlg& dlg, const QString& letters)
{
    for (int i = 0; i < 9; ++i)
        *FlagOf(dlg, i) = letters.contains(QLatin1Char(kFlagLetters[i])) ? 1 : 0;
}

// Letters come out in kFlagLetters order, so flags set with "GL" read back as "LG".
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

// The start page may be null; the other pages are dereferenced unchecked and must exist. The first
// visible one in list order wins, and an empty string means none is shown.
QString ShownPage(const CHexlonDlg& dlg)
{
    if (dlg.m_pOpenDlg && dlg.m_pOpenDlg->IsPageVisible())
        return QStringLiteral("start");
    for (CStepPage* page : {dlg.m_pDrawingDlg, dlg.m_pLoadDlg, dlg.m_pIUSelectionDlg,
                            dlg.m_pIUGroupDlg, dlg.m_pOUSelectionDlg, dlg.m_pProjectSetDlg,
                            dlg.m_pResultDlg, dlg.m_pElectricDrawDlg, dlg.m_pElectricSelectionDlg,
                            dlg.m_pEndDlg})
        if (page->IsPageVisible())
            return page->objectName();
    return QString();
}
