// The main window's side of what the start, project and end pages ask of it.
#include "shell/main/HexlonDlg.h"

#include "model/systems/DrawDirectMode.h"
#include "model/systems/SystemFocus.h"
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

namespace {
// The project's reached flag of a step; null for the steps that have none.
int* ReachedFlag(CProject& project, Step step)
{
    switch (step) {
    case Step::Load: return &project.m_bLoad;
    case Step::Selection: return &project.m_bSelect;
    case Step::Grouping: return &project.m_bIUGroup;
    case Step::OutdoorUnits: return &project.m_bOUSelect;
    case Step::PipingDrawing: return &project.m_bPipeDraw;
    case Step::Controllers: return &project.m_bControlSelct;
    case Step::Wiring: return &project.m_bElectricDraw;
    case Step::Result: return &project.m_bResult;
    case Step::End: return &project.m_bEnd;
    case Step::Start:
    case Step::Project: break;
    }
    return nullptr;
}
} // namespace

void CHexlonDlg::ClearReachedSteps(const QList<Step>& steps)
{
    for (Step step : steps)
        if (int* flag = ReachedFlag(*m_pProject, step))
            *flag = 0;
    UpdateStepButtons();
    // The selection bar's arrows show the steps reached.
    for (CSubStepBar* bar : Bars())
        bar->update();
}

void CHexlonDlg::SetProjectSubStep(int step)
{
    if (CSubStepBar* bar = Bar(Step::Project))
        bar->SetActiveStep(step);
}

void CHexlonDlg::MarkSubStep(Step step, int button)
{
    if (CSubStepBar* bar = Bar(step))
        bar->SetActiveStep(button);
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
    // Selecting by load, the opened project's first system is the one the pages show.
    if (!m_bDrawDirect && !m_pProject->m_arSystem.isEmpty())
        GetSystemFocus().MakeCurrent(m_pProject->m_arSystem.first());
    // The opened project's progress is the file's: the step the window was on is not marked
    // as reached in it.
    ShowStepButtonStates();
}

COpenDialog* CHexlonDlg::StartPage() const
{
    return m_pStartPage;
}

CProjectSetDlg* CHexlonDlg::ProjectPage() const
{
    return m_pProjectPage;
}
