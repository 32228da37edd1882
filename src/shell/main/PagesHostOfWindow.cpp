// The main window's side of what the pages ask of it, and what it does when the project is begun
// or opened.
#include "shell/main/HexlonDlg.h"

#include "model/systems/DrawDirectMode.h"
#include "model/systems/SystemFocus.h"
#include "shell/main/DeleteFolderTree.h"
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

void CHexlonDlg::ClearReachedSteps(const QList<Step>& steps)
{
    for (Step step : steps)
        if (int* flag = ReachedFlag(step))
            *flag = 0;
    UpdateStepButtons();
    // The selection bar's arrows show the steps reached.
    for (CSubStepBar* bar : Bars())
        bar->update();
}

void CHexlonDlg::MarkSubStep(Step step, int button)
{
    if (CSubStepBar* bar = Bar(step))
        bar->SetActiveStep(button);
}

void CHexlonDlg::OnProjectNotice(ProjectNotice notice)
{
    switch (notice) {
    case ProjectNotice::Begun:
        DropResultPictures();
        // The new project has reached no step yet.
        m_nStep = Step::Project;
        UpdateStepButtons();
        ApplyLanguageCaptions();
        break;
    case ProjectNotice::Opened:
        DropResultPictures();
        // Selecting by load, the opened project's first system is the one the pages show.
        if (!m_bDrawDirect && !m_pProject->m_arSystem.isEmpty())
            GetSystemFocus().MakeCurrent(m_pProject->m_arSystem.first());
        // The opened project's progress is the file's: the step the window was on is not marked
        // as reached in it.
        ShowStepButtonStates();
        break;
    case ProjectNotice::Cleared:
    case ProjectNotice::SystemsRemoved:
    case ProjectNotice::Closed:
        break;
    }
}

COpenDialog* CHexlonDlg::StartPage() const
{
    return m_pStartPage;
}

CProjectSetDlg* CHexlonDlg::ProjectPage() const
{
    Page(Step::Project);
    return m_pProjectPage;
}
