// The main window's side of what the start, project and end pages ask of it.
#include "shell/main/HexlonDlg.h"

#include "model/systems/DrawEditorLink.h"
#include "shell/pages/ProjectSetPage.h"
#include "shell/pages/StartPage.h"
#include "shell/steps/StepPageOf.h"
#include "shell/steps/SubStepBars.h"

#include <QAbstractButton>

void CHexlonDlg::SetDrawDirect(int drawDirect)
{
    m_bDrawDirect = drawDirect;
    SetDrawDirectMode(drawDirect != 0);
}

void CHexlonDlg::EnableSelectionStep()
{
    m_buttons[IDC_SELECTION]->setEnabled(true);
}

void CHexlonDlg::SetProjectSubStep(int step)
{
    if (m_pSelectProjectDlg)
        m_pSelectProjectDlg->SetActiveStep(step);
}

void CHexlonDlg::StartNewProject()
{
    // Grouping, outdoor units, wiring and the end step keep their flags: their buttons follow
    // the earlier steps' flags anyway.
    m_bLoad = m_bSelect = m_bPipeDraw = m_bControlSelct = m_bResult = 0;
    m_nStep = 1;
    UpdateStepButtons();
    ApplyLanguageCaptions();
}

void CHexlonDlg::ProjectOpened()
{
    // The opened project's progress is the file's: the step the window was on is not marked
    // as reached in it.
    TakeProjectFlags();
    ShowStepButtonStates();
}

COpenDialog* CHexlonDlg::StartPage() const
{
    return m_pOpenDlg ? &static_cast<CStepPageOf<COpenDialog>*>(m_pOpenDlg)->Inner() : nullptr;
}

CProjectSetDlg* CHexlonDlg::ProjectPage() const
{
    return m_pProjectSetDlg ? &static_cast<CStepPageOf<CProjectSetDlg>*>(m_pProjectSetDlg)->Inner() : nullptr;
}
