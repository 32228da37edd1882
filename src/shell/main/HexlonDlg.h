#pragma once
// The one main window: it owns the catalogue connection (through CHexlonCore), the current
// project, the step pages with their sub-step bars, the current step with the step flags, and
// the save settings; it runs the wizard.
#include "foundation/HexlonCore.h"
#include "model/project/Project.h"
#include "model/project/ProjectNotices.h"
#include "shell/pages/WizardHost.h"
#include "shell/pictures/ScaledPicture.h"
#include "shell/steps/Step.h"
#include "shell/steps/SubsystemRegistry.h"

#include <QFont>
#include <QHash>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QWidget>

#include <array>
#include <functional>
#include <future>
#include <memory>
#include <utility>
#include <vector>

struct BarDefinition;
class CLanguage;
class COpenDialog;
class CProjectPageState;
class CProjectSetDlg;
class CStepPage;
class CSubStepBar;
class QAbstractButton;
class QTimer;
class MainWindowProjectShell;

class CHexlonDlg : public QWidget, public CHexlonCore, public CWizardHost, public CSubsystemRegistry {
    Q_OBJECT
public:
    // Button ids of the main window.
    enum ButtonId {
        IDC_PROJECT = 1013, IDC_LOAD = 1018, IDC_SELECTION = 1014, IDC_PIPING = 1015,
        IDC_CONTROLLER = 1019, IDC_RESULT = 1017, IDC_NEXT = 1024, IDC_PREVIOUS = 1038,
        IDC_MAIN = 1053, IDC_HELP = 1054, IDC_ECONOMICS = 1016, IDC_DATABASE = 1023,
        IDC_SAVE = 1032, IDC_MAXIMIZE = 1077, IDC_MINIMIZE = 1078, IDC_CLOSE = 1079
    };

    // project: the current project (a fresh one when none is given).
    explicit CHexlonDlg(std::unique_ptr<CProject> project = {});
    ~CHexlonDlg() override;

    // What the subsystems register from the composition root. The side panel takes the step
    // machine's calls as the pages do; the window owns it.
    void RegisterStepPage(Step step, StepPageFactory factory) override;
    void RegisterSidePanel(const QList<Step>& steps, StepPageFactory factory) override;
    void RegisterCommand(const QString& name, WindowCommand command) override;
    bool RegisterProjectPart(const QString& node, ProjectPart part) override;
    void ListenToProject(CProjectNotices::Listener listener) override;
    bool HasCommand(const QString& name) const override;
    bool RunCommand(const QString& name) override;

    // The step's page and sub-step bar; null before the pages exist, and for the start page's
    // bar and the steps without one. A page is made when it is first asked for (start-up makes
    // only the start and project pages), in the window's current language, units and project.
    CStepPage* Page(Step step) const;
    CSubStepBar* Bar(Step step) const;
    // The side panel, made when first asked for; null before the pages exist and when none is
    // registered.
    CStepPage* SidePanel() const;
    // The rectangle under the step buttons the side panel fills.
    QRect SidePanelRect() const { return m_rcSidePanel; }
    // The font of the step buttons' captions (SetUpButtons gives it to them).
    void SetStepFont(const QFont& font) { m_stepFont = font; }

    // Start-up: resource bundle, timer, catalogue, language, pages, settings, start page.
    // False when the catalogue cannot be opened: the program then ends without a window.
    bool OnInitDialog();
    void CreateStepPages();

    // Step machine: shows the step when the project may enter it and the steps it needs are
    // complete; false when it stays where it was.
    bool GoToStep(Step step) override;
    void OnNext();
    void OnPrevious();
    // Marks the current step as reached, then shows the step buttons' states.
    void UpdateStepButtons();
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

    // The timed and step-switch save: the write on a worker thread, so the window waits only
    // while the bytes are made; a failure is reported when the write has ended, once until a
    // save works again.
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
    void MarkSubStep(Step step, int button) override;
    bool StepPagesExist() const override { return m_pProjectState != nullptr; }
    bool ProjectPageMade() const override { return ProjectPageIfMade() != nullptr; }
    QWidget* MainWindow() const override { return const_cast<CHexlonDlg*>(this); }
    void ToggleSidePanel() override;
    void ShowSystemReadouts(const QString& quantity, const QString& ratio) override;
    void UpdateSystemReadouts() override;
    bool CheckStepsNeeded(Step step) override { return StepsNeededAreComplete(step); }
    // The real start and project pages inside their steps; null before the pages exist. The
    // project page is made when first asked for.
    COpenDialog* StartPage() const;
    CProjectSetDlg* ProjectPage() const;
    // The project page when it has been made; null until then.
    CProjectSetDlg* ProjectPageIfMade() const { return m_pProjectPage; }
    // What the project page does to the project and the settings file, kept from start-up
    // whether or not the page has been made; null before the pages exist.
    CProjectPageState* ProjectState() const { return m_pProjectState.get(); }

    QAbstractButton* Button(int id) const { return m_buttons.value(id); }
    CProject& Project() { return *m_pProject; }
    const CProject& Project() const { return *m_pProject; }

    // The save settings of the START menu's "Save Auto" and "default.ini": 0 timed, 1 manual
    // style; the timed save's interval; whether the timed save is on.
    int SaveStyle() const { return m_nSaveStyle; }
    double SaveMinutes() const { return m_nMintues; }
    int TimedSave() const { return m_bSaveAuto; }
    void SetSaveStyle(int style) { m_nSaveStyle = style; }
    void SetSaveMinutes(double minutes) { m_nMintues = minutes; }
    void SetTimedSave(int on) { m_bSaveAuto = on; }
    // When the project was last saved, in seconds since 1970 by the window's clock, which tests
    // replace.
    qint64 LastSaveTime() const { return m_tLastSave; }
    void SetLastSaveTime(qint64 seconds) { m_tLastSave = seconds; }
    void SetClock(std::function<qint64()> clock) { m_clock = std::move(clock); }
    qint64 Now() const { return m_clock(); }
    // The current step; the steps reached are the project's flags.
    Step CurrentStep() const { return m_nStep; }

signals:
    // The main window has ended: the program ends.
    void ended();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // Starts reading and stretching the background picture beside the main thread's work.
    void PrepareBackground();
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
    // Each step button's caption in the largest step font size that fits it.
    void FitStepCaptions();
    // The step button of the step on screen looks pressed; 0 marks none.
    void MarkCurrentStepButton(int id);
    void CreateSubStepBar(const BarDefinition& definition);
    // Shows one step's bar and page and hides the others.
    void ShowStep(Step step);
    // Whether the steps the step needs are complete, asking their pages; a failing one has told
    // the user why.
    bool StepsNeededAreComplete(Step step);
    // GoToStep, the steps it needs checked already where `needsChecked`.
    bool EnterStep(Step step, bool needsChecked);
    // NEXT's and a bar's way into the step after the current one: the current step's check, then
    // the step counts as reached.
    bool AdvanceTo(Step step);
    // Whether the window draws the piping directly, as NEXT and PREVIOUS read it.
    bool DrawingDirectly() const;
    // The project was begun, opened, cleared or closed.
    void OnProjectNotice(ProjectNotice notice);
    // Hides every bar and step page but the kept ones; the start page is not touched.
    void HideAllPages(const CSubStepBar* keptBar = nullptr, const CStepPage* keptPage = nullptr);
    // Makes the step's page (the registered one, or a title-only page) in its place.
    void MakePage(Step step);
    void MakeSidePanel();
    // The rectangle the step pages fill, and the one above it the sub-step bars fill.
    QRect PageFrame() const;
    QRect BarRect() const;
    // The bars, each once, and the pages made so far of the steps after the start page.
    QList<CSubStepBar*> Bars() const;
    QList<CStepPage*> Pages() const;
    StepSlot& Slot(Step step) { return m_steps[int(step)]; }
    const StepSlot& Slot(Step step) const { return m_steps[int(step)]; }
    // The side panel shows at its steps only.
    void ShowSidePanelFor(Step step);
    // What a press on a sub-step bar's button does; barStep is the first step of the bar.
    void OnSubStepBarButton(Step barStep, int button);
    // The project's reached flag of a step; null for the steps that have none.
    int* ReachedFlag(Step step) const;
    void EndDialog();
    // Reports a failed automatic save, or one not made permanent, once, until one ends otherwise.
    void AutomaticSaveEnded(bool saved, const QString& path);

    int m_nSaveStyle = 1;
    double m_nMintues = 1.0;
    int m_bSaveAuto = 0;
    std::function<qint64()> m_clock;
    qint64 m_tLastSave = 0;
    Step m_nStep = Step::Start;
    QFont m_stepFont;
    // A screen bitmap read from the file's own pages (no decoding), kept stretched to the window.
    CScaledPicture m_background;
    // The background picture's file, read when the window first paints around a page.
    QString m_backgroundFile;
    // The background picture read and stretched on a thread of its own while the start page
    // still covers it; taken by the first paint around a page.
    std::future<std::pair<QImage, QImage>> m_preparedBackground;
    // Waited for, if still read, when the window goes.
    std::future<void> m_fontListRead;
    QRect m_rcSidePanel;
    QString m_strTitle;
    QIcon m_hIcon;
    std::array<StepSlot, kStepSlots> m_steps;
    QHash<QString, WindowCommand> m_commands;
    StepPageFactory m_sidePanelFactory;
    QList<Step> m_sidePanelSteps;
    CStepPage* m_pSidePanel = nullptr;
    COpenDialog* m_pStartPage = nullptr;
    CProjectSetDlg* m_pProjectPage = nullptr;
    std::unique_ptr<CProjectPageState> m_pProjectState;
    std::unique_ptr<CProject> m_pProject;
    std::unique_ptr<MainWindowProjectShell> m_pProjectShell;
    std::unique_ptr<CLanguage> m_pLanguage;
    QHash<int, QAbstractButton*> m_buttons;
    QTimer* m_pTimer = nullptr;
    bool m_bEnded = false;
    // How the last automatic save ended, as far as it is reported.
    FileWriteOutcome::State m_lastAutomaticSave = FileWriteOutcome::Written;
    bool m_dragging = false;
    QPoint m_dragOffset;
    // Last, so they stop before the pages and the project go.
    std::vector<CProjectNotices::Subscription> m_projectListeners;
};
