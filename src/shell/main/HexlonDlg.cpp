#include "shell/main/HexlonDlg.h"

#include "foundation/AppFolder.h"
#include "foundation/Language.h"
#include "foundation/ProgramName.h"
#include "shell/main/DeleteFolderTree.h"
#include "shell/main/MainWindowProjectShell.h"
#include "model/project/RoomLoadCheck.h"
#include "shell/main/SettingsFile.h"
#include "shell/pictures/ResourceBundle.h"
#include "shell/pages/OpenDialog.h"
#include "shell/pages/EndDialog.h"
#include "shell/pages/ProjectSetDlg.h"
#include "shell/steps/StepPage.h"
#include "shell/steps/StepPageOf.h"
#include "shell/steps/SubStepBar.h"

#include <QDateTime>
#include <QFile>
#include <QTimer>

namespace {
CHexlonDlg* g_mainDialog = nullptr;
} // namespace

CHexlonDlg* GetHexlonDlg()
{
    return g_mainDialog;
}

CHexlonDlg::CHexlonDlg(std::unique_ptr<CProject> project)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint),
      m_clock([] { return QDateTime::currentSecsSinceEpoch(); }),
      m_pProject(project ? std::move(project) : std::make_unique<CProject>()),
      m_pProjectShell(std::make_unique<MainWindowProjectShell>(*this))
{
    setObjectName(QStringLiteral("HexlonDlg"));
    g_mainDialog = this;
    SetProjectShell(m_pProjectShell.get());
    CreateButtons();
}

CHexlonDlg::~CHexlonDlg()
{
    if (m_pTimer)
        m_pTimer->stop();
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
    const QString writable = GetWritableFolder();
    DeleteFolderTree(writable + QStringLiteral("/result/image"), writable);
    if (g_mainDialog == this)
        g_mainDialog = nullptr;
    if (&GetProjectShell() == m_pProjectShell.get())
        SetProjectShell(nullptr);
    if (GetHexlonCore() == this)
        SetHexlonCore(nullptr);
}

bool CHexlonDlg::OnInitDialog()
{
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
    LoadProductIndex();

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

struct PlaceholderPage {
    Step step;
    const char* title;
    const char* help;
    // The one line saying what the step will hold; the subsystem that registers the step's page
    // takes its line out.
    const char* comingLine;
};

// The title-only pages of the steps whose subsystem has registered no page.
const PlaceholderPage kPlaceholders[] = {
    {Step::PipingDrawing, "Refrigerant Piping Drawing", "Piping Drawing.html",
     "The refrigerant piping will be drawn and sized here. This step is not available yet."},
    {Step::Load, "Room Load Calculation", "Load Calculation.html", ""},
    {Step::Selection, "IU Selection", "IU Selection.html", ""},
    {Step::Grouping, "IU Grouping", "IU Grouping.html", ""},
    {Step::OutdoorUnits, "OutDoor Unit", "OU Selection.html", ""},
    {Step::Result, "RESULT", "Result.html", "The results and reports will be shown here. This step is not available yet."},
    {Step::Wiring, "Electrical Drawing", "ElectricalDrawing.html",
     "The control wiring will be drawn here. This step is not available yet."},
    {Step::Controllers, "Controller Selection", "Controller.html",
     "The controllers will be chosen here. This step is not available yet."},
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

CStepPage* CHexlonDlg::Page(Step step) const
{
    return Slot(step).page;
}

CSubStepBar* CHexlonDlg::Bar(Step step) const
{
    return Slot(step).bar;
}

void CHexlonDlg::CreateSubStepBars()
{
    if (Slot(Step::Project).bar)
        return;
    Slot(Step::Project).bar = new CSelectProjectDlg(this);
    Slot(Step::Load).bar = new CSelectLoadDlg(this);
    CSubStepBar* selection = new CSelectionDlg(this);
    for (Step step : {Step::Selection, Step::Grouping, Step::OutdoorUnits})
        Slot(step).bar = selection;
    Slot(Step::PipingDrawing).bar = new CSelectionDrawDlg(this);
    CSubStepBar* controllers = new CSelectControlDlg(this);
    for (Step step : {Step::Controllers, Step::Wiring})
        Slot(step).bar = controllers;
    for (Step step : {Step::Project, Step::Load, Step::Selection, Step::PipingDrawing, Step::Controllers})
        connect(Slot(step).bar, &CSubStepBar::buttonClicked, this,
                [this, step](int button) { OnSubStepBarButton(step, button); });
}

void CHexlonDlg::CreateStepPages()
{
    CreateSubStepBars();
    CPagesHost& host = *this;
    for (const PlaceholderPage& placeholder : kPlaceholders) {
        StepSlot& slot = Slot(placeholder.step);
        if (slot.page)
            continue;
        if (slot.factory)
            slot.page = slot.factory(host, this);
        else if (placeholder.step == Step::Load)
            slot.page = new CLoadStepPlaceholder(QString::fromUtf8(placeholder.title), QString::fromUtf8(placeholder.help),
                                                 this, QString::fromUtf8(placeholder.comingLine));
        else
            slot.page = new CStepPage(QString::fromUtf8(placeholder.title), QString::fromUtf8(placeholder.help), this,
                                      QString::fromUtf8(placeholder.comingLine));
    }
    if (!m_pSidePanel && m_sidePanelFactory) {
        m_pSidePanel = m_sidePanelFactory(host, this);
        m_pSidePanel->setGeometry(m_rcSidePanel);
    }
    if (!m_pProjectPage) {
        auto* page = new CStepPageOf<CProjectSetDlg>(QStringLiteral("Project Information Setting"),
                                                     QStringLiteral("Project.html"), this, host);
        Slot(Step::Project).page = page;
        m_pProjectPage = &page->Inner();
    }
    // The end page carries its own heading.
    if (!Slot(Step::End).page) {
        auto* page = new CStepPageOf<CEndDialog>(QString(), QStringLiteral("complete.html"), this, host);
        page->setObjectName(QStringLiteral("Congratulations!"));
        Slot(Step::End).page = page;
    }
    for (CSubStepBar* bar : Bars())
        bar->hide();

    const QString background = GetAppFolder() + QStringLiteral("/setup.bmp");
    if (QFile::exists(background) && m_background.load(background))
        resize(m_background.size());

    LoadSettings();
    // The background picture gave the window its own size: fill the work area again.
    if (!m_background.isNull())
        ToggleMaximize();
    if (!m_pStartPage) {
        // The start page covers the whole window, without the margins of the other pages.
        auto* page = new CStepPageOf<COpenDialog>(QString(), QString(), this, host, *m_pProjectPage);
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
