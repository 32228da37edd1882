#include "shell/main/MainWindowProjectShell.h"

#include "shell/main/HexlonDlg.h"
#include "shell/pages/ProjectSetDlg.h"

void MainWindowProjectShell::ProjectSaveStarted()
{
    m_dlg.SetLastSaveTime(m_dlg.Now());
}

void MainWindowProjectShell::SelectionModeLoaded(int drawDirect)
{
    m_dlg.SetDrawDirect(drawDirect);
}

void MainWindowProjectShell::LoadMethodLoaded(int checkLoad)
{
    if (CProjectSetDlg* page = m_dlg.ProjectPage())
        page->SetDetailedFlag(checkLoad);
}

bool MainWindowProjectShell::SavesAtStepSwitch() const
{
    return m_dlg.SavesAtStepSwitch();
}

QObject* MainWindowProjectShell::MainWindow() const
{
    return &m_dlg;
}
