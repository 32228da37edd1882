#include "shell/main/HexlonDlg.h"

#include "foundation/AppFolder.h"
#include "foundation/Language.h"
#include "foundation/ProgramName.h"
#include "shell/main/DeleteFolderTree.h"
#include "shell/main/FontListAhead.h"
#include "shell/main/MainWindowProjectShell.h"
#include "model/project/RoomLoadCheck.h"
#include "shell/main/SettingsFile.h"
#include "shell/pages/SettingsPath.h"
#include "shell/pictures/BitmapFile.h"
#include "shell/pictures/ResourceBundle.h"
#include "shell/pages/OpenDialog.h"
#include "shell/pages/EndDialog.h"
#include "shell/pages/ProjectPageState.h"
#include "shell/pages/ProjectSetDlg.h"
#include "shell/steps/StepPage.h"
#include "shell/steps/StepPageOf.h"
#include "shell/main/StepTable.h"
#include "shell/steps/SubStepBar.h"

#include <QDateTime>
#include <QFile>
#include <QTimer>

CHexlonDlg::CHexlonDlg(std::unique_ptr<CProject> project)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint),
      m_clock([] { return QDateTime::currentSecsSinceEpoch(); }),
      m_pProject(project ? std::move(project) : std::make_unique<CProject>()),
      m_pProjectShell(std::make_unique<MainWindowProjectShell>(*this))
{
    setObjectName(QStringLiteral("HexlonDlg"));
    SetProjectShell(m_pProjectShell.get());
    CreateButtons();
    ListenToProject([this](ProjectNotice notice) { OnProjectNotice(notice); });
}

CHexlonDlg::~CHexlonDlg()
{
    if (m_pTimer)
        m_pTimer->stop();
    m_pProject->Notices().Tell(ProjectNotice::Closed);
    m_projectListeners.clear();
    // Pages go before the translation object they read their captions from.
    qDeleteAll(Bars());
    delete m_pSidePanel;
    m_pSidePanel = nullptr;
    for (StepSlot& slot : m_steps) {
        delete slot.page;
        slot = StepSlot();
    }
    m_pStartPage = nullptr;
    m_pProjectPage = nullptr;
    if (m_pLanguage && GetLanguageObject() == m_pLanguage.get())
        SetLanguageObject(nullptr);
    m_pLanguage.reset();
    m_Connection.Close();
    DeleteResultPictures();
    if (&GetProjectShell() == m_pProjectShell.get())
        SetProjectShell(nullptr);
    if (GetHexlonCore() == this)
        SetHexlonCore(nullptr);
}

bool CHexlonDlg::OnInitDialog()
{
    m_fontListRead = ReadFontListAhead();
    LoadResourceBundle();
    m_hIcon = LoadResourceIcon(QStringLiteral("ICON_Karvo"));

    m_pTimer = new QTimer(this);
    m_pTimer->setInterval(60000);
    connect(m_pTimer, &QTimer::timeout, this, &CHexlonDlg::OnTimer);
    m_pTimer->start();
    m_tLastSave = m_clock();

    m_stepFont = QFont(QStringLiteral("Arial"));
    m_stepFont.setPixelSize(15);
    m_stepFont.setWeight(QFont::Black);
    m_stepFont.setItalic(true);

    SetHexlonCore(this);
    if (!ConnectCatalogueAtStartUp())
        return false;

    QString language = QStringLiteral("English");
    if (const std::optional<ShellSettings> settings = ReadSettingsFile(SettingsPath()))
        if (settings->language)
            language = *settings->language;
    if (!GetLanguageObject()) {
        m_pLanguage = std::make_unique<CLanguage>(&m_Connection, language);
        SetLanguageObject(m_pLanguage.get());
        m_pLanguage->LoadTranslation();
    }

    setWindowIcon(m_hIcon);
    ToggleMaximize();
    CreateStepPages();
    SetUpButtons();
    m_strTitle = ProgramTitle();
    setWindowTitle(m_strTitle);
    return true;
}

namespace {
// The load step checks every room's load even before its own page exists.
class CLoadStepPlaceholder : public CStepPage {
public:
    using CStepPage::CStepPage;
    bool CheckStepComplete() override
    {
        CProject* project = GetCurrentProject();
        return project && CheckRoomLoadsAndBuildRows(*project);
    }
};
} // namespace

void CHexlonDlg::RegisterStepPage(Step step, StepPageFactory factory)
{
    Slot(step).factory = std::move(factory);
}

void CHexlonDlg::RegisterSidePanel(const QList<Step>& steps, StepPageFactory factory)
{
    m_sidePanelSteps = steps;
    m_sidePanelFactory = std::move(factory);
}

void CHexlonDlg::RegisterCommand(const QString& name, WindowCommand command)
{
    m_commands.insert(name, std::move(command));
}

bool CHexlonDlg::RegisterProjectPart(const QString& node, ProjectPart part)
{
    return m_pProject->Parts().Add(node, std::move(part));
}

void CHexlonDlg::ListenToProject(CProjectNotices::Listener listener)
{
    m_projectListeners.push_back(m_pProject->Notices().Listen(std::move(listener)));
}

bool CHexlonDlg::HasCommand(const QString& name) const
{
    return m_commands.contains(name);
}

bool CHexlonDlg::RunCommand(const QString& name)
{
    const auto command = m_commands.constFind(name);
    if (command == m_commands.cend())
        return false;
    // A copy: the command may register commands itself.
    const WindowCommand run = *command;
    run(this);
    return true;
}

CStepPage* CHexlonDlg::Page(Step step) const
{
    // Made on first need, so that start-up builds only what the start page needs.
    if (!Slot(step).page && StepPagesExist())
        const_cast<CHexlonDlg*>(this)->MakePage(step);
    return Slot(step).page;
}

void CHexlonDlg::ToggleSidePanel()
{
    // The next step shown places the panel again as that step wants it.
    if (m_pSidePanel)
        m_pSidePanel->SetPageVisible(!m_pSidePanel->IsPageVisible());
}

void CHexlonDlg::ShowSystemReadouts(const QString& quantity, const QString& ratio)
{
    if (m_pSidePanel)
        m_pSidePanel->ShowSystemReadouts(quantity, ratio);
}

void CHexlonDlg::UpdateSystemReadouts()
{
    if (m_pSidePanel)
        m_pSidePanel->UpdateSystemReadouts();
}

CStepPage* CHexlonDlg::SidePanel() const
{
    if (!m_pSidePanel && m_sidePanelFactory && StepPagesExist())
        const_cast<CHexlonDlg*>(this)->MakeSidePanel();
    return m_pSidePanel;
}

CSubStepBar* CHexlonDlg::Bar(Step step) const
{
    // A bar is made when one of its steps first needs it: the start page shows none, and the
    // project step only its own.
    const StepBar barId = DefineStep(step).bar;
    if (!Slot(step).bar && barId != StepBar::None && StepPagesExist())
        const_cast<CHexlonDlg*>(this)->CreateSubStepBar(DefineBar(barId));
    return Slot(step).bar;
}

void CHexlonDlg::CreateSubStepBar(const BarDefinition& definition)
{
    // A button that names a step carries that step's title.
    QString captions[3];
    for (int button = 0; button < 3; ++button) {
        const Step named = StepOfBarButton(definition.bar, button);
        captions[button] = QString::fromLatin1(named != Step::Start ? DefineStep(named).titleKey
                                                                    : definition.captions[button]);
    }
    // The selection bar's arrows follow the steps reached.
    CSubStepBar* bar = definition.bar == StepBar::Selection
        ? new CSelectionDlg(captions[0], captions[1], captions[2], definition.margin, this)
        : new CSubStepBar(captions[0], captions[1], captions[2], definition.margin, this);
    bar->setObjectName(QString::fromLatin1(definition.objectName));
    bar->setGeometry(BarRect());
    if (CStepPage* start = Slot(Step::Start).page)
        bar->stackUnder(start);
    Step first = Step::Start;
    for (const StepDefinition& step : StepTable()) {
        if (step.bar != definition.bar)
            continue;
        Slot(step.step).bar = bar;
        if (first == Step::Start)
            first = step.step;
    }
    connect(bar, &CSubStepBar::buttonClicked, this, [this, first](int button) { OnSubStepBarButton(first, button); });
}

void CHexlonDlg::CreateStepPages()
{
    CWizardHost& host = *this;
    if (!m_pProjectState) {
        // What the project page does to the project runs now; its controls wait until the
        // project step is shown or something needs them.
        m_pProjectState = std::make_unique<CProjectPageState>(host);
        m_pProjectState->Start();
    }

    // The start page covers the background at first: only its size is read now.
    const QString background = GetAppFolder() + QStringLiteral("/setup.bmp");
    const QSize backgroundSize = QFile::exists(background) ? ReadBitmapFileSize(background) : QSize();
    if (backgroundSize.isValid()) {
        m_backgroundFile = background;
        resize(backgroundSize);
    }

    LoadSettings();
    // The background picture gave the window its own size: fill the work area again.
    if (backgroundSize.isValid())
        ToggleMaximize();
    if (!m_pStartPage) {
        // The start page covers the whole window, without the margins of the other pages.
        // The start page asks for the project page as it is about to go: the background it
        // covered is made ready on another core while the page is built.
        auto* page = new CStepPageOf<COpenDialog>(this, host, [this]() -> CProjectSetDlg& {
            PrepareBackground();
            return *ProjectPage();
        });
        page->setObjectName(QStringLiteral("start"));
        page->layout()->setContentsMargins(QMargins());
        page->layout()->setSpacing(0);
        page->setGeometry(rect());
        Slot(Step::Start).page = page;
        m_pStartPage = &page->Inner();
        ShowStartPage();
    }
    ShowButtonGroups(0);
}

void CHexlonDlg::MakePage(Step step)
{
    StepSlot& slot = Slot(step);
    if (slot.page || step == Step::Start)
        return;
    const StepDefinition& definition = DefineStep(step);
    const QString title = QString::fromLatin1(definition.titleKey);
    const QString help = QString::fromLatin1(definition.helpFile);
    if (step == Step::Project) {
        // The page reads the language's captions and city names when it is made.
        auto* page = new CStepPageOf<CProjectSetDlg>(StepTexts{title, help}, this, static_cast<CWizardHost&>(*this),
                                                     *m_pProjectState);
        m_pProjectPage = &page->Inner();
        slot.page = page;
    } else if (step == Step::End) {
        auto* page = new CStepPageOf<CEndDialog>(this, static_cast<CWizardHost&>(*this));
        page->setObjectName(QStringLiteral("Congratulations!"));
        slot.page = page;
        slot.page->SetStepTexts(title, help);
    } else if (slot.factory) {
        slot.page = slot.factory(*this, this);
        slot.page->SetStepTexts(title, help);
    } else {
        // A title-only page until the step's subsystem registers one.
        slot.page = step == Step::Load ? new CLoadStepPlaceholder(this) : new CStepPage(this);
        slot.page->SetStepTexts(title, help);
    }
    // SetStepTexts gave it the current language; the page reads the project and its units
    // itself when it is made and shown.
    slot.page->setGeometry(PageFrame());
    if (CStepPage* start = Slot(Step::Start).page)
        slot.page->stackUnder(start);
}

void CHexlonDlg::MakeSidePanel()
{
    m_pSidePanel = m_sidePanelFactory(*this, this);
    m_pSidePanel->setGeometry(m_rcSidePanel);
    m_pSidePanel->ApplyLanguageCaptions();
    if (CStepPage* start = Slot(Step::Start).page)
        m_pSidePanel->stackUnder(start);
}

QList<CSubStepBar*> CHexlonDlg::Bars() const
{
    QList<CSubStepBar*> bars;
    for (const StepSlot& slot : m_steps)
        if (slot.bar && !bars.contains(slot.bar))
            bars.append(slot.bar);
    return bars;
}

QList<CStepPage*> CHexlonDlg::Pages() const
{
    QList<CStepPage*> pages;
    for (Step step : kSteps)
        if (step != Step::Start && Slot(step).page)
            pages.append(Slot(step).page);
    return pages;
}

void CHexlonDlg::ShowStartPage()
{
    CStepPage* start = Page(Step::Start);
    if (!start)
        return;
    start->setGeometry(rect());
    start->raise();
    start->SetPageVisible(true);
    m_nStep = Step::Start;
    ShowSidePanelFor(Step::Start);
}

void CHexlonDlg::HideStartPage()
{
    if (CStepPage* start = Page(Step::Start))
        start->SetPageVisible(false);
}
