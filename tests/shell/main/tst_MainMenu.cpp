// The main window's START menu: its entries, the about box, the catalogue browser, and the pages
// refreshed after the unit dialog.
#include "support/window/CatalogueHome.h"
#include "support/window/MainWindowFixture.h"
#include "support/window/WhenOpened.h"
#include "support/ScriptedMessageSink.h"

#include "foundation/ProgramName.h"
#include "shell/pages/AboutDlg.h"
#include "shell/pages/BrowseDlg.h"
#include "shell/pages/PasswordDlg.h"
#include "shell/pages/ProjectSetDlg.h"
#include "shell/pages/StartMenu.h"
#include "shell/pictures/ResourceBundle.h"
#include "shell/steps/StepPage.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>

namespace {
// A step page that notes when the units reach it, under its own name (the window names it after
// its step).
class UnitsRecordingPage : public CStepPage {
public:
    // The list is kept by reference, so the pages of one test write into a single log, and the
    // order of its entries is the order in which the window refreshed them.
    UnitsRecordingPage(const QString& name, QStringList& log, QWidget* parent)
        : CStepPage(parent), m_name(name), m_log(log) {}
    void OnUnitsChanged() override { m_log << m_name; }

private:
    QString m_name;
    QStringList& m_log;
};

// Picks the menu entry with this command, then hands the dialog it opens to the check.
void ChooseFromMenu(int command, const std::function<void(QWidget*)>& check)
{
    // Set up before the click that opens the menu. The lambda runs after this function has
    // returned, so it holds copies of the command and the check instead of references to the
    // parameters.
    WhenOpened([command, check](QWidget* window) {
        // Any other kind of window gives null here. A failing QVERIFY returns from the lambda
        // alone, and the test function goes on, so the callers also check what their callback
        // brought back.
        auto* menu = qobject_cast<QMenu*>(window);
        QVERIFY(menu);
        // Entries are found by the command number in their data, which works in any interface
        // language. An action without data reads as 0.
        for (QAction* action : menu->actions())
            if (action->data().toInt() == command)
                menu->setActiveAction(action);
        // The wait for the dialog has to be in place before Return is sent: the key press opens
        // the dialog, and a modal one would hold keyClick until it is closed.
        WhenOpened(check);
        QTest::keyClick(menu, Qt::Key_Return);
    });
}
} // namespace

// Each window test arms a callback, clicks the START button and compares afterwards. The callback
// copies what it needs into locals, because the menu or dialog it looks at is closed before the
// comparisons are made.
class MainMenuTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // When this check fails, Qt Test runs none of the test functions. LUMRA_BIN_DIR has to be
        // a string literal, as it is joined to the file name at compile time.
        QVERIFY(LoadResourceLibrary(QStringLiteral(LUMRA_BIN_DIR "/Resource.rcc")));
    }

    void versionText()
    {
        // Date and time are passed in, so the text can be compared exactly: a line break before
        // the build date, and a hyphen between date and time.
        QCOMPARE(ProgramVersionText("Dec 25 2012", "08:06:30"),
                 "Program Version: " + ProgramVersion() + "\nBuildDate: Dec 25 2012-08:06:30");
        // Anchored at the start but not at the end: "2.10.3" would pass, while "2" or "v2.1" would
        // not.
        QVERIFY2(QRegularExpression("^[0-9]+\\.[0-9]+").match(ProgramVersion()).hasMatch(), qPrintable(ProgramVersion()));
    }

    void aboutBoxFromTheStartMenu()
    {
        // Folder and sink are declared before the window, so they are destroyed after it and are
        // still there while it shuts down.
        ProgramFolder folder;
        ScriptedMessageSink sink;
        MainWindow window;
        CHexlonDlg& dlg = *window.dlg;
        dlg.HideStartPage();
        dlg.ShowButtonGroups(1);
        dlg.show();
        QStringList lines;
        bool hasIcon = false;
        ChooseFromMenu(ID_ABOUT, [&](QWidget* opened) {
            auto* about = qobject_cast<CAboutDlg*>(opened);
            QVERIFY(about);
            QCOMPARE(about->windowTitle(), "Lumra System Selection Software " + ProgramVersion());
            lines = about->TextLabel()->text().split('\n');
            hasIcon = !about->IconLabel()->pixmap().isNull();
            about->accept();
        });
        // The whole chain runs inside this click: menu, entry, dialog, callback. Had the callback
        // not run, lines would still be empty and the size check below would fail.
        dlg.Button(CHexlonDlg::IDC_MAIN)->click();
        QCOMPARE(lines.size(), 3);
        // One name and one version, the build's, in the title and the version line.
        QCOMPARE(lines[0], "Lumra System Selection Software " + ProgramVersion());
        QCOMPARE(lines[1], "Program Version: " + ProgramVersion());
        // The day may begin with a space because the compiler's __DATE__ pads single digits that
        // way: "Dec  5 2012-08:06:30" matches as well as "Dec 25 2012-08:06:30".
        QVERIFY2(QRegularExpression("^BuildDate: [A-Z][a-z]{2} [ 0-9][0-9] [0-9]{4}-[0-9]{2}:[0-9]{2}:[0-9]{2}$")
                     .match(lines[2]).hasMatch(), qPrintable(lines[2]));
        QVERIFY(hasIcon);
        // Closing the about box must leave the program running.
        QVERIFY(!dlg.IsEnded());
    }

    void menuOffersOnlyWhatTheProgramHas()
    {
        ProgramFolder folder;
        MainWindow window;
        CHexlonDlg& dlg = *window.dlg;
        dlg.HideStartPage();
        dlg.ShowButtonGroups(1);
        dlg.show();
        QStringList disabled;
        QString last;
        WhenOpened([&](QWidget* opened) {
            auto* menu = qobject_cast<QMenu*>(opened);
            QVERIFY(menu);
            // Separators are skipped, since they are no entries to choose. The texts are collected
            // instead of a count, so that a failure names the disabled entries.
            for (QAction* action : menu->actions())
                if (!action->isSeparator() && !action->isEnabled())
                    disabled << action->text();
            last = menu->actions().last()->text();
            menu->close();
        });
        dlg.Button(CHexlonDlg::IDC_MAIN)->click();
        QCOMPARE(disabled, QStringList());
        QCOMPARE(last, QString("About"));
    }

    void everyEntryTranslated()
    {
        // The language is in place before the window is made, so the window and its menu start up
        // in Russian.
        CatalogueHome home(QStringLiteral("Russian"));
        MainWindow window;
        CHexlonDlg& dlg = *window.dlg;
        dlg.HideStartPage();
        dlg.ShowButtonGroups(1);
        dlg.show();
        QStringList untranslated;
        QString about;
        WhenOpened([&](QWidget* opened) {
            auto* menu = qobject_cast<QMenu*>(opened);
            QVERIFY(menu);
            const QList<StartMenuItem>& items = StartMenuItems();
            // Menu actions and table items are paired by position, so the menu must keep the
            // table's order, separators included. Items without a key are passed over; an entry
            // whose text still equals its key counts as untranslated.
            for (int i = 0; i < items.size() && i < menu->actions().size(); ++i) {
                if (items[i].key && menu->actions()[i]->text() == QString::fromLatin1(items[i].key))
                    untranslated << menu->actions()[i]->text();
            }
            about = menu->actions().last()->text();
            menu->close();
        });
        dlg.Button(CHexlonDlg::IDC_MAIN)->click();
        QCOMPARE(untranslated, QStringList());
        // The loop above accepts any text that differs from the key, so one entry is also compared
        // with its real translation.
        QCOMPARE(about, QString::fromUtf8("О программе"));
    }

    void summerWarningLetsTheMenuOpen()
    {
        // Leaving a summer dry bulb above 46 degrees for the START menu: the menu opens, the
        // warning waits until the field is really left, and comes once.
        ProgramFolder folder;
        ScriptedMessageSink sink;
        MainWindow window;
        CHexlonDlg& dlg = *window.dlg;
        dlg.HideStartPage();
        dlg.ShowButtonGroups(1);
        dlg.GoToStep(Step::Project);
        dlg.show();
        // A widget has the keyboard focus only in the active window, so the focus checks below
        // mean nothing before this.
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        CProjectSetDlg& page = *dlg.ProjectPage();
        QLineEdit* dry = page.Edit(CProjectSetDlg::IDC_SUMMER_DRY);
        dry->setFocus();
        // With the old value selected, the typed 50 replaces it instead of being added to it, and
        // lands above the limit of 46.
        dry->selectAll();
        QTest::keyClicks(dry, "50");
        bool menuOpened = false;
        // The placeholder makes the later comparison with an empty list fail if the callback never
        // ran.
        QStringList whileOpen{"(not run)"};
        WhenOpened([&](QWidget* opened) {
            auto* menu = qobject_cast<QMenu*>(opened);
            menuOpened = menu != nullptr;
            whileOpen = sink.messages;
            if (menu)
                menu->close();
        });
        QVERIFY(dry->hasFocus());
        // A real mouse press, unlike click(), goes through Qt's focus handling, which is what this
        // test is about.
        QTest::mouseClick(dlg.Button(CHexlonDlg::IDC_MAIN), Qt::LeftButton);
        QVERIFY(menuOpened);
        QCOMPARE(whileOpen, QStringList());
        // The offscreen platform gives the window back its activation only when asked.
        dlg.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        QVERIFY(dry->hasFocus());
        // Moving to another field of the same page is the real leaving of the dry bulb field, and
        // the warning is due now.
        page.Edit(CProjectSetDlg::IDC_PRESS)->setFocus();
        QCoreApplication::processEvents();
        // Comparing the whole list shows both that the warning came and that it came once.
        QCOMPARE(sink.messages, QStringList{"Summer temperatures exceed 46 degrees."});
    }

    // Database browses at once, filling the screen; Modify database asks for the code first
    // (cancelled here: nothing is said, nothing opens).
    void catalogueEntries()
    {
        ProgramFolder folder;
        ScriptedMessageSink sink;
        MainWindow window;
        CHexlonDlg& dlg = *window.dlg;
        dlg.HideStartPage();
        dlg.ShowButtonGroups(1);
        dlg.show();
        int mode = -1;
        QString title;
        QSize size, screen;
        ChooseFromMenu(ID_DATABASE, [&](QWidget* opened) {
            auto* browser = qobject_cast<CBrowseDlg*>(opened);
            QVERIFY(browser);
            mode = browser->GetMode();
            title = browser->windowTitle();
            size = browser->size();
            // The available area leaves out task bars and the like, so it can be smaller than the
            // screen itself.
            screen = browser->screen()->availableGeometry().size();
            browser->reject();
        });
        dlg.Button(CHexlonDlg::IDC_MAIN)->click();
        QCOMPARE(mode, int(CBrowseDlg::Browse));
        QCOMPARE(title, QString("Database"));
        QCOMPARE(size, screen);

        bool asked = false;
        ChooseFromMenu(ID_MODIFY_DATABASE, [&](QWidget* opened) {
            auto* password = qobject_cast<CPasswordDlg*>(opened);
            QVERIFY(password);
            asked = true;
            password->reject();
        });
        dlg.Button(CHexlonDlg::IDC_MAIN)->click();
        QVERIFY(asked);
        // Cancelled, not refused: nothing to tell.
        QVERIFY(sink.messages.isEmpty());
        // No browser is registered as open, neither one behind the cancelled password dialog nor
        // the one closed in the first half.
        QVERIFY(!GetOpenBrowser());
    }

    void unitDialogRefreshesThePages_data()
    {
        QTest::addColumn<int>("selection");  // 0 by load, 1 drawing directly
        QTest::addColumn<bool>("accept");
        QTest::addColumn<QStringList>("refreshed");
        // In the steps' order: the result page shows the piping results and the wiring pictures
        // in the new units.
        const QStringList all{"load", "indoor", "grouping", "outdoor", "drawing", "wiring", "result"};
        QTest::newRow("by load, OK") << 0 << true << all;
        QTest::newRow("by load, Cancel") << 0 << false << all;
        QTest::newRow("drawing directly") << 1 << true << QStringList{"drawing", "wiring", "result"};
    }

    void unitDialogRefreshesThePages()
    {
        QFETCH(int, selection);
        QFETCH(bool, accept);
        ProgramFolder folder;
        ScriptedMessageSink sink;
        // The window is built by hand here because the recording pages have to be registered
        // before CreateStepPages and SetUpButtons run.
        CHexlonDlg dlg(std::make_unique<RecordingProject>());
        QStringList log;
        const QPair<Step, const char*> recorded[] = {{Step::Load, "load"}, {Step::Selection, "indoor"},
                                                     {Step::Grouping, "grouping"}, {Step::OutdoorUnits, "outdoor"},
                                                     {Step::PipingDrawing, "drawing"}, {Step::Wiring, "wiring"},
                                                     {Step::Result, "result"}};
        // The name is captured through an initialiser, as a structured binding cannot be captured
        // plainly before C++20. It points to a string literal, which outlives the factory.
        for (const auto& [step, name] : recorded)
            dlg.RegisterStepPage(step, [&log, name = name](CPagesHost&, QWidget* parent) {
                return new UnitsRecordingPage(QString::fromUtf8(name), log, parent);
            });
        dlg.CreateStepPages();
        dlg.SetUpButtons();
        // The pages made so far take the units; a page made later reads them then.
        for (const auto& [step, name] : recorded)
            QVERIFY(dlg.Page(step));
        dlg.Project().m_nSelection = selection;
        WhenOpened([accept](QWidget* opened) {
            auto* dialog = qobject_cast<QDialog*>(opened);
            QVERIFY(dialog);
            if (accept)
                dialog->accept();
            else
                dialog->reject();
        });
        dlg.RunMenuCommand(ID_UNIT_SELECTION);
        // Order and repeats count too: a page refreshed twice, or out of turn, makes the lists
        // differ.
        QTEST(log, "refreshed");
    }
};

// The macro supplies main() with a QApplication. The .moc file is included after it because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(MainMenuTest)
#include "tst_MainMenu.moc"
