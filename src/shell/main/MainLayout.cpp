// Placement of the main window's pages, bars and buttons, their looks and captions, and the
// window's own behaviour (moved by its background, Escape closes through the close question).
#include "shell/main/HexlonDlg.h"

#include "foundation/Language.h"
#include "foundation/ProgramName.h"
#include "platform/OffThread.h"
#include "shell/main/QtTranslations.h"
#include "shell/main/WindowFrame.h"
#include "shell/main/StepTable.h"
#include "shell/pictures/BitmapFile.h"
#include "shell/pictures/ResourceBundle.h"
#include "shell/pages/ProjectSetDlg.h"
#include "shell/steps/StepPage.h"
#include "shell/steps/SubStepBar.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QToolButton>

namespace {
// The key goes through Translate each time the captions are applied, so a change of language needs
// no other table.
struct ButtonText {
    int id;
    const char* key;
};
// Each id listed here must already be in m_buttons, because ApplyLanguageCaptions calls setText on
// whatever the look-up returns. The maximize, minimize and close buttons have no entry and get no
// text.
const ButtonText kCaptions[] = {
    {CHexlonDlg::IDC_DATABASE, "DATABASE"},     {CHexlonDlg::IDC_PIPING, "PIPING DRAWING"},
    {CHexlonDlg::IDC_CONTROLLER, "CONTROLLER"}, {CHexlonDlg::IDC_ECONOMICS, "ECONOMICS"},
    {CHexlonDlg::IDC_SELECTION, "A/C SELECTION"}, {CHexlonDlg::IDC_RESULT, "RESULT"},
    {CHexlonDlg::IDC_PROJECT, "PROJECT"},       {CHexlonDlg::IDC_HELP, "HELP"},
    {CHexlonDlg::IDC_SAVE, "SAVE"},             {CHexlonDlg::IDC_MAIN, "MAIN"},
    {CHexlonDlg::IDC_NEXT, "NEXT"},             {CHexlonDlg::IDC_PREVIOUS, "PREVIOUS"},
    {CHexlonDlg::IDC_LOAD, "LOAD CALCULATION"},
};
// The order of this list is also the order from top to bottom in which resizeEvent stacks the
// buttons.
const QList<int> kStepButtons = StepButtons();

// The step buttons over the blue left column: dark text on a light glass, white text on blue
// under the mouse, and the current step's button filled and framed.
const char kStepButtonStyle[] =
    "QPushButton { color: rgb(20, 40, 70); background-color: rgba(255, 255, 255, 130);"
    " border: 1px solid rgb(30, 55, 95); border-radius: 3px; padding: 2px 6px; }"
    "QPushButton:hover { color: white; background-color: rgb(52, 174, 204); }"
    "QPushButton[current=\"true\"] { color: white; background-color: rgb(49, 106, 197);"
    " border: 2px solid white; }"
    "QPushButton:disabled { color: rgb(60, 75, 100); background-color: rgba(255, 255, 255, 50); }";

// Room the style leaves around a caption: padding and the widest border, both sides.
constexpr int kStepCaptionMargin = 2 * (6 + 2) + 4;
// Captions smaller than this are not shrunk further.
constexpr int kSmallestStepFont = 9;

// The step font, made smaller until the caption fits the button's width.
void FitStepCaption(QAbstractButton* button, const QFont& stepFont)
{
    // Starts from the full step font, not from the button's present one, so a caption grows back
    // when the button gets wider or the text shorter.
    QFont font = stepFont;
    // With the margin of 20, a button 160 wide leaves 140 for the text. At 9 pixels the loop stops
    // even if the caption is still too wide.
    while (font.pixelSize() > kSmallestStepFont
           && QFontMetrics(font).horizontalAdvance(button->text()) + kStepCaptionMargin > button->width())
        font.setPixelSize(font.pixelSize() - 1);
    button->setFont(font);
}

// ECONOMICS is as wide as its caption needs, in the room left of PREVIOUS.
void FitEconomicsButton(QAbstractButton* economics, const QAbstractButton* previous)
{
    // Both buttons must have been placed before this. In a window 1000 wide ECONOMICS starts at
    // 330 and PREVIOUS at 664, so the room is 664 - 20 - 330 = 314: a hint of 180 gives 180, one
    // of 400 gives 314, and one of 90 gives the minimum of 120.
    const int room = previous->x() - 20 - economics->x();
    economics->resize(qMax(120, qMin(economics->sizeHint().width(), room)), economics->height());
}
} // namespace

// Fills m_buttons, which the other button methods index without checking, so it has to run before
// SetUpButtons, ApplyLanguageCaptions and the first resizeEvent.
void CHexlonDlg::CreateButtons()
{
    for (int id : kStepButtons) {
        auto* button = new QPushButton(this);
        // The id is captured by value because the loop variable is gone by the time of the click.
        connect(button, &QPushButton::clicked, this, [this, id] { GoToStep(StepOfButton(id)); });
        m_buttons.insert(id, button);
    }
    const int tools[] = {IDC_NEXT, IDC_PREVIOUS, IDC_MAIN, IDC_HELP, IDC_ECONOMICS, IDC_DATABASE,
                         IDC_SAVE, IDC_MAXIMIZE, IDC_MINIMIZE, IDC_CLOSE};
    for (int id : tools) {
        auto* button = new QToolButton(this);
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setAutoRaise(true);
        m_buttons.insert(id, button);
    }
    connect(m_buttons[IDC_NEXT], &QAbstractButton::clicked, this, &CHexlonDlg::OnNext);
    connect(m_buttons[IDC_PREVIOUS], &QAbstractButton::clicked, this, &CHexlonDlg::OnPrevious);
    connect(m_buttons[IDC_MAIN], &QAbstractButton::clicked, this, &CHexlonDlg::OnMainMenu);
    connect(m_buttons[IDC_HELP], &QAbstractButton::clicked, this, &CHexlonDlg::OnHelp);
    // Shown in the step layout while someone serves it.
    connect(m_buttons[IDC_ECONOMICS], &QAbstractButton::clicked, this,
            [this] { RunCommand(WindowCommands::kEconomics); });
    // One click can start two saves: AutoSaveProject writes to the current path in the background
    // if there is one and the settings save at step switches, then the project page is asked for
    // Save As.
    connect(m_buttons[IDC_SAVE], &QAbstractButton::clicked, this, [this] {
        AutoSaveProject();
        if (CProjectSetDlg* page = ProjectPage())
            page->SaveProjectFileAs();
    });
    connect(m_buttons[IDC_MAXIMIZE], &QAbstractButton::clicked, this, &CHexlonDlg::ToggleMaximize);
    connect(m_buttons[IDC_MINIMIZE], &QAbstractButton::clicked, this, &QWidget::showMinimized);
    connect(m_buttons[IDC_CLOSE], &QAbstractButton::clicked, this, &CHexlonDlg::OnCloseProgram);
    // Each button can be found by its id as object name, and stays hidden until it is shown
    // explicitly.
    for (auto it = m_buttons.cbegin(); it != m_buttons.cend(); ++it) {
        it.value()->setObjectName(QString::number(it.key()));
        it.value()->hide();
    }
}

// Needs the buttons and m_stepFont to exist. The captions come last because fitting them measures
// the text in the step font.
void CHexlonDlg::SetUpButtons()
{
    for (int id : kStepButtons) {
        QAbstractButton* button = m_buttons[id];
        button->setFont(m_stepFont);
        button->setStyleSheet(QString::fromLatin1(kStepButtonStyle));
    }
    struct Picture {
        int id;
        const char* name;
    };
    const Picture pictures[] = {{IDC_MAIN, "ICON_Karvo"}, {IDC_NEXT, "IDI_ICON_NEXT"},
                                {IDC_PREVIOUS, "IDI_ICON_UP"}, {IDC_HELP, "IDI_ICON_HELP"},
                                {IDC_DATABASE, "IDI_ICON_REDCIRCLE"},
                                {IDC_ECONOMICS, "IDI_ICON_REDCIRCLE"}};
    for (const Picture& picture : pictures)
        m_buttons[picture.id]->setIcon(LoadResourceIcon(QString::fromUtf8(picture.name)));
    // The arrow of NEXT stands right of its text.
    m_buttons[IDC_NEXT]->setLayoutDirection(Qt::RightToLeft);
    m_buttons[IDC_SAVE]->hide();
    ApplyLanguageCaptions();
}

// Runs at set-up, when LoadSettings finds another language and when a project is begun. The texts
// must be set before the two fitting calls, which measure them.
void CHexlonDlg::ApplyLanguageCaptions()
{
    InstallQtTranslations(GetLanguageName());
    if (CStepPage* start = Page(Step::Start))
        start->ApplyLanguageCaptions();
    for (const ButtonText& caption : kCaptions)
        m_buttons[caption.id]->setText(Translate(QString::fromUtf8(caption.key)));
    FitStepCaptions();
    FitEconomicsButton(m_buttons[IDC_ECONOMICS], m_buttons[IDC_PREVIOUS]);
    m_strTitle = ProgramTitle();
    setWindowTitle(m_strTitle);
    // The project page takes the city names of the language itself once it is made.
    if (m_pProjectState && !m_pProjectPage)
        m_pProjectState->FollowLanguage();
    for (CStepPage* page : Pages())
        page->ApplyLanguageCaptions();
    if (m_pSidePanel)
        m_pSidePanel->ApplyLanguageCaptions();
    for (CSubStepBar* bar : Bars())
        bar->ApplyLanguageCaptions();
}

void CHexlonDlg::FitStepCaptions()
{
    // A hidden one (all are, while the start page is up) is fitted when it is shown: measuring
    // the step font at its sizes is a good part of start-up.
    for (int id : kStepButtons)
        if (!m_buttons[id]->isHidden())
            FitStepCaption(m_buttons[id], m_stepFont);
}

// An id that is no step button leaves all of them unmarked.
void CHexlonDlg::MarkCurrentStepButton(int id)
{
    for (int step : kStepButtons) {
        QAbstractButton* button = m_buttons[step];
        const bool current = step == id;
        // A property never set reads as false, so untouched buttons are skipped too. Moving from
        // one step to another restyles just the two buttons concerned.
        if (button->property("current").toBool() == current)
            continue;
        button->setProperty("current", current);
        // The style reads the property when it polishes the button.
        button->style()->unpolish(button);
        button->style()->polish(button);
    }
}

// Places everything from the window's rectangle alone, so the result does not depend on earlier
// sizes. The step captions and ECONOMICS are fitted after their buttons have been placed, since
// fitting reads the new widths and positions.
void CHexlonDlg::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const QRect c = rect();
    if (CStepPage* start = Page(Step::Start))
        start->setGeometry(c);
    // QRect::right() is the last pixel inside, hence the + 1. In a window 1000 wide the close
    // button covers 975 to 998, and the other two follow at steps of 25.
    m_buttons[IDC_CLOSE]->setGeometry(c.right() + 1 - 25, c.top() + 3, 24, 24);
    m_buttons[IDC_MAXIMIZE]->setGeometry(c.right() + 1 - 50, c.top() + 3, 24, 24);
    m_buttons[IDC_MINIMIZE]->setGeometry(c.right() + 1 - 75, c.top() + 3, 24, 24);

    // Rectangles as left, top, right, bottom with the right and bottom edges outside.
    const int cl = c.left(), ct = c.top(), cr = c.right() + 1, cb = c.bottom() + 1;
    const QRect frame = PageFrame();
    for (CStepPage* page : Pages())
        page->setGeometry(frame);
    for (CSubStepBar* bar : Bars())
        bar->setGeometry(BarRect());

    // The left column is a fifth of the window and its buttons take 80 percent of that, with a
    // tenth free on either side: a width of 1000 gives buttons 160 wide starting at 20.
    const int width = cr - cl;
    const int buttonWidth = int(0.8 * (0.2 * width));
    const int buttonLeft = cl + int(0.1 * (0.2 * width));
    int top = ct + 140;
    for (int id : kStepButtons) {
        m_buttons[id]->setGeometry(buttonLeft, top, buttonWidth, 30);
        top += 30 + 5;
    }
    FitStepCaptions();
    // After the loop, top lies below the last step button; the side panel gets what is left down
    // to the lower edge of the pages. The rectangle is stored even while there is no panel to
    // place.
    m_rcSidePanel = QRect(QPoint(buttonLeft, top), QPoint(buttonLeft + buttonWidth - 1, frame.bottom()));
    if (m_pSidePanel)
        m_pSidePanel->setGeometry(m_rcSidePanel);

    // Buttons 40 high, starting 50 above the lower edge, leave 10 pixels below them and 10 up to
    // the page frame, which ends 60 above that edge.
    const int bottom = cb - 50;
    m_buttons[IDC_MAIN]->setGeometry(buttonLeft, bottom, 150, 40);
    m_buttons[IDC_HELP]->setGeometry(buttonLeft + 150 + 20, bottom, 120, 40);
    m_buttons[IDC_ECONOMICS]->setGeometry(buttonLeft + 150 + 20 + 120 + 20, bottom, 120, 40);
    const int nextRight = frame.right() + 1 - 20;
    m_buttons[IDC_NEXT]->setGeometry(nextRight - 140, bottom, 140, 40);
    m_buttons[IDC_PREVIOUS]->setGeometry(nextRight - 140 - 30 - 140, bottom, 140, 40);
    FitEconomicsButton(m_buttons[IDC_ECONOMICS], m_buttons[IDC_PREVIOUS]);
    for (int id : {IDC_SAVE, IDC_DATABASE})
        m_buttons[id]->hide();
    // The picture is painted for the whole rectangle, so the whole window is repainted. A file
    // name still waiting counts as well, because m_background is filled only at the first paint.
    if (!m_background.IsNull() || !m_backgroundFile.isEmpty())
        update();
}

// The corner points are inclusive, hence the - 1 on the right and bottom. A window of 1000 by 700
// gives left 200, top 98, right 993 and bottom 639.
QRect CHexlonDlg::PageFrame() const
{
    const QRect c = rect();
    const int cl = c.left(), ct = c.top(), cr = c.right() + 1, cb = c.bottom() + 1;
    return QRect(QPoint(cl + (cr - cl) / 5, ct + 98), QPoint(cr - 6 - 1, cb - 60 - 1));
}

// Fills the strip above the pages: with the frame's top at 98 the bar is 98 - 33 - 1 = 64 high,
// covers rows 33 to 96 and leaves row 97 free.
QRect CHexlonDlg::BarRect() const
{
    const QRect frame = PageFrame();
    const int ct = rect().top();
    return QRect(frame.left(), ct + 33, frame.width(), frame.top() - (ct + 33) - 1);
}

// Switches by setting a geometry, not through Qt's maximized state, so isMaximized() does not tell
// which of the two sizes the window has.
void CHexlonDlg::ToggleMaximize()
{
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    setGeometry(ToggledWindowFrame(size(), screen->availableGeometry(), screen->geometry().size()));
    if (CStepPage* start = Page(Step::Start))
        start->setGeometry(rect());
}

// Starts reading and stretching the picture ahead of the first paint, which collects the result.
// Does nothing without a file name or while a result is waiting.
void CHexlonDlg::PrepareBackground()
{
    if (m_backgroundFile.isEmpty() || m_preparedBackground.valid())
        return;
    // File name, size and pixel ratio are copied here, so the work off the thread never touches
    // the window.
    m_preparedBackground = RunOffThread([path = m_backgroundFile, size = size(), ratio = devicePixelRatioF()] {
        QImage picture = LoadBitmapFile(path);
        // A picture that could not be read, or one with an alpha channel, is passed on without a
        // stretched copy.
        QImage stretched = picture.isNull() || picture.hasAlphaChannel()
            ? QImage()
            : CScaledPicture::Stretched(picture, size, ratio);
        return std::make_pair(std::move(picture), std::move(stretched));
    });
}

void CHexlonDlg::paintEvent(QPaintEvent*)
{
    if (!m_backgroundFile.isEmpty()) {
        if (m_preparedBackground.valid()) {
            // get() waits if the work has not finished, and leaves the future invalid, so the
            // result is taken once.
            auto [picture, stretched] = m_preparedBackground.get();
            m_background.SetPicture(std::move(picture), std::move(stretched));
        } else {
            m_background.SetPicture(LoadBitmapFile(m_backgroundFile));
        }
        // Cleared even if loading failed: the file is not tried again at each paint, and the plain
        // colour is used instead.
        m_backgroundFile.clear();
    }
    QPainter painter(this);
    if (m_background.IsNull())
        painter.fillRect(rect(), QColor(230, 235, 238));
    else
        m_background.Paint(painter, rect());
}

void CHexlonDlg::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_strTitle = ProgramTitle();
    setWindowTitle(m_strTitle);
}

void CHexlonDlg::keyPressEvent(QKeyEvent* event)
{
    // Escape in a field is no request to close the program.
    if (event->key() == Qt::Key_Escape) {
        // Accepted here, the key reaches neither QWidget's handler nor a parent.
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Until EndDialog has set m_bEnded, a close request is refused and handed to OnCloseProgram, which
// may ask about saving. Afterwards it passes without a second question.
void CHexlonDlg::closeEvent(QCloseEvent* event)
{
    if (m_bEnded) {
        event->accept();
        return;
    }
    event->ignore();
    OnCloseProgram();
}

// The window has no caption bar: any free spot of its background moves it.
void CHexlonDlg::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_dragging = true;
        // Taken from the frame's corner because move() places the frame. With the frame at (100,
        // 50) and a press at (130, 70) the offset is (30, 20); a pointer at (200, 90) then puts
        // the window at (170, 70).
        m_dragOffset = event->globalPosition().toPoint() - frameGeometry().topLeft();
    }
    QWidget::mousePressEvent(event);
}

void CHexlonDlg::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragging)
        move(event->globalPosition().toPoint() - m_dragOffset);
    QWidget::mouseMoveEvent(event);
}

void CHexlonDlg::mouseReleaseEvent(QMouseEvent* event)
{
    m_dragging = false;
    QWidget::mouseReleaseEvent(event);
}
