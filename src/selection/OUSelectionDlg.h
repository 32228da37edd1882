#pragma once
// Step 6: one outdoor unit per refrigerant system. At the left the project's systems; beside them
// the current system's summary (loads, capacity, largest number of indoor units, refrigerant,
// combination ratio, power supply) with its outdoor unit's picture; at the right the series the
// system is offered and their models, of which a double click gives one to the system; below,
// the system's indoor-unit rows. The current system is the program's one (GetSystemFocus()):
// the page shows whatever becomes current while it is on screen and forgets deleted systems.
#include "foundation/catalogue/IndexContent.h"
#include "model/systems/SystemFocus.h"
#include "selection/core/ModelTable.h"

#include <QList>
#include <QWidget>

class COutWnd;
class CGridCtrl;
class CReportCtrl;
class CUnitSystem;
class QComboBox;

class COUSelectionDlg : public QWidget, private CSystemFocusListener {
    Q_OBJECT
public:
    explicit COUSelectionDlg(QWidget* parent);
    ~COUSelectionDlg() override;

    // The step machine's calls (through CStepPageOf).
    void ApplyLanguageCaptions();
    // The load and capacity titles take the new unit; the grid and summary are written again.
    void OnUnitsChanged();
    // Every row in a system, and every system within its combination ratio and its outdoor
    // unit's number of indoor units.
    bool CheckStepComplete();
    // The systems brought in line with the rows' groups, every system listed, the first one current.
    void OnPageShown();
    void OnPageHidden();

    // The current system, while it is one of the project's; null otherwise.
    CUnitSystem* CurrentSystem() const;

    CReportCtrl& SystemList() const { return *m_pSystemList; }
    CReportCtrl& UnitList() const { return *m_pUnitList; }
    QComboBox& SeriesCombo() const { return *m_pSeriesCombo; }
    COutWnd& Summary() const { return *m_pSummary; }
    CGridCtrl& Grid() const { return *m_pGrid; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // CSystemFocusListener
    void CurrentSystemChanged(CUnitSystem* system) override;
    void SystemDeleting(CUnitSystem* system) override;

    void CreateGrid();
    void SetColumnTitles();
    // Places the lists, the summary, the series and the grid in the page's size.
    void PlaceChildren();
    void FillSystemList();
    // Makes the system current and shows it.
    void ChooseSystem(CUnitSystem* system);
    // Shows the current system in every part of the page; an empty page without one.
    void ShowCurrentSystem();
    void OnSystemClicked();
    void FillIUGrid(const CUnitSystem* system);
    void FillSeriesCombo(const CUnitSystem* system);
    void OnSeriesChanged();
    void FillSeriesUnitList(const CIndexContent& series);
    // The models read last, their capacities in the display unit.
    void ShowModels();
    void AssignOutdoorUnit();
    void UpdateSystemSummary(CUnitSystem* system);
    // Marks (or unmarks) the model of the current outdoor unit in the model list.
    void MarkOutdoorModel(bool restore);

    CReportCtrl* m_pSystemList;
    CReportCtrl* m_pUnitList;
    QComboBox* m_pSeriesCombo;
    COutWnd* m_pSummary;
    CGridCtrl* m_pGrid;
    // The series the combo offers and the models the list shows, in their order.
    QList<CIndexContent> m_arSeries;
    QList<CModelEntry> m_arModels;
    bool m_bShown = false;
    // Set while the page itself changes the current system: it shows the system itself.
    bool m_bChoosing = false;
};
