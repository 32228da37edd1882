/*
 * Drives the dialog, scroll window and label classes with synthetic mouse and wheel events and
 * checks the resulting positions, sizes, texts and colours. A test builds its widgets on the
 * stack, so what can carry over from one test to the next is process-wide state: the published
 * label font and the installed language object. Qt Test runs the slots in the order they are
 * declared, which the label font check relies on. The helpers in the unnamed namespace deliver
 * events synchronously, so a test can compare the outcome on the very next line.
 */
#include "foundation/Language.h"
#include "platform/AdoConnection.h"
#include "shell/widgets/InputNameDlg.h"
#include "support/FixtureDatabase.h"
#include "shell/widgets/MyDialog.h"
#include "shell/widgets/MyWnd.h"
#include "shell/widgets/LabelFont.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

class WindowBasesTest : public QObject {
    Q_OBJECT
private slots:
    // Must stay the first slot: a CMyWnd publishes a label font, as labelsAndPublishedFont shows,
    // and one built earlier could make this test fail.
    void noLabelFontBeforeAnyWindow();
    void inputNameOk();
    void inputNameCancel();
    void inputNameInGerman();
    void dialogBackground();
    void movableDialogDraggedByItsArea();
    void fixedDialogStays();
    void pressOnControlIsTheControls();
    void scrollSizeDefaults();
    void smallContentHasNoBars();
    void wheelScrollsByLines();
    void wheelWithControlOrShiftDoesNothing();
    void scrollByClamps();
    void pageRequestMovesByPageSize();
    void labelsAndPublishedFont();
};

namespace {
// The dialog needs a QDialogButtonBox among its descendants; the pointer is null when that box
// lacks the requested button.
QPushButton* DialogButton(QDialog& dialog, QDialogButtonBox::StandardButton which)
{
    return dialog.findChild<QDialogButtonBox*>()->button(which);
}

// The delta is in eighths of a degree, so 120 is one notch; a negative value turns the wheel
// towards the user and scrolls down.
void SendWheel(QWidget* target, int delta, Qt::KeyboardModifiers modifiers)
{
    const QPointF at(10, 10);
    QWheelEvent event(at, target->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                      modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
}

// The global position is worked out from where the target stands at the time of the call, so the
// same local point maps elsewhere once a drag has moved the window.
void SendMouse(QWidget* target, QEvent::Type type, QPoint local, Qt::MouseButtons buttons)
{
    // Qt reports no causing button for a move; the held ones are in `buttons`, which describes the
    // state after the event and is therefore empty for a release.
    QMouseEvent event(type, QPointF(local), QPointF(target->mapToGlobal(local)),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}
}  // namespace

// Runs first: no CMyWnd exists yet in this process.
void WindowBasesTest::noLabelFontBeforeAnyWindow()
{
    QVERIFY(!GetLabelFont());
    QWidget parent;
    QLabel* label = CreateStaticLabel(&parent, "Floor 1", 10, 100, 110);
    // With no font published, the label is left with the one it inherits from its parent.
    QCOMPARE(label->font(), parent.font());
}

void WindowBasesTest::inputNameOk()
{
    CInputNameDlg dialog("System 1");
    QCOMPARE(dialog.windowTitle(), QString("Place Input Name:"));
    QCOMPARE(dialog.NameEdit()->text(), QString("System 1"));
    QVERIFY(dialog.m_bMovable);
    dialog.show();
    dialog.NameEdit()->setText("Roof system");
    QTest::mouseClick(DialogButton(dialog, QDialogButtonBox::Ok), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.m_szName, QString("Roof system"));
}

// The edit's text reaches m_szName on OK but not on Cancel, so the name passed to the constructor
// must survive here.
void WindowBasesTest::inputNameCancel()
{
    CInputNameDlg dialog("System 1");
    dialog.show();
    dialog.NameEdit()->setText("Roof system");
    QTest::mouseClick(DialogButton(dialog, QDialogButtonBox::Cancel), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(dialog.m_szName, QString("System 1"));
}

// The delivered catalogue carries the dialog's texts.
void WindowBasesTest::inputNameInGerman()
{
    // Declared before the language that is given its address, so it is destroyed after it.
    CAdoConnection connection;
    QVERIFY(connection.Open(FixtureConnectionString(QString(LUMRA_BIN_DIR) + "/Product.db")));
    CLanguage language(&connection, "German");
    // Installed before the dialog is built, because the title and button texts are compared
    // straight after construction.
    SetLanguageObject(&language);
    QCOMPARE(language.LoadTranslation(), 1);
    {
        CInputNameDlg dialog("System 1");
        QCOMPARE(dialog.windowTitle(), QString("Namen eingeben:"));
        QCOMPARE(DialogButton(dialog, QDialogButtonBox::Cancel)->text(), QString("Abbrechen"));
    }
    // The language object is local to this test; without this reset, later tests would be left
    // with a pointer to a destroyed object.
    SetLanguageObject(nullptr);
}

void WindowBasesTest::dialogBackground()
{
    CMyDialog dialog;
    QCOMPARE(dialog.palette().color(QPalette::Window), QColor(230, 235, 238));
    QVERIFY(dialog.autoFillBackground());
    // A child inherits its parent's palette, so the dialog's colour must sit on the Window role
    // alone; set on Base as well, it would tint the edit fields.
    auto* edit = new QLineEdit(&dialog);
    QVERIFY(edit->palette().color(QPalette::Base) != QColor(230, 235, 238));
}

void WindowBasesTest::movableDialogDraggedByItsArea()
{
    CMyDialog dialog(nullptr, true);
    dialog.resize(200, 120);
    dialog.move(100, 100);
    dialog.show();
    // The starting position is read once the window is on screen, so that its placement by the
    // window system is not mistaken for dragging.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QPoint before = dialog.pos();
    SendMouse(&dialog, QEvent::MouseButtonPress, QPoint(50, 50), Qt::LeftButton);
    SendMouse(&dialog, QEvent::MouseMove, QPoint(80, 70), Qt::LeftButton);
    // The dialog has already moved, so this local point now lies another 30, 20 further on the
    // screen; the release must not count as a second step.
    SendMouse(&dialog, QEvent::MouseButtonRelease, QPoint(80, 70), Qt::NoButton);
    QCOMPARE(dialog.pos(), before + QPoint(30, 20));
}

// Same mouse sequence as in movableDialogDraggedByItsArea; the constructor's second argument is
// what makes the difference.
void WindowBasesTest::fixedDialogStays()
{
    CMyDialog dialog(nullptr, false);
    dialog.resize(200, 120);
    dialog.move(100, 100);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QPoint before = dialog.pos();
    SendMouse(&dialog, QEvent::MouseButtonPress, QPoint(50, 50), Qt::LeftButton);
    SendMouse(&dialog, QEvent::MouseMove, QPoint(80, 70), Qt::LeftButton);
    SendMouse(&dialog, QEvent::MouseButtonRelease, QPoint(80, 70), Qt::NoButton);
    QCOMPARE(dialog.pos(), before);
}

// A press on a child control must reach that control and not start a drag, even in a movable
// dialog.
void WindowBasesTest::pressOnControlIsTheControls()
{
    CMyDialog dialog(nullptr, true);
    dialog.resize(200, 120);
    auto* button = new QPushButton("Go", &dialog);
    button->setGeometry(20, 20, 80, 30);
    int clicks = 0;
    connect(button, &QPushButton::clicked, [&clicks] { ++clicks; });
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QPoint before = dialog.pos();
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(clicks, 1);
    QCOMPARE(dialog.pos(), before);
}

// A zero page size becomes a tenth of the total and a zero line size a tenth of the page,
// separately for width and height. In the second call the width's page is given as 300, so its
// line is 30, while the height's page falls back to 500 / 10 = 50 and its line stays at the given
// 7.
void WindowBasesTest::scrollSizeDefaults()
{
    CScrollWindow window;
    QCOMPARE(window.GetTotalSize(), QSize(0, 0));
    QCOMPARE(window.GetPageSize(), QSize(0, 0));
    window.SetScrollSizes({1000, 500});
    QCOMPARE(window.GetPageSize(), QSize(100, 50));
    QCOMPARE(window.GetLineSize(), QSize(10, 5));
    window.SetScrollSizes({1000, 500}, {300, 0}, {0, 7});
    QCOMPARE(window.GetPageSize(), QSize(300, 50));
    QCOMPARE(window.GetLineSize(), QSize(30, 7));
}

void WindowBasesTest::smallContentHasNoBars()
{
    CScrollWindow window;
    window.resize(300, 200);
    window.SetScrollSizes({1000, 800});
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.horizontalScrollBar()->setValue(400);
    window.verticalScrollBar()->setValue(300);
    QCOMPARE(window.GetScrollPosition(), QPoint(400, 300));
    // The content now fits the window, so the old offset of 400, 300 must drop to zero at once.
    window.SetScrollSizes({100, 80});
    QCOMPARE(window.GetScrollPosition(), QPoint(0, 0));
    // The bars may disappear only after events have been processed, hence the polling check.
    QTRY_VERIFY(!window.horizontalScrollBar()->isVisible());
    QTRY_VERIFY(!window.verticalScrollBar()->isVisible());
}

void WindowBasesTest::wheelScrollsByLines()
{
    CScrollWindow window;
    window.resize(300, 200);
    window.SetScrollSizes({1000, 2000});  // page 100 x 200, line 10 x 20
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The number of lines per notch is a platform setting, so it is read and not assumed.
    const int lines = QApplication::wheelScrollLines();
    SendWheel(window.viewport(), -120, Qt::NoModifier);  // one notch down
    // A notch moves by that many lines but by no more than a page: 3 lines give 60, while 12 would
    // give 240 and are cut to 200.
    QCOMPARE(window.GetScrollPosition().y(), std::min(lines * 20, 200));
    SendWheel(window.viewport(), 120, Qt::NoModifier);
    QCOMPARE(window.GetScrollPosition().y(), 0);
}

void WindowBasesTest::wheelWithControlOrShiftDoesNothing()
{
    CScrollWindow window;
    window.resize(300, 200);
    window.SetScrollSizes({1000, 2000});
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    SendWheel(window.viewport(), -120, Qt::ControlModifier);
    SendWheel(window.viewport(), -120, Qt::ShiftModifier);
    // Comparing both coordinates also rules out that Shift turns the wheel into horizontal
    // scrolling.
    QCOMPARE(window.GetScrollPosition(), QPoint(0, 0));
}

// OnScrollBy tells whether the position would change, and its second argument decides whether it
// really does. The content is 150 high and fits, so the 40 asked for vertically is dropped and the
// true result comes from the horizontal part.
void WindowBasesTest::scrollByClamps()
{
    CScrollWindow window;
    window.resize(300, 200);
    window.SetScrollSizes({1000, 150});  // no vertical bar
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.OnScrollBy({5000, 40}, true));
    // The end is measured against the viewport, which can be narrower than the window's 300.
    QCOMPARE(window.GetScrollPosition(),
             QPoint(1000 - window.viewport()->width(), 0));
    QVERIFY(!window.OnScrollBy({10, 0}, true));   // already at the end
    QVERIFY(window.OnScrollBy({-10, 0}, false));  // would move, but asked not to
    QCOMPARE(window.GetScrollPosition().x(), 1000 - window.viewport()->width());
}

void WindowBasesTest::pageRequestMovesByPageSize()
{
    CScrollWindow window;
    window.resize(300, 200);
    // The page height is given as 70 and the line height follows as 7, so the position goes 0, 70,
    // 77, 7.
    window.SetScrollSizes({1000, 2000}, {0, 70});
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
    QCOMPARE(window.GetScrollPosition().y(), 70);
    window.verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(window.GetScrollPosition().y(), 77);
    window.verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepSub);
    QCOMPARE(window.GetScrollPosition().y(), 7);
    window.verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
    QCOMPARE(window.GetScrollPosition().y(), 2000 - window.viewport()->height());
}

void WindowBasesTest::labelsAndPublishedFont()
{
    CMyWnd window;
    window.resize(400, 300);
    QCOMPARE(window.viewport()->palette().color(QPalette::Window), QColor(Qt::white));
    QLabel* label = window.CreateLabel("0123456789", 100, 50);
    // The label starts 5 right of x and ends at y, 20 high and 120 wide for ten characters, or 12
    // for each. The corner form of QRect includes its last pixel, hence the - 1.
    QCOMPARE(label->geometry(), QRect(QPoint(105, 30), QPoint(225 - 1, 50 - 1)));
    QCOMPARE(label->font().pixelSize(), 14);
    QLabel* small = window.CreateSmallLabel("abcd", 10, 40);
    // Placed the same way, but 40 wide for four characters, or 10 for each.
    QCOMPARE(small->geometry(), QRect(15, 20, 40, 20));
    QCOMPARE(small->font().pixelSize(), 12);

    QVERIFY(GetLabelFont());
    QCOMPARE(GetLabelFont()->pixelSize(), 14);
    QWidget parent;
    QLabel* centred = CreateStaticLabel(&parent, "Floor 1", 10, 100, 110);
    // The sides 10 and 110 are drawn in by 2, and 100 is the middle of the 16 pixel height: 92 to
    // 108.
    QCOMPARE(centred->geometry(), QRect(QPoint(12, 92), QPoint(108 - 1, 108 - 1)));
    QCOMPARE(centred->font().pixelSize(), 14);
    QVERIFY(centred->alignment() & Qt::AlignHCenter);
    QCOMPARE(centred->parent(), &parent);
}

QTEST_MAIN(WindowBasesTest)
#include "tst_WindowBases.moc"
