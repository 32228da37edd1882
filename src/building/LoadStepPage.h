#pragma once
// The load step's page: the building (for now a placeholder listing the rooms) beside the load
// estimate pane, which shows in the estimate method only.
#include "shell/steps/Step.h"

#include <QWidget>

class CBuildingPlaceholder;
class CLoadEstimateDlg;

class CLoadStepPage : public QWidget {
    Q_OBJECT
public:
    explicit CLoadStepPage(QWidget* parent = nullptr);

    // Run by the step machine when the page is switched.
    void OnPageShown();
    void OnPageHidden();
    void ApplyLanguageCaptions();
    // The load unit changed: titles and figures in the new unit.
    void OnUnitsChanged();
    // The step is done when every room has a cooling load (its indoor-unit rows are then made).
    bool CheckStepComplete();
    // The index list closes on NEXT and PREVIOUS; the project step may bring another project, so
    // the pane lets its room go there.
    void OnNextOrPrevious();
    void OnStepShown(Step step);
    // The estimate pane's help page while it shows.
    QString HelpFileName() const;

    CLoadEstimateDlg& EstimatePane() const { return *m_pEstimate; }
    CBuildingPlaceholder& Building() const { return *m_pBuilding; }

private:
    CLoadEstimateDlg* m_pEstimate;
    CBuildingPlaceholder* m_pBuilding;
};
