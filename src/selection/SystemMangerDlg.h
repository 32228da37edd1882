#pragma once
// The system manager beside the piping and wiring drawings: the project's systems in a list
// (red while a system is not calculated), double-click makes one the current system, the right
// button's menu creates, deletes, renames, copies and pastes systems and calculates them all;
// under the list the current system's indoor-unit count and combination ratio, and the buttons
// that calculate it and show the calculation's results.
//
// The list keeps each system as its item's data and finds systems by it, never by name; a system
// about to be deleted leaves the list at once. Whenever the panel is shown and whenever a system
// becomes current, the list highlights the current system.
#include "model/project/ProjectNotices.h"
#include "model/systems/SystemFocus.h"
#include "shell/steps/Step.h"

#include <QWidget>

class CPagesHost;
class CReportCtrl;
class QLabel;
class QPushButton;
class QBoxLayout;
class QTreeWidgetItem;

class CSystemMangerDlg : public QWidget, private CSystemFocusListener {
    Q_OBJECT
public:
    // Command ids of the menu, kept as their actions' data.
    enum Command { ID_NEW_SYSTEM = 32782, ID_DEL_SYSTEM = 32830, ID_RENAME = 32828, ID_COPY_SYSTEM = 32832,
                   ID_PASTE_SYSTEM = 32833, ID_CALCULATE_ALL = 32829 };

    CSystemMangerDlg(CPagesHost& host, QWidget* parent);
    ~CSystemMangerDlg() override;

    // The step machine's calls (through CStepPageOf).
    void ApplyLanguageCaptions();
    void OnPageShown();
    // The piping step shows the readouts; the wiring step calculates every system as it is
    // entered and hides them.
    void OnStepShown(Step step);

    // One item per system of the project, in project order.
    void RefreshSystemList();
    // The current system's indoor units against its outdoor unit's limit, and its ratio.
    void UpdateSystemReadouts();
    // The same two readouts as a calculation of the current system words them.
    void ShowSystemReadouts(const QString& quantity, const QString& ratio);
    // Highlights the current system's item; none without a current system.
    void SelectCurrentSystem();
    // The system of the selected item; null when none is selected.
    CUnitSystem* GetSelectedSystem() const;
    // The system of an item; null for no item or a system the project no longer has.
    CUnitSystem* SystemOfItem(int index) const;

    // The menu's commands and the buttons.
    void OnSystemDoubleClicked(int index);
    void OnNewSystem();
    void OnDeleteSystem();
    void OnRenameSystem();
    void OnCopySystem();
    void OnPasteSystem();
    void CalculateAll();
    void OnCalculation();
    void OnMore();
    // The menu's actions for the selected system: all six drawing directly, else Copy, Paste and
    // Calculate All; Paste only with a copied system other than the selected one.
    QList<int> MenuCommands() const;

    CReportCtrl& SystemList() const { return *m_pList; }
    QLabel& QuantityLabel() const { return *m_pQuantity; }
    QLabel& RatioLabel() const { return *m_pRatio; }
    QPushButton& CalculateButton() const { return *m_pCalculate; }
    QPushButton& MoreButton() const { return *m_pMore; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Calculate and More side by side where both captions fit the panel, else one above the other.
    void ArrangeButtons();
    void CurrentSystemChanged(CUnitSystem* system) override;
    void SystemDeleting(CUnitSystem* system) override;
    void CalculatedChanged(CUnitSystem* system) override;

    void OnListContextMenu(const QPoint& position);
    void RunCommand(int command);
    // Colours the item as its system's calculated flag says; a change of the flag recolours.
    void MarkItem(int index);
    int IndexOfSystem(const CUnitSystem* system) const;
    // Calculates the system and keeps the result as its calculated flag.
    bool Calculate(CUnitSystem& system);
    QWidget* Owner() const;

    CPagesHost& m_host;
    CProjectNotices::Subscription m_projectNotices;
    QLabel* m_pTitle;
    CReportCtrl* m_pList;
    QLabel* m_pQuantity;
    QLabel* m_pRatio;
    QPushButton* m_pCalculate;
    QPushButton* m_pMore;
    QBoxLayout* m_pButtonRow;
    // The step the panel is shown at; the readouts show at the piping step only.
    Step m_nStep = Step::Start;
};
