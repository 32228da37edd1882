// The wizard's steps: showing a step, NEXT and PREVIOUS with their completion checks, the
// sub-step bars' buttons and the state of the step buttons. Each step's page answers its own
// completion check.
#include "shell/main/HexlonDlg.h"

#include "foundation/Language.h"
#include "foundation/MessageSink.h"
#include "foundation/Messages.h"
#include "shell/pages/ProjectFileDialogs.h"
#include "shell/steps/StepPage.h"
#include "shell/steps/SubStepBar.h"

#include <QAbstractButton>

namespace {
bool StepComplete(CStepPage* page)
{
    return !page || page->CheckStepComplete();
}
} // namespace

void CHexlonDlg::HideAllPages(const CSubStepBar* keptBar, const CStepPage* keptPage)
{
    for (CSubStepBar* bar : Bars())
        if (bar != keptBar)
            bar->hide();
    for (CStepPage* page : Pages())
        if (page != keptPage)
            page->SetPageVisible(false);
}

void CHexlonDlg::ShowStep(Step step)
{
    CSubStepBar* bar = Bar(step);
    CStepPage* page = Page(step);
    m_nStep = step;
    // The step's own bar and page stay up, so their hidden and shown handling does not run.
    HideAllPages(bar, page);
    if (bar) {
        bar->show();
        // Its arrows show the steps reached, which NEXT may just have changed.
        bar->update();
    }
    if (page)
        page->SetPageVisible(true);
    ShowSidePanelFor(step);
    for (CStepPage* each : Pages())
        each->OnStepShown(step);
    UpdateStepButtons();
}

void CHexlonDlg::ShowSidePanelFor(Step step)
{
    if (!m_pSidePanel)
        return;
    m_pSidePanel->SetPageVisible(m_sidePanelSteps.contains(step));
    m_pSidePanel->OnStepShown(step);
}

void CHexlonDlg::GoToProjectStep()
{
    ShowStep(Step::Project);
    if (CSubStepBar* bar = Bar(Step::Project))
        bar->repaint();
}

void CHexlonDlg::GoToLoadStep()
{
    if (!m_pProject->m_bLoad)
        return;
    AutoSaveProject();
    ShowStep(Step::Load);
}

void CHexlonDlg::GoToSelectionStep()
{
    if (!m_pProject->m_bSelect)
        return;
    if (!StepComplete(Page(Step::Load)))
        return;
    if (CSubStepBar* bar = Bar(Step::Selection))
        bar->SetActiveStep(0);
    AutoSaveProject();
    ShowStep(Step::Selection);
}

void CHexlonDlg::GoToGroupingStep()
{
    if (!m_pProject->m_bIUGroup)
        return;
    AutoSaveProject();
    if (CSubStepBar* bar = Bar(Step::Grouping))
        bar->SetActiveStep(1);
    ShowStep(Step::Grouping);
}

void CHexlonDlg::GoToOutdoorUnitStep()
{
    if (!m_pProject->m_bIUGroup)
        return;
    AutoSaveProject();
    if (CSubStepBar* bar = Bar(Step::OutdoorUnits))
        bar->SetActiveStep(2);
    ShowStep(Step::OutdoorUnits);
}

void CHexlonDlg::GoToPipingDrawingStep()
{
    if (!m_pProject->m_bPipeDraw)
        return;
    AutoSaveProject();
    // Leaving a selection page checks what that page holds.
    for (Step step : {Step::Selection, Step::Grouping}) {
        CStepPage* page = Page(step);
        if (page && page->IsPageVisible() && !page->CheckStepComplete())
            return;
    }
    if (m_pProject->m_nSelection == 0 && !StepComplete(Page(Step::OutdoorUnits)))
        return;
    ShowStep(Step::PipingDrawing);
}

void CHexlonDlg::GoToControllerStep()
{
    if (!m_pProject->m_bControlSelct)
        return;
    if (CSubStepBar* bar = Bar(Step::Controllers))
        bar->SetActiveStep(0);
    ShowStep(Step::Controllers);
}

void CHexlonDlg::GoToWiringStep()
{
    if (!m_pProject->m_bElectricDraw)
        return;
    AutoSaveProject();
    if (CSubStepBar* bar = Bar(Step::Wiring))
        bar->SetActiveStep(2);
    ShowStep(Step::Wiring);
}

void CHexlonDlg::GoToResultStep()
{
    if (!m_pProject->m_bControlSelct)
        return;
    if (!StepComplete(Page(Step::PipingDrawing))) {
        // Shown as it is: no translation exists for it.
        ShowMessage(QStringLiteral("Pls check drawing page."));
        return;
    }
    if (!StepComplete(Page(Step::Wiring)))
        return;
    // The result page writes its report when it is shown, so it is hidden first.
    HideAllPages();
    ShowStep(Step::Result);
}

void CHexlonDlg::GoToEndStep()
{
    if (!m_pProject->m_bIUGroup && m_pProject->m_nSelection == 0)
        return;
    AutoSaveProject();
    ShowStep(Step::End);
}

void CHexlonDlg::OnNext()
{
    for (CStepPage* page : Pages())
        page->OnNextOrPrevious();
    if (m_pSidePanel)
        m_pSidePanel->OnNextOrPrevious();
    CProject& project = *m_pProject;
    const Step step = m_nStep;
    if (step == Step::Start)
        return;
    if (step == Step::Project && project.m_szFilePath.isEmpty() && m_nSaveStyle == 0) {
        const QString path = GetMessageSink().GetSaveFileName(
            this, QString(), ProposedProjectFile(project.m_szFilePath, project.m_szProjectName),
            ProjectFileFilter(QStringLiteral("Data File")));
        if (path.isEmpty())
            return;
        project.m_szFilePath = WithProjectSuffix(path);
    }
    if (!StepComplete(Page(step)))
        return;
    if (CStepPage* page = Page(step))
        page->OnLeaveByNext();
    switch (step) {
    case Step::Project:
        if (!m_bDrawDirect) {
            project.m_bLoad = 1;
            GoToLoadStep();
        } else {
            project.m_bPipeDraw = 1;
            GoToPipingDrawingStep();
        }
        break;
    case Step::Load:
        project.m_bSelect = 1;
        GoToSelectionStep();
        break;
    case Step::Selection:
        project.m_bIUGroup = 1;
        GoToGroupingStep();
        break;
    case Step::Grouping:
        project.m_bOUSelect = 1;
        GoToOutdoorUnitStep();
        break;
    case Step::OutdoorUnits:
        project.m_bPipeDraw = 1;
        GoToPipingDrawingStep();
        break;
    case Step::PipingDrawing:
        project.m_bControlSelct = 1;
        GoToControllerStep();
        break;
    case Step::Controllers:
        project.m_bElectricDraw = 1;
        GoToWiringStep();
        break;
    case Step::Wiring:
        project.m_bResult = 1;
        GoToResultStep();
        break;
    case Step::Result:
        project.m_bEnd = 1;
        GoToEndStep();
        break;
    case Step::End:
        ShowStartPage();
        ShowButtonGroups(0);
        break;
    case Step::Start:
        break;
    }
}

void CHexlonDlg::OnPrevious()
{
    for (CStepPage* page : Pages())
        page->OnNextOrPrevious();
    if (m_pSidePanel)
        m_pSidePanel->OnNextOrPrevious();
    switch (m_nStep) {
    case Step::Project:
        ShowStartPage();
        ShowButtonGroups(0);
        break;
    case Step::Load: GoToProjectStep(); break;
    case Step::Selection: GoToLoadStep(); break;
    case Step::Grouping: GoToSelectionStep(); break;
    case Step::OutdoorUnits: GoToGroupingStep(); break;
    case Step::PipingDrawing:
        if (m_pProject->m_nSelection == 1)
            GoToProjectStep();
        else
            GoToOutdoorUnitStep();
        break;
    case Step::Controllers: GoToPipingDrawingStep(); break;
    case Step::Wiring: GoToControllerStep(); break;
    case Step::Result: GoToWiringStep(); break;
    case Step::End: GoToResultStep(); break;
    case Step::Start: break;
    }
}

void CHexlonDlg::OnSubStepBarButton(Step barStep, int button)
{
    CProject& project = *m_pProject;
    CSubStepBar* bar = Bar(barStep);
    switch (barStep) {
    case Step::Selection:
        if (button == 0) {
            GoToSelectionStep();
            bar->SetActiveStep(0);
        } else if (button == 1) {
            if (m_nStep == Step::Selection && !StepComplete(Page(Step::Selection)))
                return;
            project.m_bSelect = project.m_bIUGroup = 1;
            GoToGroupingStep();
        } else if (m_nStep == Step::Grouping) {
            CStepPage* grouping = Page(Step::Grouping);
            if (grouping && grouping->IsPageVisible() && !grouping->CheckStepComplete())
                return;
            project.m_bOUSelect = 1;
            GoToOutdoorUnitStep();
        } else if (project.m_bOUSelect) {
            GoToOutdoorUnitStep();
        }
        break;
    case Step::PipingDrawing:
        if (CStepPage* page = Page(Step::PipingDrawing))
            page->OnSubStepButton(button);
        if (button == 0)
            bar->SetActiveStep(0);
        break;
    case Step::Controllers:
        if (button == 0) {
            GoToControllerStep();
        } else if (button == 1) {
            bar->SetActiveStep(1);
        } else {
            project.m_bElectricDraw = 1;
            bar->SetActiveStep(2);
            GoToWiringStep();
        }
        break;
    default:
        bar->SetActiveStep(button);
        break;
    }
}

namespace {
// The step buttons after PROJECT and the project's step-reached flag that enables each.
struct StepButton {
    int id;
    int CProject::*flag;
};
const StepButton kFlaggedStepButtons[] = {
    {CHexlonDlg::IDC_LOAD, &CProject::m_bLoad}, {CHexlonDlg::IDC_SELECTION, &CProject::m_bSelect},
    {CHexlonDlg::IDC_PIPING, &CProject::m_bPipeDraw}, {CHexlonDlg::IDC_CONTROLLER, &CProject::m_bControlSelct},
    {CHexlonDlg::IDC_RESULT, &CProject::m_bResult}};

// The step button of a step; 0 for the start and end steps, which have none.
int StepButtonOf(Step step)
{
    switch (step) {
    case Step::Project: return CHexlonDlg::IDC_PROJECT;
    case Step::Load: return CHexlonDlg::IDC_LOAD;
    case Step::Selection: case Step::Grouping: case Step::OutdoorUnits: return CHexlonDlg::IDC_SELECTION;
    case Step::PipingDrawing: return CHexlonDlg::IDC_PIPING;
    case Step::Controllers: case Step::Wiring: return CHexlonDlg::IDC_CONTROLLER;
    case Step::Result: return CHexlonDlg::IDC_RESULT;
    case Step::Start: case Step::End: break;
    }
    return 0;
}
} // namespace

void CHexlonDlg::UpdateStepButtons()
{
    // The step on screen counts as reached.
    const int current = StepButtonOf(m_nStep);
    for (const StepButton& button : kFlaggedStepButtons)
        if (button.id == current)
            m_pProject.get()->*button.flag = 1;
    ShowStepButtonStates();
}

void CHexlonDlg::ShowStepButtonStates()
{
    CProject& project = *m_pProject;
    const Step step = m_nStep;
    if (step == Step::Start)
        ShowButtonGroups(0);
    if (step != Step::Start && step != Step::End) {
        m_buttons[IDC_PROJECT]->setEnabled(true);
        for (const StepButton& button : kFlaggedStepButtons)
            if (project.*button.flag)
                m_buttons[button.id]->setEnabled(true);
        if (project.m_nSelection == 1) {
            project.m_bSelect = 0;
            m_buttons[IDC_SELECTION]->setEnabled(false);
        }
    }
    for (const StepButton& button : kFlaggedStepButtons)
        if (!(project.*button.flag))
            m_buttons[button.id]->setEnabled(false);
    MarkCurrentStepButton(StepButtonOf(step));
}

void CHexlonDlg::ShowButtonGroups(int mode)
{
    const int shown[] = {IDC_PROJECT, IDC_LOAD, IDC_SELECTION, IDC_PIPING, IDC_CONTROLLER,
                         IDC_RESULT, IDC_NEXT, IDC_PREVIOUS, IDC_MAIN, IDC_HELP};
    for (QAbstractButton* button : std::as_const(m_buttons))
        button->hide();
    if (mode == 1)
        for (int id : shown)
            m_buttons[id]->show();
}
