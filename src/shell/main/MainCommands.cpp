// The START menu, help look-up and the automatic save of the main window.
#include "shell/main/HexlonDlg.h"

#include "foundation/FileWriteFailure.h"
#include "foundation/Language.h"
#include "foundation/MessageSink.h"
#include "foundation/Messages.h"
#include "shell/pages/AboutDlg.h"
#include "shell/pages/HelpDialog.h"
#include "shell/pages/ProjectFileDialogs.h"
#include "shell/pages/SaveAutoDlg.h"
#include "shell/pages/UnitSetDlg.h"
#include "shell/pages/ProjectSetDlg.h"
#include "shell/main/StepTable.h"
#include "shell/pages/StartMenu.h"
#include "shell/pages/OpenDialog.h"
#include "shell/steps/StepPage.h"

#include <QAbstractButton>
#include <QFileInfo>

void CHexlonDlg::OnMainMenu()
{
    if (const int command = ExecStartMenu(m_buttons[IDC_MAIN], [this](const QString& name) { return HasCommand(name); }))
        RunMenuCommand(command);
}

void CHexlonDlg::RunMenuCommand(int command)
{
    switch (command) {
    case ID_NEW_PROJECT:
        if (COpenDialog* start = StartPage())
            start->OnNew();
        break;
    case ID_OPEN_PROJECT:
        // The start page's Open keeps the project until another has been read.
        if (COpenDialog* start = StartPage())
            start->OnOpen();
        break;
    case ID_SAVE_PROJECT:
        if (CProjectSetDlg* page = ProjectPage())
            page->SaveProjectFile();
        break;
    case ID_SAVE_AS:
        if (CProjectSetDlg* page = ProjectPage())
            page->SaveProjectFileAs();
        break;
    case ID_SAVE_AUTO: {
        CSaveAutoDlg dialog(m_nSaveStyle, m_nMintues, m_bSaveAuto, this);
        dialog.exec();
        break;
    }
    case ID_UNIT_SELECTION: {
        CUnitSetDlg dialog(m_pProject->m_nUnitIndex, m_pProject->m_nUnit, m_pProject->m_bPrintPrice, this);
        dialog.exec();
        // Whatever the dialog returned: the pages show the units the project holds now.
        RefreshAfterUnitChange();
        break;
    }
    case ID_DATABASE:
        RunCommand(WindowCommands::kDatabase);
        break;
    case ID_MODIFY_DATABASE:
        RunCommand(WindowCommands::kModifyDatabase);
        break;
    case ID_CLOSE:
        OnCloseProgram();
        break;
    case ID_ABOUT: {
        CAboutDlg dialog(this);
        dialog.exec();
        break;
    }
    default:
        break;
    }
}

void CHexlonDlg::RefreshAfterUnitChange()
{
    const bool byLoad = m_pProject->m_nSelection == 0;
    // One change, one message: the files the pages write again (pictures, the result page) that
    // could not be written, or not made permanent, are told once, the first with how many more.
    const CWriteMessagesOnce writeMessages;
    // In the steps' order: a page shows what the steps before it work out in the new units (the
    // result page the piping results).
    for (const StepDefinition& definition : StepTable()) {
        const bool shows = definition.loads == ShowsLoads::Always
            || (byLoad && definition.loads == ShowsLoads::SelectingByLoad);
        // A page not made yet reads the units when it is made.
        if (CStepPage* page = Slot(definition.step).page; page && shows)
            page->OnUnitsChanged();
    }
}

QString CHexlonDlg::HelpPagePath() const
{
    QString path = GetHelpFolder();
    // The visible page names the help page.
    for (CStepPage* page : Pages()) {
        if (page->IsPageVisible() && !page->HelpFileName().isEmpty()) {
            path += page->HelpFileName();
            break;
        }
    }
    return path;
}

void CHexlonDlg::OnHelp()
{
    const QString path = HelpPagePath();
    if (!QFileInfo(path).isFile()) {
        ShowMessage(Translate(QStringLiteral("No corresponding HELP file")));
        return;
    }
    CHelpDialog window(path, this);
    window.exec();
}

void CHexlonDlg::SaveProjectInBackground()
{
    const QString path = m_pProject->m_szFilePath;
    // The project restarts the timed save's interval through ProjectSaveStarted.
    m_pProject->SaveProjectInBackground(path, [this, path](bool saved) { AutomaticSaveEnded(saved, path); });
}

void CHexlonDlg::AutomaticSaveEnded(bool saved, const QString& path)
{
    const FileWriteOutcome& write = m_pProject->LastSave();
    FileWriteOutcome::State ended = FileWriteOutcome::Written;
    if (!saved)
        ended = FileWriteOutcome::NotWritten;
    else if (write.state == FileWriteOutcome::NotMadePermanent)
        ended = FileWriteOutcome::NotMadePermanent;
    // Saves that keep failing, or keep being written without being made permanent, are reported
    // once, not at every tick or step.
    if (std::exchange(m_lastAutomaticSave, ended) == ended || ended == FileWriteOutcome::Written)
        return;
    if (saved)
        WarnIfNotMadePermanent(path, write);
    else
        ShowWarning(SaveFailureText(*m_pProject, Translate(QStringLiteral("The project could not be saved to this file:")),
                                    path));
}

void CHexlonDlg::AutoSaveProject()
{
    // In the background as the timed save: a large project's write would hold up the next page.
    if (!m_pProject->m_szFilePath.isEmpty() && SavesAtStepSwitch())
        SaveProjectInBackground();
}
