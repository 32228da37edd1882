/*
 * Forwards what the project reports or asks to the main window, which it holds by reference and
 * which must therefore outlive its use.
 */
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

// Without a page the flag is stored inverted: 1 sets m_nLoadCalculation to 0, and 0 sets it to 1.
void MainWindowProjectShell::LoadMethodLoaded(int checkLoad)
{
    // A page not made yet shows the project's method when it is.
    if (CProjectSetDlg* page = m_dlg.ProjectPageIfMade())
        page->SetDetailedFlag(checkLoad);
    else
        m_dlg.Project().m_nLoadCalculation = checkLoad ? 0 : 1;
}

bool MainWindowProjectShell::SavesAtStepSwitch() const
{
    return m_dlg.SavesAtStepSwitch();
}

QObject* MainWindowProjectShell::MainWindow() const
{
    return &m_dlg;
}
