#pragma once
// The project page (step 1): project information, the nation and city whose design weather the
// project uses, the temperature unit, the selection method and the load calculation method.
// The page keeps no values of its own: every user edit goes straight into the current project and
// the controls show the project's values. Values written by the program never run the edit
// handling (the handlers hang on signals that only the user raises).
#include "foundation/catalogue/Meteorology.h"
#include "shell/pages/ProjectPageState.h"

#include <QFont>
#include <QHash>
#include <QString>
#include <QWidget>

#include <memory>

class CWizardHost;
class CPickCombo;
class QAbstractButton;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

// True when the combo holds an entry equal to the text without regard to case.
bool ComboHasText(const QString& text, const QComboBox* combo);

// The bold italic font of the page's section titles; null while no project page exists. The
// controller page uses it for its own titles.
const QFont* GetSectionTitleFont();

class CProjectSetDlg : public QWidget {
    Q_OBJECT
public:
    // Control ids of the page's values.
    enum ControlId {
        IDC_PROJECT_NAME = 1006, IDC_SITE = 1007, IDC_SUMMER_DRY = 1008, IDC_WINTER_DRY = 1009,
        IDC_SURNAME = 1010, IDC_JOB_TITLE = 1012, IDC_LABEL = 1013, IDC_SUMMER_WET = 1014,
        IDC_WINTER_WET = 1015, IDC_PRESS = 1017, IDC_LONGITUDE = 1018, IDC_VELOCITY = 1019,
        IDC_LATITUDE = 1020, IDC_COOL_TEMP = 1021, IDC_HEAT_TEMP = 1022,
        IDC_LOAD_AND_SELECTION = 1057, IDC_DRAW_DIRECTLY = 1058, IDC_DETAILED = 1059,
        IDC_ROUGH = 1060, IDC_CELSIUS = 1126, IDC_FAHRENHEIT = 1127,
        IDC_NATION = 1100, IDC_CITY = 1101
    };

    // Longest number the number fields take. Texts are refused when the project file could not
    // hold them.
    static constexpr int kMaxNumberLength = 32;

    // Needs the current project. A page of its own starts its state (the stored page defaults of
    // "default.ini" into the project); the main window's page shows the state the window started.
    explicit CProjectSetDlg(CWizardHost& host, QWidget* parent = nullptr);
    CProjectSetDlg(CWizardHost& host, CProjectPageState& state, QWidget* parent);
    ~CProjectSetDlg() override;

    void ApplyLanguageCaptions();
    void FillNationList(const QString& nation);
    void FillCityList(const QString& nation, const QString& city);

    // Handlers of the user's actions.
    void OnFieldChanged(int id);
    void OnSummerDryKillFocus();
    // A number field left with a text that does not read: a message, and the project's value
    // comes back.
    void OnNumberEditingFinished(int id);
    void OnNationSelChange(int index);
    void OnCitySelChange(int index);
    void OnNationEditChange();
    void OnCityEditChange();
    void OnNationSetFocus();
    void OnLoadAndSelection();
    void OnDrawDirectly();
    void OnDetailedCalculation();
    void OnRoughCalculation();
    void OnCelsius();
    void OnFahrenheit();
    // Shown and hidden handling, run by the step machine.
    void OnPageShown();
    void OnPageHidden();

    // Project file commands. Save and Save As return true when the file was written.
    bool SaveProjectFile();
    bool SaveProjectFileAs();
    // 1 when a file was chosen and read; 0 when nothing changed (cancelled, or the file could
    // not be read and the project that was open is back). `image` is the open project's
    // ProjectImage when the caller has just made it (SaveChangesBeforeReplacing's), made here
    // when empty.
    int OpenProjectFile(QByteArray image = {});
    // The same for a file already chosen.
    int OpenProjectFile(const QString& path, QByteArray image = {});
    void ResetForNewProject();
    // The name field takes the keyboard with its text selected, so typing replaces the default.
    void FocusProjectName();
    // Asks whether to save work not yet saved; false when the user cancels, or the save he
    // asked for was cancelled or failed. Where nothing was saved, `image`, when given, gets the
    // project's ProjectImage that the question was found from, for the open that follows (a
    // large project takes a while to make); otherwise it is emptied.
    bool SaveChangesBeforeReplacing(QObject* owner, QByteArray* image = nullptr);
    // The project as last saved, read or started afresh (CProjectPageState).
    bool HasUnsavedChanges() const { return m_state.HasUnsavedChanges(); }
    void TakeBaseline() { m_state.TakeBaseline(); }
    void TakeBaselineFromFile() { m_state.TakeBaselineFromFile(); }
    // New: both selection-method buttons usable again, selection by load.
    void EnableSelectionMethod();
    // A loaded project's calculation method (1 detailed).
    void SetDetailedFlag(int detailed);

    // Stored page defaults in "default.ini" (CProjectPageState); loading shows them.
    void SavePageDefaults() { m_state.SavePageDefaults(); }
    void LoadPageDefaults();

    // The project's values into the controls. A field whose text already reads as the project's
    // value keeps it ("35.0" stays as typed), so refreshing never rewrites what the user typed.
    void ShowProjectValues();

    QLineEdit* Edit(int id) const { return m_edits.value(id); }
    QAbstractButton* Led(int id) const { return m_leds.value(id); }
    QComboBox* NationCombo() const;
    QComboBox* CityCombo() const;
    const CMeteorology& Meteorology() const { return m_Meteorology; }


protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using enum CProjectPageState::DefaultsGroup;
    void UserSet(int groups) { m_state.UserSet(groups); }

    // The controls, showing the project and what the state's start asked of them.
    void BuildPage();
    void BuildControls();
    // Captions of the labels and buttons in the current language.
    void ApplyCaptionTexts();
    // What reading the stored defaults asks of the controls, and the project's values.
    void ShowDefaultsControls(const PageDefaultsControls& controls);
    // Fills the nation combo from the loaded list and the city combo for the nation.
    void FillNationCombo(const QString& nation);
    // The text the page shows for the project's value of a field.
    QString ProjectFieldText(int id) const;
    // Whether the field's text, stored as a typed value would be, is the project's value.
    bool FieldReadsAsProject(int id) const;
    // Shows the refusal of a text the project file could not hold.
    static bool RefusedAsTooLong(const QString& text);
    // A typed number (C-locale form, in the shown temperature unit) into the project.
    void StoreNumberField(int id, const QString& number);
    // A number field's project value as stored (°C for temperatures), and back.
    QString StoredNumber(int id) const;
    void SetStoredNumber(int id, const QString& stored);
    // The city's weather into the project and the page.
    void ApplyCity();
    // The lit button of a clicked pair decides: the temperature unit (1 Fahrenheit), the
    // selection method (1 drawing directly) and the load calculation method (1 rough).
    void SetTemperatureDegree(int degree);
    void SetSelectionMethod(int drawDirect);
    void SetLoadCalculation(int rough);
    void SetCalculationMethodEnabled(bool enabled);
    void SetSelectionMethodEnabled(bool enabled);
    // Shown or hidden: a project with rows or systems keeps its selection method.
    void LockSelectionMethodOfUsedProject();
    bool WriteProjectTo(const QString& path);
    // Asks where to save; empty when cancelled or an existing file is not to be covered.
    QString AskSavePath(const QString& filterKey, const QString& captionKey);

    CWizardHost& m_host;
    // Only a page of its own owns its state.
    std::unique_ptr<CProjectPageState> m_pOwnState;
    CProjectPageState& m_state;
    CMeteorology& m_Meteorology;
    QHash<int, QLineEdit*> m_edits;
    QHash<int, QAbstractButton*> m_leds;
    CPickCombo* m_pNation = nullptr;
    CPickCombo* m_pCity = nullptr;
    // A caption, its key, and the text and font its least width was last worked out for.
    struct Caption {
        QLabel* label;
        const char* key;
        bool measured = false;
        QString measuredText;
        QFont measuredFont;
    };
    QList<Caption> m_labels;
    QList<QPair<QGroupBox*, const char*>> m_sections;
    // A number field's stored value from before the edit under way, by control id.
    QHash<int, QString> m_editStart;
};
