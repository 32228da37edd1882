// The main window's side of what the start, project and end pages ask of it.
#include "shell/main/HexlonDlg.h"

#include "model/systems/DrawEditorLink.h"
#include "shell/steps/SubStepBar.h"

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
    if (CSubStepBar* bar = Bar(Step::Project))
        bar->SetActiveStep(step);
}

void CHexlonDlg::StartNewProject()
{
    // The new project has reached no step yet.
    m_nStep = Step::Project;
    UpdateStepButtons();
    ApplyLanguageCaptions();
}

void CHexlonDlg::ProjectOpened()
{
    UpdateStepButtons();
}

COpenDialog* CHexlonDlg::StartPage() const
{
    return m_pStartPage;
}

CProjectSetDlg* CHexlonDlg::ProjectPage() const
{
    return m_pProjectPage;
}
