#pragma once
// The one main window: it owns the catalogue connection (through CHexlonCore), the current
// project, the step pages with their sub-step bars, the current step with the step flags, and
// the save settings; it runs the wizard.
#include "foundation/HexlonCore.h"
#include "model/project/Project.h"
#include "shell/pages/PagesHost.h"
#include "shell/steps/Step.h"

#include <QFont>
#include <QHash>
#include <QIcon>
#include <QPixmap>
#include <QRect>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class CLanguage;
class COpenDialog;
class CProjectSetDlg;
class CStepPage;
class CSubStepBar;
class QAbstractButton;
class QTimer;
class MainWindowProjectShell;

class CHexlonDlg : public QWidget, public CHexlonCore, public CPagesHost {
    Q_OBJECT
public:
    // Button ids of the main window.
    enum ButtonId {
        IDC_PROJECT = 1013, IDC_LOAD = 1018, IDC_SELECTION = 1014, IDC_PIPING = 1015,
        IDC_CONTROLLER = 1019, IDC_RESULT = 1017, IDC_NEXT = 1024, IDC_PREVIOUS = 1038,
        IDC_MAIN = 1053, IDC_HELP = 1054, IDC_ECONOMICS = 1016, IDC_DATABASE = 1023,
        IDC_SAVE = 1032, IDC_MAXIMIZE = 1077, IDC_MINIMIZE = 1078, IDC_CLOSE = 1079
    };

    // Makes the page a subsystem shows at its step; the window owns it.
    using StepPageFactory = std::function<CStepPage*(CPagesHost& host, QWidget* parent)>;

    // project: the current project (a fresh one when none is given).
    explicit CHexlonDlg(std::unique_ptr<CProject> project = {});
    ~CHexlonDlg() override;

    // Before the pages are created: the step shows the factory's page instead of its title-only
    // page. The composition root registers each subsystem's pages here.
    void RegisterStepPage(Step step, StepPageFactory factory);
    // The step's page and sub-step bar; null before the pages exist, and for the start page's
    // bar and the steps without one.
    CStepPage* Page(Step step) const;
    CSubStepBar* Bar(Step step) const;
    // Before the pages are created: a panel in the side-panel rectangle under the step buttons,
    // shown at the given steps and hidden at every other. It takes the step machine's calls as
    // the pages do; the window owns it.
    void RegisterSidePanel(const QList<Step>& steps, StepPageFactory factory);
    // The side panel; null before the pages exist and when none is registered.
    CStepPage* SidePanel() const { return m_pSidePanel; }

    // Start-up: resource bundle, timer, catalogue, language, pages, settings, start page.
    // False when the catalogue cannot be opened: the program then ends without a window.
    bool OnInitDialog();
    void CreateStepPages();

    // Step machine.
    void GoToProjectStep() override;
    void GoToLoadStep();
    void GoToSelectionStep();
    void GoToGroupingStep();
    void GoToOutdoorUnitStep();
    void GoToPipingDrawingStep();
    void GoToControllerStep();
    void GoToWiringStep();
    void GoToResultStep();
    void GoToEndStep();
    void OnNext();
    void OnPrevious();
    // Marks the current step as reached, then shows the step buttons' states.
    void UpdateStepButtons() override;
    // Enables the buttons of the reached steps and marks the current step's button.
    void ShowStepButtonStates();
    void ShowButtonGroups(int mode) override;
    // Shows the start page over the whole window (step 0).
    void ShowStartPage() override;
    void HideStartPage() override;

    // Layout and commands.
    void SetUpButtons();
    void ApplyLanguageCaptions() override;
    void ToggleMaximize();
    void OnMainMenu();
    void RunMenuCommand(int command) override;
    // After the unit dialog: the pages that show loads, capacities or lengths take the units.
    void RefreshAfterUnitChange();
    void OnHelp();
    // The help page for the current page; empty when none is shown.
    QString HelpPagePath() const;

    // Writes the project to its file for a step switch; a failure is reported once until a save
    // works again.
    bool SaveProjectAutomatically();
    // The timed save: the same, with the write on a worker thread, so the window waits only
    // while the bytes are made; its failure is reported when the write has ended.
    void SaveProjectInBackground();
    // Step-switch save: with a file path, manual style and timed saving off.
    void AutoSaveProject();
    bool SavesAtStepSwitch() const { return m_nSaveStyle == 1 && m_bSaveAuto == 0; }

    // Settings, timer, closing.
    void LoadSettings();
    void SaveSettings() override;
    void OnTimer();
    void OnCloseProgram();
    bool IsEnded() const { return m_bEnded; }

    // What the pages ask of the window.
    int GetDrawDirect() const override { return m_bDrawDirect; }
    // Also tells the drawing editors whether they draw directly.
    void SetDrawDirect(int drawDirect) override;
    void EnableSelectionStep() override;
    void ClearReachedSteps(const QList<Step>& steps) override;
    void SetProjectSubStep(int step) override;
    void MarkSubStep(Step step, int button) override;
    bool StepPagesExist() const override { return m_pProjectPage != nullptr; }
    void StartNewProject() override;
    void ProjectOpened() override;
    int SystemCount() const override { return int(m_pProject->m_arSystem.size()); }
    QWidget* MainWindow() const override { return const_cast<CHexlonDlg*>(this); }
    // The real start and project pages inside their steps; null before the pages exist.
    COpenDialog* StartPage() const;
    CProjectSetDlg* ProjectPage() const;

    QAbstractButton* Button(int id) const { return m_buttons.value(id); }
    CProject& Project() { return *m_pProject; }
    const CProject& Project() const { return *m_pProject; }

    // Seconds since 1970; tests replace it.
    std::function<qint64()> m_clock;

    QFont m_stepFont;
    QPixmap m_background;
    int m_bDrawDirect = 0;
    int m_nSaveStyle = 1;
    double m_nMintues = 1.0;
    int m_bSaveAuto = 0;
    qint64 m_tLastSave = 0;
    QRect m_rcSidePanel;
    // The current step; the steps reached are the project's flags.
    Step m_nStep = Step::Start;
    QString m_strTitle;
    QIcon m_hIcon;

signals:
    // The main window has ended: the program ends.
    void ended();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    struct StepSlot {
        CStepPage* page = nullptr;
        CSubStepBar* bar = nullptr;  // shared by the steps of one bar
        StepPageFactory factory;
    };

    void CreateButtons();
    // The step button of the step on screen looks pressed; 0 marks none.
    void MarkCurrentStepButton(int id);
    void CreateSubStepBars();
    // Shows one step's bar and page and hides the others (skeleton of every go-to operation).
    void ShowStep(Step step);
    // Hides every bar and step page but the kept ones; the start page is not touched.
    void HideAllPages(const CSubStepBar* keptBar = nullptr, const CStepPage* keptPage = nullptr);
    // The bars, each once, and the pages of the steps after the start page.
    QList<CSubStepBar*> Bars() const;
    QList<CStepPage*> Pages() const;
    StepSlot& Slot(Step step) { return m_steps[int(step)]; }
    const StepSlot& Slot(Step step) const { return m_steps[int(step)]; }
    // The side panel shows at its steps only.
    void ShowSidePanelFor(Step step);
    // What a press on a sub-step bar's button does; barStep is the first step of the bar.
    void OnSubStepBarButton(Step barStep, int button);
    void EndDialog();
    // Reports a failed automatic save once, until one works again.
    void AutomaticSaveEnded(bool saved, const QString& path);

    std::array<StepSlot, kStepSlots> m_steps;
    StepPageFactory m_sidePanelFactory;
    QList<Step> m_sidePanelSteps;
    CStepPage* m_pSidePanel = nullptr;
    COpenDialog* m_pStartPage = nullptr;
    CProjectSetDlg* m_pProjectPage = nullptr;
    std::unique_ptr<CProject> m_pProject;
    std::unique_ptr<MainWindowProjectShell> m_pProjectShell;
    std::unique_ptr<CLanguage> m_pLanguage;
    QHash<int, QAbstractButton*> m_buttons;
    QTimer* m_pTimer = nullptr;
    bool m_bEnded = false;
    bool m_bSaveFailureReported = false;
    bool m_dragging = false;
    QPoint m_dragOffset;
};

// The main window; null before start-up has set it and after it is gone.
CHexlonDlg* GetHexlonDlg();
