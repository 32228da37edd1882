/*
 * Runs the start page: a background picture with five buttons for a new project, an existing one,
 * the menu, the language and the help. OnNew and OnOpen get the project page through
 * m_projectPage, let it deal with unsaved changes, and only then replace the project and move the
 * host to the project step. Texts, pictures and positions depend on each other, so
 * ApplyLanguageCaptions reloads the first two and ends in LayoutButtons, which also runs on each
 * resize.
 */
#include "shell/pages/OpenDialog.h"

#include "foundation/AppFolder.h"
#include "foundation/Language.h"
#include "foundation/PlainToolTip.h"
#include "foundation/ProgramName.h"
#include "model/project/Project.h"
#include "model/project/ProjectNotices.h"
#include "shell/pages/HelpDialog.h"
#include "shell/pages/LanguageSelectionDlg.h"
#include "shell/pages/ProjectFileDialogs.h"
#include "shell/pages/WizardHost.h"
#include "shell/pages/ProjectSetDlg.h"
#include "shell/pages/StartMenu.h"
#include "shell/pictures/BitmapFile.h"
#include "shell/pictures/ResourceBundle.h"
#include "shell/widgets/Colours.h"

#include <QFileInfo>
#include <QPainter>
#include <QToolButton>

#include <algorithm>
#include <utility>

// A language that is not in the table, English among them, keeps the empty suffix and gets the
// plain names. German gives IDI_ICON_OPEN_GE and IDI_ICON_NEW_GE. The two values are returned by
// position, so their order must match the members of StartPictures.
StartPictures GetStartPictures(const QString& language)
{
    static const QPair<const char*, const char*> suffixes[] = {
        {"Italian", "_IT"}, {"Russian", "_R"}, {"Spanish", "_SP"}, {"German", "_GE"},
        {"French", "_FR"}, {"Korean", "_KO"}, {"Turkish", "_TUR"}, {"Polish", "_PO"},
        {"Chinese", "_CN"}, {"Portuguese", "_PT"}};
    QString suffix;
    for (const auto& [name, ending] : suffixes) {
        if (language == QLatin1String(name))
            suffix = QLatin1String(ending);
    }
    return {QStringLiteral("IDI_ICON_OPEN") + suffix, QStringLiteral("IDI_ICON_NEW") + suffix};
}

// Wraps a page that exists already, so the handlers can call m_projectPage in the same way in both
// cases. The page is captured by reference and must outlive this widget.
COpenDialog::COpenDialog(CWizardHost& host, CProjectSetDlg& projectPage, QWidget* parent)
    : COpenDialog(host, [&projectPage]() -> CProjectSetDlg& { return projectPage; }, parent)
{
}

// Only stores the function: the project page is not asked for until New or Open needs it, so it
// can be made late.
COpenDialog::COpenDialog(CWizardHost& host, std::function<CProjectSetDlg&()> projectPage, QWidget* parent)
    : QWidget(parent), m_host(host), m_projectPage(std::move(projectPage)), m_pNew(new QToolButton(this)),
      m_pOpen(new QToolButton(this)), m_pMain(new QToolButton(this)), m_pLanguage(new QToolButton(this)),
      m_pHelp(new QToolButton(this))
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kDialogBackground);
    setPalette(palette);
    setAutoFillBackground(true);

    for (QToolButton* button : {m_pNew, m_pOpen, m_pMain, m_pLanguage, m_pHelp}) {
        button->setAutoRaise(true);
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    }
    m_pNew->setObjectName(QStringLiteral("NewButton"));
    m_pOpen->setObjectName(QStringLiteral("OpenButton"));
    SetPicture(m_pMain, QStringLiteral("ICON_Karvo"));
    SetPicture(m_pLanguage, QStringLiteral("IDI_ICON_LANGUAGE"));
    SetPicture(m_pHelp, QStringLiteral("IDI_ICON_HELP"));

    connect(m_pNew, &QToolButton::clicked, this, &COpenDialog::OnNew);
    connect(m_pOpen, &QToolButton::clicked, this, &COpenDialog::OnOpen);
    connect(m_pMain, &QToolButton::clicked, this, &COpenDialog::OnMainMenu);
    connect(m_pLanguage, &QToolButton::clicked, this, &COpenDialog::OnLanguage);
    connect(m_pHelp, &QToolButton::clicked, this, &COpenDialog::OnHelp);

    ApplyLanguageCaptions();
    LoadBackground();
    // Needed again after LoadBackground: resizing a widget that is not yet shown puts off its
    // resize event, so the buttons would still be placed for the old size.
    LayoutButtons();
}

void COpenDialog::SetPicture(QToolButton* button, const QString& name)
{
    button->setIcon(LoadResourceIcon(name));
    // Read once the icon is in hand: its size is kept beside it.
    const QSize size = GetResourcePictureSize(name);
    if (!size.isEmpty())
        button->setIconSize(size);
}

void COpenDialog::ApplyLanguageCaptions()
{
    m_pMain->setText(Translate(QStringLiteral("MAIN")));
    m_pLanguage->setText(Translate(QStringLiteral("LANGUAGE")));
    m_pHelp->setText(Translate(QStringLiteral("HELP")));
    setWindowTitle(ProgramTitle());
    m_pictures = GetStartPictures(GetLanguageName());
    SetPicture(m_pNew, m_pictures.create);
    SetPicture(m_pOpen, m_pictures.open);
    // The pictures carry the words; the names stay for screen readers.
    m_pNew->setToolTip(PlainToolTip(Translate(QStringLiteral("New Project"))));
    m_pOpen->setToolTip(PlainToolTip(Translate(QStringLiteral("Open Project"))));
    // Must come before LayoutButtons, which places the New button by its width and gives the Open
    // button the same size.
    for (QToolButton* button : {m_pNew, m_pOpen})
        button->resize(button->sizeHint());
    LayoutButtons();
}

// Without a readable main.bmp the page keeps its size and m_background stays null, so paintEvent
// leaves just the palette colour.
void COpenDialog::LoadBackground()
{
    const QString path = GetAppFolder() + QStringLiteral("/main.bmp");
    if (!QFileInfo(path).isFile())
        return;
    // Drawn as it is read: a screen bitmap stays in the file's mapped pages.
    QImage picture = LoadBitmapFile(path);
    if (picture.isNull())
        return;
    m_background = std::move(picture);
    resize(m_background.size());
}

void COpenDialog::LayoutButtons()
{
    const QRect r = rect();
    // QRect::right() is the last pixel inside, hence the + 1. With a page 800 wide and a button
    // 200 wide, left is 799 + 1 - 30 - 200 = 570, which leaves 30 pixels free at the right.
    const int left = r.right() + 1 - 30 - m_pNew->width();
    const int middle = r.top() + (r.bottom() + 1 - r.top()) / 2;
    m_pNew->move(left, middle);
    // With the New button at 300 and 60 high, its bottom is 359 and this one starts at 375, a gap
    // of 15 pixels.
    m_pOpen->setGeometry(left, m_pNew->geometry().bottom() + 1 + 15, m_pNew->width(), m_pNew->height());
    // The bottom row's buttons keep their sizes where their captions fit and grow where one needs
    // more (Russian "СПРАВКА"), the row's bottom edge staying put and each button 20 pixels right
    // of the one before.
    const std::pair<QToolButton*, int> row[] = {{m_pMain, 150}, {m_pLanguage, 130}, {m_pHelp, 100}};
    int rowHeight = 40;
    for (const auto& [button, width] : row)
        rowHeight = std::max(rowHeight, button->sizeHint().height());
    // In a page 600 high with the usual row of 40, the row starts at 550 and ends 10 pixels above
    // the edge.
    const int rowTop = r.bottom() + 1 - 10 - rowHeight;
    int x = 20;
    for (const auto& [button, width] : row) {
        // When all captions fit, the buttons start at 20, 190 and 340; a wider one pushes those
        // after it to the right.
        const int shown = std::max(width, button->sizeHint().width());
        button->setGeometry(x, rowTop, shown, rowHeight);
        x += shown + 20;
    }
}

void COpenDialog::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    if (!m_background.isNull()) {
        QPainter painter(this);
        // Stretches the picture over the whole widget, without keeping its proportions when the
        // page has another shape.
        painter.drawImage(rect(), m_background);
    }
}

void COpenDialog::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    LayoutButtons();
}

void COpenDialog::OnNew()
{
    // Made before the project changes: the page starts from the project the window started.
    CProjectSetDlg& page = m_projectPage();
    // False ends the command while the project is still untouched, so it stays open as it was.
    if (!page.SaveChangesBeforeReplacing(this))
        return;
    if (CProject* project = GetCurrentProject())
        project->Clear();
    page.EnableSelectionMethod();
    m_host.HideStartPage();
    m_host.ShowButtonGroups(1);
    m_host.GoToStep(Step::Project);
    page.ResetForNewProject();
    if (CProject* project = GetCurrentProject())
        project->Notices().Tell(ProjectNotice::Begun);
    // Stays after the clear and the reset, so that the baseline is not taken from the project
    // being replaced.
    page.TakeBaseline();
    page.FocusProjectName();
}

void COpenDialog::OnOpen()
{
    // Before the project page is made nothing of the project was edited, so the file can be
    // chosen first and read while the page is made. Should there be something to save after
    // all, the question still comes before the project is replaced.
    QString path;
    // From here on, path tells the two cases apart: it is filled when the file was chosen here,
    // and stays empty when the page existed already.
    if (!m_host.ProjectPageMade()) {
        CProject* project = GetCurrentProject();
        // Checked before the file dialog, so the user is not asked for a file that could not be
        // opened.
        if (!project || !m_host.StepPagesExist())
            return;
        path = AskProjectFileToOpen(this, project->m_szFilePath);
        if (path.isEmpty())
            return;
        project->ReadFileAhead(path);
    }
    CProjectSetDlg& page = m_projectPage();
    // The project's bytes the question is found from are the ones the open keeps.
    QByteArray image;
    if (!page.SaveChangesBeforeReplacing(this, &image)) {
        // The open was called off, so a file read ahead above must not linger in the project that
        // stays.
        if (CProject* project = GetCurrentProject())
            project->DropFileReadAhead();
        return;
    }
    // Only one branch runs, so image is moved once. Any result but 1 leaves the start page
    // showing.
    if ((path.isEmpty() ? page.OpenProjectFile(std::move(image)) : page.OpenProjectFile(path, std::move(image)))
        != 1)
        return;
    m_host.HideStartPage();
    m_host.ShowButtonGroups(1);
    m_host.GoToStep(Step::Project);
    page.FocusProjectName();
}

void COpenDialog::OnMainMenu()
{
    // A result of 0 runs nothing. The menu gets a way to ask the host which commands exist.
    if (const int command = ExecStartMenu(m_pMain, [this](const QString& name) { return m_host.HasCommand(name); }))
        m_host.RunMenuCommand(command);
}

void COpenDialog::OnLanguage()
{
    CLanguageSelectionDlg dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The language is set first because the captions and picture names below are looked up in the
    // current one.
    SetLanguage(dialog.m_szLanguage);
    m_host.SaveSettings();
    m_host.ApplyLanguageCaptions();
    ApplyLanguageCaptions();
}

void COpenDialog::OnHelp()
{
    ShowHelpPage(QStringLiteral("welcome"), this);
}
