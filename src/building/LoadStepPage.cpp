/*
 * The page passes the step machine's calls on to two children: the room list and the estimate pane
 * that it drives. The current project is looked up afresh on each call instead of being stored, so
 * a change of project needs no notice here beyond refilling the list and clearing the pane's room.
 */
#include "building/LoadStepPage.h"

#include "building/BuildingPlaceholder.h"
#include "building/LoadEstimateDlg.h"
#include "model/project/Project.h"
#include "model/project/RoomLoadCheck.h"

#include <QHBoxLayout>

namespace {
bool EstimatesByArea()
{
    const CProject* project = GetCurrentProject();
    return project && project->m_nLoadCalculation != 0;
}
} // namespace

// m_pEstimate is declared before m_pBuilding, so the pane exists when the building receives it.
CLoadStepPage::CLoadStepPage(QWidget* parent)
    : QWidget(parent), m_pEstimate(new CLoadEstimateDlg(this)), m_pBuilding(new CBuildingPlaceholder(*m_pEstimate, this))
{
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_pBuilding, 1);
    layout->addWidget(m_pEstimate, 3);
}

void CLoadStepPage::OnPageShown()
{
    // Another project may have come since the page was last shown: the list forgets rooms gone.
    m_pBuilding->Refill();
    m_pEstimate->setVisible(EstimatesByArea());
}

void CLoadStepPage::OnPageHidden()
{
    m_pEstimate->HideLoadList();
}

void CLoadStepPage::ApplyLanguageCaptions()
{
    m_pBuilding->ApplyLanguageCaptions();
    m_pEstimate->ApplyLanguageCaptions();
}

void CLoadStepPage::OnUnitsChanged()
{
    m_pEstimate->ApplyLanguageCaptions();
    m_pBuilding->Refill();
}

bool CLoadStepPage::CheckStepComplete()
{
    CProject* project = GetCurrentProject();
    // No project counts as incomplete. The check also changes the project, since it builds the
    // rows.
    return project && CheckRoomLoadsAndBuildRows(*project);
}

void CLoadStepPage::OnNextOrPrevious()
{
    m_pEstimate->HideLoadList();
}

void CLoadStepPage::OnStepShown(Step step)
{
    if (step == Step::Project)
        m_pEstimate->ClearRoom();
}

QString CLoadStepPage::HelpFileName() const
{
    // isVisibleTo ignores whether the page itself is on screen, so the answer depends on the
    // pane's own setting.
    return m_pEstimate->isVisibleTo(this) ? QStringLiteral("Load Calculation.html") : QString();
}
