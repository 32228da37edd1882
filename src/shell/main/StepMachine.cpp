// The wizard's steps: showing a step, NEXT and PREVIOUS with their completion checks, and the
// state of the step buttons.
#include "shell/main/HexlonDlg.h"

#include "foundation/Language.h"
#include "foundation/MessageSink.h"
#include "foundation/Messages.h"
#include "shell/pages/ProjectFileDialogs.h"
#include "shell/main/StepServices.h"
#include "shell/steps/StepPage.h"
#include "shell/steps/SubStepBars.h"

#include <QAbstractButton>


bool CHexlonDlg::SelectionComplete()
{
    StepServices& services = GetStepServices();
    if (services.FindRowWithoutModel() >= 0) {
        ShowMessage(Translate(QStringLiteral("Equipment haven't been selected fully")));
        return false;
    }
    return services.CheckAllRowsAgainstLoad()
        || AskOkCancel(this, Translate(QStringLiteral("Warning")),
                       Translate(QStringLiteral("Equipment selection exceed the Load calculation.continue?cancel?")));
}

void CHexlonDlg::HideAllPages(const CSubStepBar* keptBar, const CStepPage* keptPage)
{
    for (CSubStepBar* bar : Bars())
        if (bar && bar != keptBar)
            bar->hide();
    for (CStepPage* page : Pages())
        if (page && page != keptPage)
            page->SetPageVisible(false);
}

void CHexlonDlg::ShowStep(int step, CSubStepBar* bar, CStepPage* page)
{
    m_nStep = step;
    // The step's own bar and page stay up, so their hidden and shown handling does not run.
    HideAllPages(bar, page);
    if (bar)
        bar->show();
    if (page)
        page->SetPageVisible(true);
    StepServices& services = GetStepServices();
    services.HideCalculationResult();
    services.HideSymbolPicker();
    services.ShowSystemManager(step == 7 || step == 9);
    UpdateStepButtons();
}

void CHexlonDlg::GoToProjectStep()
{
    ShowStep(1, m_pSelectProjectDlg, m_pProjectSetDlg);
    if (m_pSelectProjectDlg)
        m_pSelectProjectDlg->repaint();
    GetStepServices().ResetEstimatePane();
}

void CHexlonDlg::GoToLoadStep()
{
    if (!m_bLoad)
        return;
    AutoSaveProject();
    ShowStep(3, m_pSelectLoadDlg, m_pLoadDlg);
}

void CHexlonDlg::GoToSelectionStep()
{
    if (!m_bSelect)
        return;
    if (!GetStepServices().CheckRoomLoadsAndBuildRows())
        return;
    if (m_pSelectionDlg)
        m_pSelectionDlg->SetActiveStep(0);
    AutoSaveProject();
    ShowStep(4, m_pSelectionDlg, m_pIUSelectionDlg);
}

void CHexlonDlg::GoToGroupingStep()
{
    if (!m_bIUGroup)
        return;
    AutoSaveProject();
    if (m_pSelectionDlg)
        m_pSelectionDlg->SetActiveStep(1);
    ShowStep(5, m_pSelectionDlg, m_pIUGroupDlg);
}

void CHexlonDlg::GoToOutdoorUnitStep()
{
    if (!m_bIUGroup)
        return;
    AutoSaveProject();
    if (m_pSelectionDlg)
        m_pSelectionDlg->SetActiveStep(2);
    ShowStep(6, m_pSelectionDlg, m_pOUSelectionDlg);
}

void CHexlonDlg::GoToPipingDrawingStep()
{
    if (!m_bPipeDraw)
        return;
    AutoSaveProject();
    StepServices& services = GetStepServices();
    if (m_pIUSelectionDlg && m_pIUSelectionDlg->IsPageVisible() && !SelectionComplete())
        return;
    if (m_pIUGroupDlg && m_pIUGroupDlg->IsPageVisible() && !services.ValidateSystemGrouping())
        return;
    if (m_pProject->m_nSelection == 0 && !services.CheckCombinationRatio())
        return;
    ShowStep(7, m_pSelectionDrawDlg, m_pDrawingDlg);
}

void CHexlonDlg::GoToControllerStep()
{
    if (!m_bControlSelct)
        return;
    if (m_pSelectControlDlg)
        m_pSelectControlDlg->SetActiveStep(0);
    ShowStep(8, m_pSelectControlDlg, m_pElectricSelectionDlg);
}

void CHexlonDlg::GoToWiringStep()
{
    if (!m_bElectricDraw)
        return;
    AutoSaveProject();
    if (m_pSelectControlDlg)
        m_pSelectControlDlg->SetActiveStep(2);
    ShowStep(9, m_pSelectControlDlg, m_pElectricDrawDlg);
    GetStepServices().CalculateAllInSystemManager();
    GetStepServices().ShowSystemManager(true);
}

void CHexlonDlg::GoToResultStep()
{
    if (!m_bControlSelct)
        return;
    StepServices& services = GetStepServices();
    if (!services.CalculateAllSystems()) {
        // Shown as it is: no translation exists for it.
        ShowMessage(QStringLiteral("Pls check drawing page."));
        return;
    }
    if (!services.CheckWiringDrawingsSaved())
        return;
    HideAllPages();
    services.WriteResultReport();
    ShowStep(10, nullptr, m_pResultDlg);
}

void CHexlonDlg::GoToEndStep()
{
    if (!m_bIUGroup && m_pProject->m_nSelection == 0)
        return;
    AutoSaveProject();
    ShowStep(11, nullptr, m_pEndDlg);
}

void CHexlonDlg::OnNext()
{
    StepServices& services = GetStepServices();
    services.HideLoadIndexList();
    CProject& project = *m_pProject;
    switch (m_nStep) {
    case 1:
        if (project.m_szFilePath.isEmpty() && m_nSaveStyle == 0) {
            const QString path = GetMessageSink().GetSaveFileName(
                this, QString(), ProposedProjectFile(project.m_szFilePath, project.m_szProjectName),
                ProjectFileFilter(QStringLiteral("Data File")));
            if (path.isEmpty())
                return;
            project.m_szFilePath = WithProjectSuffix(path);
        }
        if (!m_bDrawDirect) {
            m_bLoad = project.m_bLoad = 1;
            GoToLoadStep();
        } else {
            m_bPipeDraw = project.m_bPipeDraw = 1;
            GoToPipingDrawingStep();
        }
        break;
    case 3:
        if (!services.CheckRoomLoadsAndBuildRows())
            return;
        m_bSelect = project.m_bSelect = 1;
        GoToSelectionStep();
        break;
    case 4:
        if (!SelectionComplete())
            return;
        m_bIUGroup = project.m_bIUGroup = 1;
        GoToGroupingStep();
        break;
    case 5:
        if (!services.ValidateSystemGrouping())
            return;
        m_bOUSelect = project.m_bOUSelect = 1;
        GoToOutdoorUnitStep();
        break;
    case 6:
        if (!services.CheckCombinationRatio())
            return;
        m_bPipeDraw = project.m_bPipeDraw = 1;
        GoToPipingDrawingStep();
        break;
    case 7:
        services.HideSymbolPicker();
        if (!services.CalculateAllSystems())
            return;
        m_bControlSelct = project.m_bControlSelct = 1;
        GoToControllerStep();
        break;
    case 8:
        m_bElectricDraw = project.m_bElectricDraw = 1;
        if (m_pSelectControlDlg)
            m_pSelectControlDlg->SetActiveStep(2);
        GoToWiringStep();
        break;
    case 9:
        if (!services.CheckWiringDrawingsSaved())
            return;
        m_bResult = project.m_bResult = 1;
        services.LayoutWiring();
        GoToResultStep();
        break;
    case 10:
        m_bEnd = project.m_bEnd = 1;
        GoToEndStep();
        break;
    case 11:
        ShowStartPage();
        ShowButtonGroups(0);
        break;
    default:
        break;
    }
}

void CHexlonDlg::OnPrevious()
{
    StepServices& services = GetStepServices();
    services.HideSymbolPicker();
    services.HideLoadIndexList();
    switch (m_nStep) {
    case 1:
        ShowStartPage();
        ShowButtonGroups(0);
        break;
    case 3: GoToProjectStep(); break;
    case 4: GoToLoadStep(); break;
    case 5: GoToSelectionStep(); break;
    case 6: GoToGroupingStep(); break;
    case 7:
        if (m_pProject->m_nSelection == 1)
            GoToProjectStep();
        else
            GoToOutdoorUnitStep();
        break;
    case 8: GoToPipingDrawingStep(); break;
    case 9: GoToControllerStep(); break;
    case 10: GoToWiringStep(); break;
    case 11: GoToResultStep(); break;
    default: break;
    }
}

namespace {
// The step each step button leads to, and the step-reached flag that enables it.
struct StepButton {
    int id;
    int CHexlonDlg::*flag;
};
const StepButton kFlaggedStepButtons[] = {
    {CHexlonDlg::IDC_LOAD, &CHexlonDlg::m_bLoad}, {CHexlonDlg::IDC_SELECTION, &CHexlonDlg::m_bSelect},
    {CHexlonDlg::IDC_PIPING, &CHexlonDlg::m_bPipeDraw}, {CHexlonDlg::IDC_CONTROLLER, &CHexlonDlg::m_bControlSelct},
    {CHexlonDlg::IDC_RESULT, &CHexlonDlg::m_bResult}};

// The step button of a step; 0 for the start and end steps, which have none.
int StepButtonOf(int step)
{
    if (step == 1)
        return CHexlonDlg::IDC_PROJECT;
    if (step == 3)
        return CHexlonDlg::IDC_LOAD;
    if (step >= 4 && step <= 6)
        return CHexlonDlg::IDC_SELECTION;
    if (step == 7)
        return CHexlonDlg::IDC_PIPING;
    if (step == 8 || step == 9)
        return CHexlonDlg::IDC_CONTROLLER;
    if (step == 10)
        return CHexlonDlg::IDC_RESULT;
    return 0;
}
} // namespace

void CHexlonDlg::UpdateStepButtons()
{
    // The step on screen counts as reached.
    const int current = StepButtonOf(m_nStep);
    for (const StepButton& button : kFlaggedStepButtons)
        if (button.id == current)
            this->*button.flag = 1;
    ShowStepButtonStates();
}

void CHexlonDlg::ShowStepButtonStates()
{
    if (m_nStep == 0)
        ShowButtonGroups(0);
    if (m_nStep == 1 || (m_nStep >= 3 && m_nStep <= 10)) {
        m_buttons[IDC_PROJECT]->setEnabled(true);
        for (const StepButton& button : kFlaggedStepButtons)
            if (this->*button.flag)
                m_buttons[button.id]->setEnabled(true);
        if (m_pProject->m_nSelection == 1) {
            m_bSelect = 0;
            m_buttons[IDC_SELECTION]->setEnabled(false);
        }
    }
    for (const StepButton& button : kFlaggedStepButtons)
        if (!(this->*button.flag))
            m_buttons[button.id]->setEnabled(false);
    MarkCurrentStepButton(StepButtonOf(m_nStep));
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
