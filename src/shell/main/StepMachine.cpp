// The wizard's steps, walked by the step table: showing a step, NEXT and PREVIOUS with the
// completion checks, the sub-step bars' buttons and the state of the step buttons. Each step's
// page answers its own completion check.
#include "shell/main/HexlonDlg.h"

#include "foundation/FileWriteFailure.h"
#include "foundation/Language.h"
#include "foundation/MessageSink.h"
#include "foundation/Messages.h"
#include "shell/main/StepTable.h"
#include "shell/pages/ProjectFileDialogs.h"
#include "shell/steps/StepPage.h"
#include "shell/steps/SubStepBar.h"

#include <QAbstractButton>

namespace {
bool StepComplete(CStepPage* page)
{
    return !page || page->CheckStepComplete();
}

// Whether entering the step from the other checks the other, whatever the method.
bool NeedsStep(Step step, Step other)
{
    if (step == Step::Start)
        return false;
    for (const StepRequirement& need : DefineStep(step).needs) {
        if (need.step == Step::Start)
            break;
        if (need.step == other && need.when != StepRequirement::SelectingByLoad)
            return true;
    }
    return false;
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
    // Made at the first of its steps; until then there is nothing to hide or tell.
    if (!m_pSidePanel && !m_sidePanelSteps.contains(step))
        return;
    CStepPage* panel = SidePanel();
    if (!panel)
        return;
    panel->SetPageVisible(m_sidePanelSteps.contains(step));
    panel->OnStepShown(step);
}

bool CHexlonDlg::DrawingDirectly() const
{
    return m_bDrawDirect != 0;
}

bool CHexlonDlg::StepsNeededAreComplete(Step step)
{
    for (const StepRequirement& need : DefineStep(step).needs) {
        if (need.step == Step::Start)
            break;
        if (need.when == StepRequirement::SelectingByLoad && m_pProject->m_nSelection != 0)
            continue;
        if (need.when == StepRequirement::WhenLeft && m_nStep != need.step)
            continue;
        const int writeFailures = WriteFailuresShown();
        if (StepComplete(Page(need.step)))
            continue;
        // A check stopped by a file it could not write has named the file and why: the step's
        // own reproach would blame the user's drawing.
        if (need.failureKey && WriteFailuresShown() == writeFailures)
            ShowMessage(Translate(QString::fromLatin1(need.failureKey)));
        return false;
    }
    return true;
}

bool CHexlonDlg::GoToStep(Step step)
{
    return EnterStep(step, false);
}

bool CHexlonDlg::EnterStep(Step step, bool needsChecked)
{
    const StepDefinition& definition = DefineStep(step);
    if (definition.entry && !(m_pProject.get()->*definition.entry)
        && !(definition.entryWhenDrawingDirectly && m_pProject->m_nSelection != 0))
        return false;
    if (!needsChecked && !StepsNeededAreComplete(step))
        return false;
    if (definition.savesOnEntry)
        AutoSaveProject();
    CSubStepBar* bar = Bar(step);
    if (bar && definition.marksBarButton)
        bar->SetActiveStep(definition.barButton);
    // Entered again, such a page runs its shown handling again (the result page writes its
    // report then).
    if (definition.shownAfresh)
        HideAllPages();
    ShowStep(step);
    return true;
}

bool CHexlonDlg::AdvanceTo(Step step)
{
    if (!StepComplete(Page(m_nStep)))
        return false;
    if (int* reached = ReachedFlag(step))
        *reached = 1;
    return GoToStep(step);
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
    const StepDefinition& definition = DefineStep(step);
    const Step next = DrawingDirectly() ? definition.nextDrawingDirectly : definition.next;
    // A step the next one needs is checked with the next one's needs, after the steps before it:
    // once, and before the next step counts as reached.
    const bool checkedWithNeeds = NeedsStep(next, step);
    if (checkedWithNeeds ? !StepsNeededAreComplete(next) : !StepComplete(Page(step)))
        return;
    if (CStepPage* page = Page(step))
        page->OnLeaveByNext();
    if (next == Step::Start) {
        ShowStartPage();
        ShowButtonGroups(0);
        return;
    }
    if (int* reached = ReachedFlag(next))
        *reached = 1;
    EnterStep(next, checkedWithNeeds);
}

void CHexlonDlg::OnPrevious()
{
    for (CStepPage* page : Pages())
        page->OnNextOrPrevious();
    if (m_pSidePanel)
        m_pSidePanel->OnNextOrPrevious();
    if (m_nStep == Step::Start)
        return;
    const StepDefinition& definition = DefineStep(m_nStep);
    // The project's own method decides the way back (the window's flag may be the project page's
    // unsaved choice).
    const Step previous = m_pProject->m_nSelection == 1 ? definition.previousDrawingDirectly : definition.previous;
    if (previous == Step::Start) {
        ShowStartPage();
        ShowButtonGroups(0);
        return;
    }
    GoToStep(previous);
}

void CHexlonDlg::OnSubStepBarButton(Step barStep, int button)
{
    const StepBar barId = DefineStep(barStep).bar;
    CSubStepBar* bar = Bar(barStep);
    if (CStepPage* page = Page(m_nStep); page && Bar(m_nStep) == bar)
        page->OnSubStepButton(button);
    const Step named = StepOfBarButton(barId, button);
    if (BarIsShared(barId) && named != Step::Start) {
        // The bar leads between its steps: to the next one as NEXT does, back to a passed one and
        // on to a reached one at once.
        const StepDefinition& definition = DefineStep(named);
        int* reached = ReachedFlag(named);
        if (m_nStep == definition.previous && m_nStep != named) {
            AdvanceTo(named);
        } else if (StepOrder(m_nStep) > StepOrder(named)) {
            if (reached)
                *reached = 1;
            GoToStep(named);
        } else if (!reached || *reached) {
            GoToStep(named);
        }
        return;
    }
    if (named != Step::Start || !DefineBar(barId).pageMarksUnnamedButtons)
        bar->SetActiveStep(button);
}

int* CHexlonDlg::ReachedFlag(Step step) const
{
    const StepDefinition& definition = DefineStep(step);
    return definition.reached ? &(m_pProject.get()->*definition.reached) : nullptr;
}

namespace {
// The step button of a step; 0 for the steps without one.
int StepButtonOf(Step step)
{
    return DefineStep(step).button;
}

// The step buttons after PROJECT, each with the step it leads to; its reached flag enables it.
QList<Step> FlaggedButtonSteps()
{
    QList<Step> steps;
    for (const StepDefinition& definition : StepTable())
        if (definition.button != 0 && definition.reached && StepOfButton(definition.button) == definition.step)
            steps.append(definition.step);
    return steps;
}
} // namespace

void CHexlonDlg::UpdateStepButtons()
{
    // The step on screen counts as reached: the flag of its button's step.
    if (const int current = StepButtonOf(m_nStep))
        if (int* reached = ReachedFlag(StepOfButton(current)))
            *reached = 1;
    ShowStepButtonStates();
}

void CHexlonDlg::ShowStepButtonStates()
{
    const Step step = m_nStep;
    if (step == Step::Start)
        ShowButtonGroups(0);
    const QList<Step> flagged = FlaggedButtonSteps();
    if (step != Step::Start && step != Step::End) {
        m_buttons[IDC_PROJECT]->setEnabled(true);
        for (Step each : flagged)
            if (*ReachedFlag(each))
                m_buttons[StepButtonOf(each)]->setEnabled(true);
        // Drawing directly passes the selection steps by.
        if (m_pProject->m_nSelection == 1)
            for (Step each : flagged)
                if (DefineStep(each).offDrawingRoute) {
                    *ReachedFlag(each) = 0;
                    m_buttons[StepButtonOf(each)]->setEnabled(false);
                }
    }
    for (Step each : flagged)
        if (!*ReachedFlag(each))
            m_buttons[StepButtonOf(each)]->setEnabled(false);
    MarkCurrentStepButton(StepButtonOf(step));
}

void CHexlonDlg::ShowButtonGroups(int mode)
{
    const int shown[] = {IDC_PROJECT, IDC_LOAD, IDC_SELECTION, IDC_PIPING, IDC_CONTROLLER,
                         IDC_RESULT, IDC_NEXT, IDC_PREVIOUS, IDC_MAIN, IDC_HELP};
    for (QAbstractButton* button : std::as_const(m_buttons))
        button->hide();
    if (mode == 1) {
        for (int id : shown)
            m_buttons[id]->show();
        m_buttons[IDC_ECONOMICS]->setVisible(HasCommand(WindowCommands::kEconomics));
        FitStepCaptions();
    }
}
