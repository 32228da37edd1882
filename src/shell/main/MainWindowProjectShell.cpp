#include "shell/main/MainWindowProjectShell.h"

#include "shell/main/HexlonDlg.h"

void MainWindowProjectShell::ProjectSaveStarted()
{
    m_dlg.m_tLastSave = m_dlg.m_clock();
}

void MainWindowProjectShell::SelectionModeLoaded(int drawDirect)
{
    m_dlg.m_bDrawDirect = drawDirect;
}

bool MainWindowProjectShell::SavesAtStepSwitch() const
{
    return m_dlg.SavesAtStepSwitch();
}

QObject* MainWindowProjectShell::MainWindow() const
{
    return &m_dlg;
}
