#include "shell/main/HexlonDlg.h"

#include "foundation/AppFolder.h"
#include "foundation/Language.h"
#include "shell/main/DeleteFolderTree.h"
#include "shell/main/MainWindowProjectShell.h"
#include "shell/main/SettingsFile.h"
#include "shell/main/StepServices.h"
#include "shell/pictures/ResourceBundle.h"
#include "shell/pages/StartPage.h"
#include "shell/pages/EndPage.h"
#include "shell/pages/ProjectSetPage.h"
#include "shell/steps/StepPage.h"
#include "shell/steps/StepPageOf.h"
#include "shell/steps/SubStepBars.h"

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
    for (QWidget* page : std::initializer_list<QWidget*>{
             m_pSelectionDlg, m_pSelectionDrawDlg, m_pDrawingDlg, m_pIUSelectionDlg, m_pIUGroupDlg,
             m_pOUSelectionDlg, m_pProjectSetDlg, m_pResultDlg, m_pLoadDlg, m_pElectricDrawDlg,
             m_pElectricSelectionDlg, m_pOpenDlg, m_pEndDlg, m_pSelectControlDlg, m_pSelectLoadDlg,
             m_pSelectProjectDlg})
        delete page;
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
    m_strTitle = Translate(QStringLiteral("Lumra System Selection Software 1.0"));
    setWindowTitle(m_strTitle);
    return true;
}

void CHexlonDlg::CreateStepPages()
{
    if (!m_pSelectionDlg)
        m_pSelectionDlg = new CSelectionDlg(this);
    if (!m_pSelectControlDlg)
        m_pSelectControlDlg = new CSelectControlDlg(this);
    if (!m_pSelectLoadDlg)
        m_pSelectLoadDlg = new CSelectLoadDlg(this);
    if (!m_pSelectProjectDlg)
        m_pSelectProjectDlg = new CSelectProjectDlg(this);
    if (!m_pSelectionDrawDlg)
        m_pSelectionDrawDlg = new CSelectionDrawDlg(this);
    auto page = [this](CStepPage*& pointer, const char* title, const char* help) {
        if (!pointer)
            pointer = new CStepPage(QString::fromUtf8(title), QString::fromUtf8(help), this);
    };
    page(m_pDrawingDlg, "Refrigerant Piping Drawing", "Piping Drawing.html");
    page(m_pLoadDlg, "Room Load Calculation", "");
    page(m_pIUSelectionDlg, "IU Selection", "IU Selection.html");
    page(m_pIUGroupDlg, "IU Grouping", "IU Grouping.html");
    page(m_pOUSelectionDlg, "OutDoor Unit", "OU Selection.html");
    if (!m_pProjectSetDlg)
        m_pProjectSetDlg = new CStepPageOf<CProjectSetDlg>(QStringLiteral("Project Information Setting"),
                                                           QStringLiteral("Project.html"), this,
                                                           static_cast<CPagesHost&>(*this));
    page(m_pResultDlg, "RESULT", "Result.html");
    page(m_pElectricDrawDlg, "Electrical Drawing", "ElectricalDrawing.html");
    page(m_pElectricSelectionDlg, "Controller Selection", "Controller.html");
    // The end page carries its own heading.
    if (!m_pEndDlg) {
        m_pEndDlg = new CStepPageOf<CEndDialog>(QString(), QStringLiteral("complete.html"), this,
                                                static_cast<CPagesHost&>(*this));
        m_pEndDlg->setObjectName(QStringLiteral("Congratulations!"));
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
    if (!m_pOpenDlg) {
        // The start page covers the whole window, without the margins of the other pages.
        m_pOpenDlg = new CStepPageOf<COpenDialog>(QString(), QString(), this, static_cast<CPagesHost&>(*this),
                                                  *ProjectPage());
        m_pOpenDlg->setObjectName(QStringLiteral("start"));
        m_pOpenDlg->layout()->setContentsMargins(QMargins());
        m_pOpenDlg->layout()->setSpacing(0);
        m_pOpenDlg->setGeometry(rect());
        ShowStartPage();
    }
    ShowButtonGroups(0);
}

QList<CSubStepBar*> CHexlonDlg::Bars() const
{
    return {m_pSelectionDlg, m_pSelectControlDlg, m_pSelectLoadDlg, m_pSelectProjectDlg,
            m_pSelectionDrawDlg};
}

QList<CStepPage*> CHexlonDlg::Pages() const
{
    return {m_pDrawingDlg, m_pLoadDlg, m_pIUSelectionDlg, m_pIUGroupDlg, m_pOUSelectionDlg,
            m_pProjectSetDlg, m_pResultDlg, m_pElectricDrawDlg, m_pElectricSelectionDlg, m_pEndDlg};
}

void CHexlonDlg::ShowStartPage()
{
    if (!m_pOpenDlg)
        return;
    m_pOpenDlg->setGeometry(rect());
    m_pOpenDlg->raise();
    m_pOpenDlg->SetPageVisible(true);
    m_nStep = 0;
}

void CHexlonDlg::HideStartPage()
{
    if (m_pOpenDlg)
        m_pOpenDlg->SetPageVisible(false);
}

void CHexlonDlg::TakeProjectFlags()
{
    const CProject& p = *m_pProject;
    m_bLoad = p.m_bLoad;
    m_bSelect = p.m_bSelect;
    m_bIUGroup = p.m_bIUGroup;
    m_bOUSelect = p.m_bOUSelect;
    m_bPipeDraw = p.m_bPipeDraw;
    m_bControlSelct = p.m_bControlSelct;
    m_bElectricDraw = p.m_bElectricDraw;
    m_bResult = p.m_bResult;
    m_bEnd = p.m_bEnd;
}
