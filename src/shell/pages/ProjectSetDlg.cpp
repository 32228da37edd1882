/*
 * Edits the current project in place: accepted typing and clicks go straight into it, with no
 * separate apply step. BuildControls fills m_edits and m_leds, keyed by control id, and the
 * handlers look their controls up there, so it must run before them. OnFieldChanged stores what is
 * typed, OnNumberEditingFinished checks the finished number and can take it back, and
 * ShowProjectValues brings the controls into line with the project. Temperatures are stored in
 * Celsius and converted only on the way to and from the page. A change of nation or city brings
 * the catalogue's weather with it, and UserSet notes which groups of values are to be kept as
 * defaults.
 */
#include "shell/pages/ProjectSetDlg.h"

#include "foundation/Language.h"
#include "foundation/Messages.h"
#include "platform/NumberText.h"
#include "foundation/TextHelpers.h"
#include "foundation/catalogue/UnitConversion.h"
#include "model/project/DisplayUnits.h"
#include "model/project/Project.h"
#include "model/storage/StoredTextLimit.h"
#include "shell/pages/WizardHost.h"
#include "shell/widgets/Colours.h"
#include "shell/widgets/IconCheckButton.h"
#include "shell/widgets/PickCombo.h"
#include "shell/widgets/WrappedText.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QSet>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <memory>
#include <optional>

namespace {
// Made by BuildPage and dropped by the destructor; null before and after.
std::unique_ptr<QFont> g_sectionTitleFont;

// The text fields and the project value each one edits; the number fields go through
// ProjectFieldText and StoreNumberField, which convert temperatures.
struct TextField {
    int id;
    QString CProject::*value;
};
// A text field has to be listed here: OnFieldChanged and FieldReadsAsProject take an id they do
// not find in this table for a number field.
const TextField kTextFields[] = {
    {CProjectSetDlg::IDC_PROJECT_NAME, &CProject::m_szProjectName},
    {CProjectSetDlg::IDC_SITE, &CProject::m_szProjectSite},
    {CProjectSetDlg::IDC_SURNAME, &CProject::m_szSurName},
    {CProjectSetDlg::IDC_JOB_TITLE, &CProject::m_szJobTitle},
    {CProjectSetDlg::IDC_LABEL, &CProject::m_szLabel},
};

// Gives a pointer to the member, not the value, so that callers can both read and write it. Null
// means the id is not a text field, and callers then go on to the number fields.
QString CProject::*TextFieldValue(int id)
{
    for (const TextField& field : kTextFields)
        if (field.id == id)
            return field.value;
    return nullptr;
}

// Needs a current project; callers check GetCurrentProject() first.
CProject& Project()
{
    return *GetCurrentProject();
}

// Without a project the page works in Celsius, as it does for a stored unit other than 1.
bool ShowsFahrenheit()
{
    return GetCurrentProject() && Project().m_nTempDegree == 1;
}

// A temperature typed on the page, in degrees Celsius.
QString TypedToCelsius(const QString& text)
{
    // With Fahrenheit shown, a typed 95 stands for 35 °C; with Celsius shown the text passes
    // through unchanged.
    return ShowsFahrenheit() ? FahrenheitToCelsius(text) : text;
}

// The indoor temperatures' captions name the unit the page shows them in.
QString CaptionText(const char* key)
{
    QString text = Translate(QString::fromLatin1(key));
    // The untranslated key is compared, so the unit is added whatever the language of the caption.
    if (qstrcmp(key, "Cool Temperature") == 0 || qstrcmp(key, "Heat Temperature") == 0)
        text += QStringLiteral(" (") + GetTemperatureUnitSymbol(ShowsFahrenheit() ? 1 : 0) + QStringLiteral("):");
    return text;
}

// A stored temperature as the page shows it.
QString ShownTemperature(const QString& celsius)
{
    // The opposite of TypedToCelsius: it takes Celsius and gives the page's unit, so 35 is shown
    // as 95 when Fahrenheit is chosen.
    return TemperatureToDisplay(celsius, ShowsFahrenheit() ? 1 : 0);
}

// Fields named here get the length limit and the check on leaving. A new number field also needs
// its row in kNumberFieldRanges and its case in StoredNumber, SetStoredNumber, FieldReadsAsProject
// and ProjectFieldText.
bool IsNumberField(int id)
{
    switch (id) {
    case CProjectSetDlg::IDC_PRESS: case CProjectSetDlg::IDC_VELOCITY:
    case CProjectSetDlg::IDC_LONGITUDE: case CProjectSetDlg::IDC_LATITUDE:
    case CProjectSetDlg::IDC_SUMMER_DRY: case CProjectSetDlg::IDC_SUMMER_WET:
    case CProjectSetDlg::IDC_WINTER_DRY: case CProjectSetDlg::IDC_WINTER_WET:
    case CProjectSetDlg::IDC_COOL_TEMP: case CProjectSetDlg::IDC_HEAT_TEMP:
        return true;
    default:
        return false;
    }
}

// Decides which number fields are converted between the page's unit and Celsius. A temperature
// left out here would be stored as typed, so 95 °F would go into the project as 95 °C.
bool IsTemperatureField(int id)
{
    switch (id) {
    case CProjectSetDlg::IDC_SUMMER_DRY: case CProjectSetDlg::IDC_SUMMER_WET:
    case CProjectSetDlg::IDC_WINTER_DRY: case CProjectSetDlg::IDC_WINTER_WET:
    case CProjectSetDlg::IDC_COOL_TEMP: case CProjectSetDlg::IDC_HEAT_TEMP:
        return true;
    default:
        return false;
    }
}

// What a number field takes, in the stored unit (°C for temperatures): the extremes met on
// earth and in buildings, so that only a slip of the keyboard is refused.
struct NumberFieldRange {
    int id;
    double low;
    double high;
};
// Both ends are accepted. Limits for temperatures stay in Celsius whatever the page shows: the
// indoor cooling range of 10 to 35 is announced as 50 to 95 in Fahrenheit.
constexpr NumberFieldRange kNumberFieldRanges[] = {
    {CProjectSetDlg::IDC_PRESS, 30000.0, 110000.0},  // Pa: the highest summits to below sea level
    {CProjectSetDlg::IDC_VELOCITY, 0.0, 50.0},        // m/s
    {CProjectSetDlg::IDC_LONGITUDE, -180.0, 180.0},
    {CProjectSetDlg::IDC_LATITUDE, -90.0, 90.0},
    {CProjectSetDlg::IDC_SUMMER_DRY, -20.0, 60.0},
    {CProjectSetDlg::IDC_SUMMER_WET, -20.0, 45.0},
    {CProjectSetDlg::IDC_WINTER_DRY, -60.0, 30.0},
    {CProjectSetDlg::IDC_WINTER_WET, -60.0, 30.0},
    {CProjectSetDlg::IDC_COOL_TEMP, 10.0, 35.0},
    {CProjectSetDlg::IDC_HEAT_TEMP, 5.0, 35.0},
};

// Null when the id has no row, which leaves the number without a range check. OnSummerDryKillFocus
// uses the result without testing it, so the row of IDC_SUMMER_DRY must stay.
const NumberFieldRange* RangeOfField(int id)
{
    for (const NumberFieldRange& range : kNumberFieldRanges) {
        if (range.id == id)
            return &range;
    }
    return nullptr;
}

// The texts in order, each once whatever its case, as ComboHasText keeps a combo.
QStringList DistinctNoCase(const QStringList& texts)
{
    QStringList distinct;
    QSet<QString> seen;
    for (const QString& text : texts) {
        // The upper-case form serves only for comparing; the first spelling met is the one kept.
        // "China", "CHINA", "Japan" gives "China", "Japan".
        const QString key = text.toUpper();
        if (!seen.contains(key)) {
            seen.insert(key);
            distinct.append(text);
        }
    }
    return distinct;
}

// Room for ten digits ("100130" must never show as "130").
int NumberFieldWidth(const QLineEdit* edit)
{
    // The digits are measured in the field's own font, and the margins are added because they take
    // room from the text.
    const QMargins margins = edit->textMargins() + edit->contentsMargins();
    return edit->fontMetrics().horizontalAdvance(QStringLiteral("0000000000")) + margins.left()
        + margins.right() + 12;
}
} // namespace

bool ComboHasText(const QString& text, const QComboBox* combo)
{
    for (int i = 0; i < combo->count(); ++i) {
        if (IsSameTextNoCase(combo->itemText(i), text))
            return true;
    }
    return false;
}

// Callers must not hold on to the pointer: destroying the page deletes the font, and building a
// page replaces it.
const QFont* GetSectionTitleFont()
{
    return g_sectionTitleFont.get();
}

namespace {
// Starts the state while the constructor's member list is still running, so that the defaults are
// in the project and the city list is read before BuildPage asks for them.
std::unique_ptr<CProjectPageState> StartedState(CWizardHost& host)
{
    auto state = std::make_unique<CProjectPageState>(host);
    state->Start();
    return state;
}
} // namespace

// A page made this way owns its state. m_state and m_Meteorology refer into that object, so
// m_pOwnState has to be initialised before them.
CProjectSetDlg::CProjectSetDlg(CWizardHost& host, QWidget* parent)
    : QWidget(parent), m_host(host), m_pOwnState(StartedState(host)), m_state(*m_pOwnState),
      m_Meteorology(m_state.Meteorology())
{
    BuildPage();
}

// Here the state belongs to the caller and must outlive the page. Start() is not called, so the
// caller runs it beforehand; otherwise there are no start controls to take and no city list to
// show.
CProjectSetDlg::CProjectSetDlg(CWizardHost& host, CProjectPageState& state, QWidget* parent)
    : QWidget(parent), m_host(host), m_state(state), m_Meteorology(state.Meteorology())
{
    BuildPage();
}

void CProjectSetDlg::BuildPage()
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kDialogBackground);
    palette.setColor(QPalette::Button, kDialogBackground);
    setPalette(palette);
    // A plain child widget does not paint its Window colour by itself; without this the palette
    // set above would not show as the page's background.
    setAutoFillBackground(true);

    // Has to exist before BuildControls, which dereferences it for the section titles.
    g_sectionTitleFont = std::make_unique<QFont>(QStringLiteral("Arial"));
    g_sectionTitleFont->setPixelSize(22);
    g_sectionTitleFont->setBold(true);
    g_sectionTitleFont->setItalic(true);

    BuildControls();
    // The page's starting texts of the room temperatures; they read as the project's 19.0 and
    // 20.0 and stay as long as those do.
    m_edits[IDC_COOL_TEMP]->setText(QStringLiteral("19"));
    // setText does not emit textEdited, so these texts do not reach the project. With Fahrenheit
    // shown, "19" reads as about -7.2 °C, no longer matches a stored 19.0 and is replaced when the
    // values are shown.
    m_edits[IDC_HEAT_TEMP]->setText(QStringLiteral("20"));
    // The state's start laid the stored defaults over the project and read the city list.
    if (const std::optional<PageDefaultsControls> controls = m_state.TakeStartControls())
        ShowDefaultsControls(*controls);
    else
        ShowProjectValues();
    // ShowProjectValues returns early when there is no project, and the captions are needed even
    // then.
    ApplyCaptionTexts();
    // The list is in memory from the state's start, so only the combos are filled and the
    // catalogue is not read again.
    if (GetCurrentProject())
        FillNationCombo(Project().m_szNation);
}

CProjectSetDlg::~CProjectSetDlg()
{
    // The title labels took their own copies through setFont, so they stay valid until the child
    // widgets are destroyed after this body.
    g_sectionTitleFont.reset();
}

void CProjectSetDlg::BuildControls()
{
    // The page takes the size of the frame it is shown in and scrolls where its sections do not
    // fit, so neither a small screen nor a long translation cuts a label.
    auto* scroll = new QScrollArea(this);
    // Lets the content grow with the frame; when the frame is smaller than the content's minimum
    // size, scroll bars appear.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget(scroll);
    content->setObjectName(QStringLiteral("ProjectPageContent"));
    content->setAutoFillBackground(false);
    scroll->setWidget(content);
    scroll->viewport()->setAutoFillBackground(false);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(QMargins());
    outer->addWidget(scroll);

    // Builds and registers one line edit. The slots capture the id by value because they outlive
    // this call.
    auto edit = [this, content](int id) {
        auto* line = new QLineEdit(content);
        // Named by control id, as the scripts that drive the real program find them.
        line->setObjectName(QString::number(id));
        m_edits.insert(id, line);
        // textEdited comes from the user's typing and not from setText, so showing the project's
        // values does not write them back.
        connect(line, &QLineEdit::textEdited, this, [this, id] { OnFieldChanged(id); });
        line->installEventFilter(this);
        if (IsNumberField(id)) {
            line->setMaxLength(kMaxNumberLength);
            line->setMinimumWidth(NumberFieldWidth(line));
            // editingFinished comes with Return as well as with leaving the field, so the range
            // check runs in both cases.
            connect(line, &QLineEdit::editingFinished, this, [this, id] { OnNumberEditingFinished(id); });
        }
        return line;
    };
    // Captions come from the catalogue: shown as they are, never read as markup.
    auto label = [this, content](const char* key) {
        auto* text = new QLabel(content);
        text->setTextFormat(Qt::PlainText);
        text->setWordWrap(true);
        // The label stays empty until ApplyCaptionTexts translates the key kept here. The false
        // marks its width as not yet measured.
        m_labels.append({text, key, false, {}, {}});
        return text;
    };
    auto led = [this, content](int id) {
        auto* button = new CIconCheckButton(QStringLiteral("IDI_LEDON"), QStringLiteral("IDI_LEDOFF"), content);
        button->setObjectName(QString::number(id));
        m_leds.insert(id, button);
        return button;
    };
    auto combo = [this, content](int id) {
        auto* box = new CPickCombo(content);
        box->setObjectName(QString::number(id));
        // The filter is how the page learns that the nation or city box got the focus.
        box->installEventFilter(this);
        return box;
    };

    auto* pageLayout = new QVBoxLayout(content);
    // Adds a titled group to the page and returns its grid of four equally stretched columns,
    // which the callers fill as caption, field, caption, field.
    auto section = [this, pageLayout, content](const char* titleKey) {
        auto* title = new QLabel(content);
        title->setTextFormat(Qt::PlainText);
        title->setWordWrap(true);
        m_labels.append({title, titleKey, false, {}, {}});
        title->setFont(*g_sectionTitleFont);
        auto* box = new QGroupBox(content);
        m_sections.append({box, titleKey});
        pageLayout->addWidget(title);
        pageLayout->addWidget(box);
        auto* grid = new QGridLayout(box);
        grid->setColumnStretch(0, 1);
        grid->setColumnStretch(1, 1);
        grid->setColumnStretch(2, 1);
        grid->setColumnStretch(3, 1);
        return grid;
    };

    QGridLayout* info = section("Project info");
    info->addWidget(label("Project Name:"), 0, 0);
    info->addWidget(edit(IDC_PROJECT_NAME), 0, 1);
    info->addWidget(label("Nation:"), 0, 2);
    info->addWidget(m_pNation = combo(IDC_NATION), 0, 3);
    info->addWidget(label("Location:"), 1, 2);
    info->addWidget(m_pCity = combo(IDC_CITY), 1, 3);
    info->addWidget(label("Address:"), 1, 0);
    info->addWidget(edit(IDC_SITE), 1, 1);
    info->addWidget(label("Name:"), 2, 0);
    info->addWidget(edit(IDC_SURNAME), 2, 1);
    info->addWidget(label("Job Title:"), 2, 2);
    info->addWidget(edit(IDC_JOB_TITLE), 2, 3);
    // The field is created although it is hidden: kTextFields lists it, so ShowProjectValues fills
    // it with the rest, and the line after next reads it from m_edits. Hiding both widgets
    // explicitly keeps them out of sight when the page is shown.
    QLabel* hiddenLabel = label("Label:");
    info->addWidget(hiddenLabel, 3, 0);
    info->addWidget(edit(IDC_LABEL), 3, 1);
    hiddenLabel->hide();
    m_edits[IDC_LABEL]->hide();

    QGridLayout* weather = section("Meteorologic data");
    weather->addWidget(label("Outdoor barometric pressure in summer(Pa):"), 0, 0);
    weather->addWidget(edit(IDC_PRESS), 0, 1);
    weather->addWidget(label("Outdoor mean air velocity in summer(m/s):"), 0, 2);
    weather->addWidget(edit(IDC_VELOCITY), 0, 3);
    weather->addWidget(label("LONGITUDE"), 1, 0);
    weather->addWidget(edit(IDC_LONGITUDE), 1, 1);
    weather->addWidget(label("LATITUDE"), 1, 2);
    weather->addWidget(edit(IDC_LATITUDE), 1, 3);
    weather->addWidget(label("Summer OutDoor Dry-bulb:"), 2, 0);
    weather->addWidget(edit(IDC_SUMMER_DRY), 2, 1);
    weather->addWidget(label("Summer OutDoor Wet-bulb:"), 2, 2);
    weather->addWidget(edit(IDC_SUMMER_WET), 2, 3);
    weather->addWidget(label("Winter OutDoor Dry-bulb:"), 3, 0);
    weather->addWidget(edit(IDC_WINTER_DRY), 3, 1);
    weather->addWidget(label("Winter OutDoor Wet-bulb:"), 3, 2);
    weather->addWidget(edit(IDC_WINTER_WET), 3, 3);
    weather->addWidget(led(IDC_CELSIUS), 4, 0);
    weather->addWidget(led(IDC_FAHRENHEIT), 4, 2);
    weather->addWidget(label("Cool Temperature"), 5, 0);
    weather->addWidget(edit(IDC_COOL_TEMP), 5, 1);
    weather->addWidget(label("Heat Temperature"), 5, 2);
    weather->addWidget(edit(IDC_HEAT_TEMP), 5, 3);

    QGridLayout* selection = section("Selection Method");
    selection->addWidget(led(IDC_LOAD_AND_SELECTION), 0, 0, 1, 2);
    selection->addWidget(led(IDC_DRAW_DIRECTLY), 0, 2, 1, 2);

    QGridLayout* calculation = section("Calculation Method");
    calculation->addWidget(led(IDC_DETAILED), 0, 0, 1, 2);
    calculation->addWidget(led(IDC_ROUGH), 0, 2, 1, 2);
    // Takes up spare height below the last section, so the sections stay together at the top of a
    // tall frame.
    pageLayout->addStretch();

    connect(m_pNation, &CPickCombo::picked, this, &CProjectSetDlg::OnNationSelChange);
    connect(m_pCity, &CPickCombo::picked, this, &CProjectSetDlg::OnCitySelChange);
    // Typing and picking take separate paths: a pick names a whole entry, while typed text may be
    // an unfinished name. A combo has a lineEdit() only while it is editable.
    connect(m_pNation->lineEdit(), &QLineEdit::textEdited, this, &CProjectSetDlg::OnNationEditChange);
    connect(m_pCity->lineEdit(), &QLineEdit::textEdited, this, &CProjectSetDlg::OnCityEditChange);
    // clicked comes from the user's click and not from setChecked, so lighting the buttons in
    // ShowProjectValues does not run these handlers.
    connect(m_leds[IDC_LOAD_AND_SELECTION], &QAbstractButton::clicked, this, &CProjectSetDlg::OnLoadAndSelection);
    connect(m_leds[IDC_DRAW_DIRECTLY], &QAbstractButton::clicked, this, &CProjectSetDlg::OnDrawDirectly);
    connect(m_leds[IDC_DETAILED], &QAbstractButton::clicked, this, &CProjectSetDlg::OnDetailedCalculation);
    connect(m_leds[IDC_ROUGH], &QAbstractButton::clicked, this, &CProjectSetDlg::OnRoughCalculation);
    connect(m_leds[IDC_CELSIUS], &QAbstractButton::clicked, this, &CProjectSetDlg::OnCelsius);
    connect(m_leds[IDC_FAHRENHEIT], &QAbstractButton::clicked, this, &CProjectSetDlg::OnFahrenheit);
}

void CProjectSetDlg::ApplyLanguageCaptions()
{
    ApplyCaptionTexts();
    // Must come before the nation combo is filled: it reads the list in the new language and
    // renames the project's nation and city to match, and the fill then uses those names.
    m_state.ReloadCityList();
    if (GetCurrentProject())
        FillNationCombo(Project().m_szNation);
}

void CProjectSetDlg::ApplyCaptionTexts()
{
    // Taken by reference because the measurement is written back into m_labels for the next call.
    for (Caption& caption : m_labels) {
        QLabel* label = caption.label;
        // Set before the cache is consulted, because the same key can give a new text: the indoor
        // captions change from Celsius to Fahrenheit with the unit.
        label->setText(CaptionText(caption.key));
        // Measured again only for a new text or font: the page shows its values again on every
        // open, New and change of unit, mostly with the same captions.
        if (caption.measured && label->text() == caption.measuredText && label->font() == caption.measuredFont)
            continue;
        // A caption wraps between its words, never inside one ("Außen-Trockenkugeltemperatur"):
        // the page scrolls sideways before it cuts a word.
        const QMargins margins = label->contentsMargins();
        // The label's own margin() lies on both sides, hence twice.
        label->setMinimumWidth(LongestWordWidth(label->text(), label->font()) + margins.left() + margins.right()
                               + 2 * label->margin());
        caption = {label, caption.key, true, label->text(), label->font()};
    }
    const QPair<int, const char*> ledKeys[] = {
        {IDC_CELSIUS, "degree Celsius"}, {IDC_FAHRENHEIT, "degree Fahrenheit"},
        {IDC_LOAD_AND_SELECTION, "Drawing according to Load and Selection"},
        {IDC_DRAW_DIRECTLY, "Drawing Directly"}, {IDC_DETAILED, "Detailed Calculation"},
        {IDC_ROUGH, "Rough Calculation by estimate"}};
    for (const auto& [id, key] : ledKeys)
        m_leds[id]->setText(Translate(QString::fromLatin1(key)));
}

QComboBox* CProjectSetDlg::NationCombo() const
{
    return m_pNation;
}

QComboBox* CProjectSetDlg::CityCombo() const
{
    return m_pCity;
}

// Makes the controls follow the project and writes nothing into it. Handlers call it after
// changing the project, so it must not set off the handlers again.
void CProjectSetDlg::ShowProjectValues()
{
    if (!GetCurrentProject())
        return;
    ApplyCaptionTexts();  // the temperature captions follow the project's degree
    const CProject& project = Project();
    for (auto it = m_edits.cbegin(); it != m_edits.cend(); ++it) {
        QLineEdit* line = it.value();
        // A field that already means the project's value keeps the user's wording and cursor:
        // "12,5" stays although the project holds "12.5".
        if (FieldReadsAsProject(it.key()))
            continue;
        const QSignalBlocker blocker(line);
        line->setText(ProjectFieldText(it.key()));
    }
    // Both lamps of a pair come from one project value, so exactly one of them is lit. An
    // unexpected number falls on one side as well: a selection value of 2 lights load and
    // selection.
    const QPair<int, bool> lit[] = {
        {IDC_LOAD_AND_SELECTION, project.m_nSelection != 1}, {IDC_DRAW_DIRECTLY, project.m_nSelection == 1},
        {IDC_DETAILED, project.m_nLoadCalculation == 0}, {IDC_ROUGH, project.m_nLoadCalculation != 0},
        {IDC_CELSIUS, project.m_nTempDegree != 1}, {IDC_FAHRENHEIT, project.m_nTempDegree == 1}};
    for (const auto& [id, on] : lit) {
        // Keeps setChecked from telling listeners of a change the user did not make.
        const QSignalBlocker blocker(m_leds[id]);
        m_leds[id]->setChecked(on);
    }
    // The project may hold a name in another wording than the list shows, so the catalogue is
    // asked for the shown form and the project is left as it is.
    const QString nation = m_Meteorology.ShownNation(project.m_szNation);
    const QString city = m_Meteorology.ShownCity(project.m_szNation, project.m_szLocation);
    // Setting the text only when it differs leaves a name being typed alone.
    if (m_pNation->currentText() != nation)
        m_pNation->SetText(nation);
    if (m_pCity->currentText() != city)
        m_pCity->SetText(city);
}

bool CProjectSetDlg::eventFilter(QObject* watched, QEvent* event)
{
    // Watches the line edits and the two combos. Gaining focus moves the sub-step mark: project
    // information is 0 and outdoor weather is 1.
    if (event->type() == QEvent::FocusIn) {
        // The combos are no line edits, so the cast gives null, no entry matches and the id
        // becomes 0.
        const int id = m_edits.key(qobject_cast<QLineEdit*>(watched), 0);
        if (watched == m_pNation)
            OnNationSetFocus();
        else if (watched == m_pCity || id == IDC_PROJECT_NAME || id == IDC_SITE || id == IDC_SURNAME
                 || id == IDC_JOB_TITLE)
            m_host.MarkSubStep(Step::Project, 0);
        else if (id == IDC_PRESS || id == IDC_VELOCITY || id == IDC_SUMMER_DRY || id == IDC_SUMMER_WET
                 || id == IDC_WINTER_DRY || id == IDC_WINTER_WET)
            m_host.MarkSubStep(Step::Project, 1);
    } else if (event->type() == QEvent::FocusOut && watched == m_edits.value(IDC_SUMMER_DRY)) {
        // A menu opening or a message box taking the window keeps the field: only a real move
        // away warns, so the warning neither repeats itself nor eats the click that opens a menu.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
            OnSummerDryKillFocus();
    }
    // The event still goes on to its widget; the page only looks at it on the way.
    return QWidget::eventFilter(watched, event);
}

// Runs on each change the user types. Text fields are stored as typed, number fields only once the
// text reads as a number.
void CProjectSetDlg::OnFieldChanged(int id)
{
    if (!GetCurrentProject())
        return;
    const QString text = m_edits[id]->text();
    // The pointer to member is null for a number field, which then falls through to the number
    // part below.
    if (QString CProject::*value = TextFieldValue(id)) {
        if (RefusedAsTooLong(text)) {
            // Puts back the last stored text. setText does not emit textEdited, so this does not
            // call the method again.
            m_edits[id]->setText(Project().*value);
            return;
        }
        // Of the text fields only the address is among the values carried over to later projects.
        if (id == IDC_SITE)
            UserSet(kSiteDefaults);
        Project().*value = text;
        if (id == IDC_PROJECT_NAME)
            m_host.MarkSubStep(Step::Project, 0);
        return;
    }
    // A number field holds on to the project's value until its text is a number, which goes
    // into the project in the C locale's form ("12,5" as "12.5").
    const QString number = TypedNumberText(text);
    // An emptied field or a lone minus sign leaves the project as it was; OnNumberEditingFinished
    // deals with such text when the field is left.
    if (number.isEmpty())
        return;
    UserSet(id == IDC_COOL_TEMP || id == IDC_HEAT_TEMP ? kIndoorDefaults : kLocationDefaults);
    // A refused edit goes back to this value, not to a number its first characters made.
    if (!m_editStart.contains(id))
        m_editStart.insert(id, StoredNumber(id));
    // Unfinished numbers are stored too. Replacing 35 by typing 999 stores 9, 99 and 999 in turn,
    // while m_editStart keeps the 35 from before the first of them, and leaving the field brings
    // the 35 back.
    StoreNumberField(id, number);
}

// Tells the user by itself, so call it once per edit. It changes nothing; after true the caller
// puts the old text back.
bool CProjectSetDlg::RefusedAsTooLong(const QString& text)
{
    if (FitsStoredText(text))
        return false;
    ShowMessage(Translate(QStringLiteral("The text is too long for the project file.")));
    return true;
}

// Takes the number in the page's unit. A value that is already Celsius, such as one from
// StoredNumber, must go to SetStoredNumber directly or it would be converted twice.
void CProjectSetDlg::StoreNumberField(int id, const QString& number)
{
    SetStoredNumber(id, IsTemperatureField(id) ? TypedToCelsius(number) : number);
}

// The value in its stored unit, for putting back later; ProjectFieldText gives the one for
// showing.
QString CProjectSetDlg::StoredNumber(int id) const
{
    const CProject& project = Project();
    switch (id) {
    case IDC_VELOCITY: return project.m_szVelocity;
    // Seventeen digits carry a double through text and back unchanged. The one decimal used for
    // showing would turn a stored 19.25 into another number when a refused edit is undone.
    case IDC_COOL_TEMP: return FormatC("%.17g", project.m_dbCoolTemp);
    case IDC_HEAT_TEMP: return FormatC("%.17g", project.m_dbHeatTemp);
    case IDC_SUMMER_DRY: return project.m_szSummeryDry;
    case IDC_WINTER_DRY: return project.m_szWinterDry;
    case IDC_SUMMER_WET: return project.m_szSummeryWet;
    case IDC_WINTER_WET: return project.m_szWinterWet;
    case IDC_PRESS: return project.m_szPress;
    case IDC_LONGITUDE: return project.m_szLongitude;
    case IDC_LATITUDE: return project.m_szLatitude;
    default: return QString();
    }
}

// Expects Celsius for temperatures. Cases that end in break go on to RebuildClimate; air velocity
// and the two indoor temperatures return before it.
void CProjectSetDlg::SetStoredNumber(int id, const QString& stored)
{
    CProject& project = Project();
    switch (id) {
    case IDC_VELOCITY: project.m_szVelocity = stored; return;
    case IDC_COOL_TEMP: project.m_dbCoolTemp = ParseLeadingNumber(stored); return;
    case IDC_HEAT_TEMP: project.m_dbHeatTemp = ParseLeadingNumber(stored); return;
    case IDC_SUMMER_DRY: project.m_szSummeryDry = stored; break;
    case IDC_WINTER_DRY: project.m_szWinterDry = stored; break;
    case IDC_SUMMER_WET: project.m_szSummeryWet = stored; break;
    case IDC_WINTER_WET: project.m_szWinterWet = stored; break;
    case IDC_PRESS: project.m_szPress = stored; break;
    case IDC_LONGITUDE: project.m_szLongitude = stored; break;
    case IDC_LATITUDE: project.m_szLatitude = stored; break;
    default: return;
    }
    // The climate record follows the site and the outdoor design weather.
    project.RebuildClimate();
}

// Compares what the field would store with what the project holds, so a different spelling of the
// same value does not count as a difference. Needs a current project.
bool CProjectSetDlg::FieldReadsAsProject(int id) const
{
    const CProject& project = Project();
    const QString text = m_edits[id]->text();
    if (QString CProject::*value = TextFieldValue(id))
        return text == project.*value;
    const QString number = TypedNumberText(text);
    // Text that is no number never matches, so ShowProjectValues replaces it with the project's
    // value.
    if (number.isEmpty())
        return false;
    switch (id) {
    case IDC_VELOCITY: return number == project.m_szVelocity;
    case IDC_PRESS: return number == project.m_szPress;
    case IDC_LONGITUDE: return number == project.m_szLongitude;
    case IDC_LATITUDE: return number == project.m_szLatitude;
    // The outdoor values are stored as text and compared as text after conversion to Celsius.
    case IDC_SUMMER_DRY: return TypedToCelsius(number) == project.m_szSummeryDry;
    case IDC_WINTER_DRY: return TypedToCelsius(number) == project.m_szWinterDry;
    case IDC_SUMMER_WET: return TypedToCelsius(number) == project.m_szSummeryWet;
    case IDC_WINTER_WET: return TypedToCelsius(number) == project.m_szWinterWet;
    // The indoor values are doubles and compared as numbers, so "19" matches 19.0 and is not
    // rewritten as "19.0".
    case IDC_COOL_TEMP: return ParseLeadingNumber(TypedToCelsius(number)) == project.m_dbCoolTemp;
    case IDC_HEAT_TEMP: return ParseLeadingNumber(TypedToCelsius(number)) == project.m_dbHeatTemp;
    default: return false;
    }
}

// Warns about an unusually hot summer value and changes nothing. The event filter sees the focus
// leave before the line edit does, so this runs ahead of the check in OnNumberEditingFinished.
void CProjectSetDlg::OnSummerDryKillFocus()
{
    const QString typed = TypedNumberText(m_edits[IDC_SUMMER_DRY]->text());
    if (typed.isEmpty())
        return;
    // Compared in Celsius whatever was typed. 46 °C, which is 114.8 °F, passes silently; 47 °C
    // warns; 61 °C is above the field's limit of 60 and is left to the refusal.
    const double celsius = ParseLeadingNumber(TypedToCelsius(typed));
    // A figure beyond the field's range is refused as the field is left; no warning before.
    if (celsius > RangeOfField(IDC_SUMMER_DRY)->high)
        return;
    // The warning names the limit in the unit the page shows.
    if (celsius > 46.0)
        ShowMessage(Translate(ShowsFahrenheit() ? QStringLiteral("Summer temperatures exceed 114.8 degrees Fahrenheit.")
                                                : QStringLiteral("Summer temperatures exceed 46 degrees.")));
}

// Checks a number field when Return is pressed or the field is left. A good number is already in
// the project, so nothing more is done; a bad one is undone in both places.
void CProjectSetDlg::OnNumberEditingFinished(int id)
{
    QLineEdit* edit = m_edits[id];
    // Taken out at once, so that whatever the outcome the next edit notes a fresh starting value.
    // There is none when nothing typed since the last check read as a number.
    const std::optional<QString> before = m_editStart.contains(id) ? std::optional(m_editStart.take(id)) : std::nullopt;
    if (!GetCurrentProject())
        return;
    const QString number = TypedNumberText(edit->text());
    QString refusal;
    if (number.isEmpty()) {
        // Reached for an emptied field as well: these fields cannot be left blank.
        refusal = Translate(QStringLiteral("Please enter a number."));
    } else if (const NumberFieldRange* range = RangeOfField(id)) {
        const bool temperature = IsTemperatureField(id);
        // The ranges are in Celsius, so the typed value is converted before it is compared.
        const double value = ParseLeadingNumber(temperature ? TypedToCelsius(number) : number);
        if (value < range->low || value > range->high) {
            // Names the limits in the page's unit: for summer dry-bulb -20 and 60 become -4 and
            // 140 in Fahrenheit.
            auto shown = [temperature](double limit) {
                const QString text = FormatC("%g", limit);
                return temperature ? ShownTemperature(text) : text;
            };
            refusal = Translate(QStringLiteral("Please enter a number between %1 and %2."))
                          .arg(shown(range->low), shown(range->high));
        }
    }
    if (refusal.isEmpty())
        return;
    ShowMessage(refusal);
    // The project and the field go back to the value from before the edit.
    if (before)
        SetStoredNumber(id, *before);
    const QSignalBlocker blocker(edit);
    // Read after the project got its old value back; before that it would show the refused number
    // again.
    edit->setText(ProjectFieldText(id));
}

// The text a field gets from the project, in the page's unit. Text fields come back as stored.
QString CProjectSetDlg::ProjectFieldText(int id) const
{
    const CProject& project = Project();
    if (QString CProject::*value = TextFieldValue(id))
        return project.*value;
    switch (id) {
    case IDC_PRESS: return project.m_szPress;
    case IDC_VELOCITY: return project.m_szVelocity;
    case IDC_LONGITUDE: return project.m_szLongitude;
    case IDC_LATITUDE: return project.m_szLatitude;
    case IDC_SUMMER_DRY: return ShownTemperature(project.m_szSummeryDry);
    case IDC_SUMMER_WET: return ShownTemperature(project.m_szSummeryWet);
    case IDC_WINTER_DRY: return ShownTemperature(project.m_szWinterDry);
    case IDC_WINTER_WET: return ShownTemperature(project.m_szWinterWet);
    // One decimal is enough for showing: 19 appears as "19.0", or as 66.2 with Fahrenheit. The
    // project keeps its full value.
    case IDC_COOL_TEMP: return ShownTemperature(FormatC("%.1f", project.m_dbCoolTemp));
    case IDC_HEAT_TEMP: return ShownTemperature(FormatC("%.1f", project.m_dbHeatTemp));
    default: return QString();
    }
}

// Reads the catalogue again before filling; FillNationCombo alone uses the list already in memory.
void CProjectSetDlg::FillNationList(const QString& nation)
{
    m_Meteorology.LoadMeteorology();
    FillNationCombo(nation);
}

// Fills both combos and needs a current project, whose city it looks up. It does not write to the
// project.
void CProjectSetDlg::FillNationCombo(const QString& nation)
{
    {
        // Clearing and refilling moves the current entry; blocked, so that this does not pass for
        // a choice by the user.
        const QSignalBlocker blocker(m_pNation);
        m_pNation->clear();
        QStringList nations;
        for (const CITY_PARAMETER& record : m_Meteorology.m_arCity)
            nations.append(record.m_szNation);
        m_pNation->addItems(DistinctNoCase(nations));
    }
    if (!nation.isEmpty()) {
        m_pNation->SetText(m_Meteorology.ShownNation(nation));
        FillCityList(nation, Project().m_szLocation);
    } else if (m_pNation->count() > 0) {
        // No nation given: the first of the list is shown with its cities, while the project's own
        // nation stays unset.
        const QSignalBlocker blocker(m_pNation);
        m_pNation->setCurrentIndex(0);
        FillCityList(m_pNation->itemText(0), Project().m_szLocation);
    }
}

// Lists the cities of one nation and shows the given one. Signals stay blocked throughout, so a
// caller that wants the shown city in the project must pass it on itself, as OnNationSelChange
// does.
void CProjectSetDlg::FillCityList(const QString& nation, const QString& city)
{
    const QSignalBlocker blocker(m_pCity);
    m_pCity->clear();
    // The list holds names as the catalogue shows them, so the nation is brought to that form
    // before comparing.
    const QString shownNation = m_Meteorology.ShownNation(nation);
    QStringList cities;
    for (const CITY_PARAMETER& record : m_Meteorology.m_arCity) {
        if (IsSameTextNoCase(record.m_szNation, shownNation))
            cities.append(record.m_szCity);
    }
    m_pCity->addItems(DistinctNoCase(cities));
    // An empty city asks for the first of the list; OnNationSelChange and OnNationEditChange rely
    // on this.
    if (!city.isEmpty())
        m_pCity->SetText(m_Meteorology.ShownCity(nation, city));
    else if (m_pCity->count() > 0)
        m_pCity->setCurrentIndex(0);
}

void CProjectSetDlg::OnCitySelChange(int index)
{
    // The index is -1 when the nation has no cities; the project then keeps its city and weather.
    if (index < 0 || !GetCurrentProject())
        return;
    UserSet(kLocationDefaults);
    Project().m_szLocation = m_pCity->itemText(index);
    ApplyCity();
}

void CProjectSetDlg::OnCityEditChange()
{
    if (!GetCurrentProject())
        return;
    CProject& project = Project();
    if (RefusedAsTooLong(m_pCity->currentText())) {
        m_pCity->SetText(project.m_szLocation);
        return;
    }
    UserSet(kLocationDefaults);
    project.m_szLocation = m_pCity->currentText();
    // While a name is still incomplete the earlier city's weather stays. The keystroke that
    // completes a city of this nation brings in its figures.
    if (m_Meteorology.HasCity(project.m_szNation, project.m_szLocation))
        ApplyCity();
}

// Replaces the outdoor weather and site figures with the city's, including those the user typed.
// An unknown city changes nothing.
void CProjectSetDlg::ApplyCity()
{
    CProject& project = Project();
    CITY_PARAMETER record;
    if (!m_Meteorology.FindCity(project.m_szNation, project.m_szLocation, record))
        return;
    CProjectPageState::TakeCityWeather(record);
    // The climate record follows the new site and weather.
    project.RebuildClimate();
    // Needed to bring the new figures into the fields, which do not follow the project by
    // themselves.
    ShowProjectValues();
}

void CProjectSetDlg::OnNationSelChange(int index)
{
    if (index < 0 || !GetCurrentProject())
        return;
    UserSet(kLocationDefaults);
    // Stored before the city is taken, because ApplyCity looks the city up under the project's
    // nation.
    Project().m_szNation = m_pNation->itemText(index);
    FillCityList(Project().m_szNation, QString());
    // The refill selected the first city without a signal, so it is passed on here and its weather
    // taken.
    OnCitySelChange(m_pCity->currentIndex());
}

void CProjectSetDlg::OnNationEditChange()
{
    m_host.MarkSubStep(Step::Project, 0);
    if (!GetCurrentProject())
        return;
    CProject& project = Project();
    if (RefusedAsTooLong(m_pNation->currentText())) {
        m_pNation->SetText(project.m_szNation);
        return;
    }
    UserSet(kLocationDefaults);
    project.m_szNation = m_pNation->currentText();
    // Part of a name leaves the city list and the city alone. Once the text is a known nation, its
    // first city replaces the project's.
    if (m_Meteorology.HasNation(project.m_szNation)) {
        FillCityList(project.m_szNation, QString());
        OnCitySelChange(m_pCity->currentIndex());
    }
}

void CProjectSetDlg::OnNationSetFocus()
{
    // A nation stored by the catalogue's own name stays as stored while the field shows it.
    if (GetCurrentProject() && m_pNation->currentText() != m_Meteorology.ShownNation(Project().m_szNation))
        Project().m_szNation = m_pNation->currentText();
}

void CProjectSetDlg::OnCelsius()
{
    UserSet(kUnitDefaults);
    // The button may have been switched off by the click; turning Celsius off means Fahrenheit, so
    // one unit is in force either way.
    SetTemperatureDegree(m_leds[IDC_CELSIUS]->isChecked() ? 0 : 1);
}

void CProjectSetDlg::OnFahrenheit()
{
    UserSet(kUnitDefaults);
    SetTemperatureDegree(m_leds[IDC_FAHRENHEIT]->isChecked() ? 1 : 0);
}

void CProjectSetDlg::SetTemperatureDegree(int degree)
{
    if (!GetCurrentProject())
        return;
    // Only the shown unit changes; stored temperatures stay in Celsius. A field showing 35 would
    // now mean 35 °F, no longer matches the stored 35 °C, and ShowProjectValues rewrites it as 95.
    Project().m_nTempDegree = degree;
    ShowProjectValues();
    m_host.MarkSubStep(Step::Project, 1);
}

// Greys the two buttons out or back without changing which one is lit.
void CProjectSetDlg::SetCalculationMethodEnabled(bool enabled)
{
    m_leds[IDC_DETAILED]->setEnabled(enabled);
    m_leds[IDC_ROUGH]->setEnabled(enabled);
}

void CProjectSetDlg::SetSelectionMethodEnabled(bool enabled)
{
    m_leds[IDC_LOAD_AND_SELECTION]->setEnabled(enabled);
    m_leds[IDC_DRAW_DIRECTLY]->setEnabled(enabled);
}

void CProjectSetDlg::OnLoadAndSelection()
{
    UserSet(kSelectionDefaults);
    SetSelectionMethod(m_leds[IDC_LOAD_AND_SELECTION]->isChecked() ? 0 : 1);
    m_host.EnableSelectionStep();
}

void CProjectSetDlg::OnDrawDirectly()
{
    UserSet(kSelectionDefaults);
    // Clicking the lit button switches it off and so goes back to selection by load.
    SetSelectionMethod(m_leds[IDC_DRAW_DIRECTLY]->isChecked() ? 1 : 0);
}

void CProjectSetDlg::SetSelectionMethod(int drawDirect)
{
    // The main window and the project each hold this choice, and both are set here so that they
    // agree. The window's flag is set even without a project.
    m_host.SetDrawDirect(drawDirect);
    if (GetCurrentProject())
        Project().m_nSelection = drawDirect;
    // The way of calculating loads can be chosen only while the selection goes by load.
    SetCalculationMethodEnabled(drawDirect == 0);
    ShowProjectValues();
    m_host.MarkSubStep(Step::Project, 2);
}

void CProjectSetDlg::OnDetailedCalculation()
{
    UserSet(kCalculationDefaults);
    SetLoadCalculation(m_leds[IDC_DETAILED]->isChecked() ? 0 : 1);
}

void CProjectSetDlg::OnRoughCalculation()
{
    UserSet(kCalculationDefaults);
    SetLoadCalculation(m_leds[IDC_ROUGH]->isChecked() ? 1 : 0);
}

// 0 is the detailed calculation and 1 the rough one, the reverse of SetDetailedFlag's argument.
void CProjectSetDlg::SetLoadCalculation(int rough)
{
    if (GetCurrentProject())
        Project().m_nLoadCalculation = rough;
    ShowProjectValues();
    m_host.MarkSubStep(Step::Project, 2);
}

void CProjectSetDlg::OnPageShown()
{
    if (GetCurrentProject())
        LockSelectionMethodOfUsedProject();
}

// Once rows or systems exist the selection method may no longer change. This only locks: an empty
// project does not unlock the buttons, which EnableSelectionMethod does. Needs a current project.
void CProjectSetDlg::LockSelectionMethodOfUsedProject()
{
    if (!Project().m_RowList.isEmpty() || !Project().m_arSystem.isEmpty())
        SetSelectionMethodEnabled(false);
}

void CProjectSetDlg::OnPageHidden()
{
    if (GetCurrentProject())
        LockSelectionMethodOfUsedProject();
}

// Unlocks the choice and sets it back to selection by load in both the window and the project.
// UserSet is not called, so this is not noted as the user's own default.
void CProjectSetDlg::EnableSelectionMethod()
{
    SetSelectionMethodEnabled(true);
    m_host.SetDrawDirect(0);
    if (GetCurrentProject())
        Project().m_nSelection = 0;
    ShowProjectValues();
}

void CProjectSetDlg::SetDetailedFlag(int detailed)
{
    // The flag is turned round on storing: detailed 1 becomes a stored 0. Neither UserSet nor the
    // sub-step mark is touched, unlike a click on the buttons.
    if (GetCurrentProject())
        Project().m_nLoadCalculation = detailed ? 0 : 1;
    ShowProjectValues();
}
