// The start page: its pictures per language, its layout, the language change, the START menu
// and its help.
#include "support/window/PagesFixture.h"
#include "support/window/WhenOpened.h"
#include "support/ScriptedMessageSink.h"

#include "shell/pages/HelpDialog.h"
#include "shell/pages/LanguageSelectionDlg.h"
#include "shell/pages/ProjectSetDlg.h"
#include "shell/pages/OpenDialog.h"
#include "shell/pictures/ResourceBundle.h"
#include "shell/widgets/ReportCtrl.h"

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>

#include <functional>

namespace {
// Builds the start page with the project page and a recording host behind it, and lets the tests
// click its buttons and compare the host's list of calls with what they expect. The members are
// initialised in the order they are declared, and each takes a reference to those before it, so
// host must stay first and start last. The tests create a PagesFixture before this struct, because
// the page takes its language while it is being built. Where a click opens a window, the handler
// that answers it is registered with WhenOpened before the click.
struct StartPages {
    RecordingHost host;
    CProjectSetDlg project{host};
    COpenDialog start{host, project};
};
} // namespace

class StartPageTest : public QObject {
    Q_OBJECT
private slots:
    void picturesFollowTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("open");
        QTest::addColumn<QString>("create");
        QTest::newRow("English") << "English" << "IDI_ICON_OPEN" << "IDI_ICON_NEW";
        QTest::newRow("German") << "German" << "IDI_ICON_OPEN_GE" << "IDI_ICON_NEW_GE";
        QTest::newRow("Turkish") << "Turkish" << "IDI_ICON_OPEN_TUR" << "IDI_ICON_NEW_TUR";
        QTest::newRow("Russian") << "Russian" << "IDI_ICON_OPEN_R" << "IDI_ICON_NEW_R";
        // The name is matched with its case, so "german" falls back to the same pictures as
        // English.
        QTest::newRow("lower-case name") << "german" << "IDI_ICON_OPEN" << "IDI_ICON_NEW";
    }
    void picturesFollowTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, open);
        QFETCH(QString, create);
        const StartPictures pictures = GetStartPictures(language);
        QCOMPARE(pictures.open, open);
        QCOMPARE(pictures.create, create);
    }

    void germanAtStartUp()
    {
        PagesFixture fixture(QStringLiteral("German"));
        StartPages pages;
        // Nothing is called between building the page and this check: the constructor alone has to
        // choose the pictures and captions.
        QCOMPARE(pages.start.Pictures().open, QStringLiteral("IDI_ICON_OPEN_GE"));
        QCOMPARE(pages.start.Pictures().create, QStringLiteral("IDI_ICON_NEW_GE"));
        QCOMPARE(pages.start.MainButton()->text(), Translate(QStringLiteral("MAIN")));
    }

    void layout()
    {
        PagesFixture fixture;
        StartPages pages;
        pages.start.resize(800, 600);
        // The size of the New button is an input to the layout: the Open button below takes the
        // same 160 x 40.
        pages.start.NewButton()->resize(160, 40);
        pages.start.LayoutButtons();
        // The right column ends 30 pixels from the edge: 800 - 160 - 30 = 610. It starts at half
        // the height, 300, and the Open button follows 15 pixels under the first: 300 + 40 + 15 =
        // 355.
        QCOMPARE(pages.start.NewButton()->pos(), QPoint(610, 300));
        QCOMPARE(pages.start.OpenButton()->geometry(), QRect(610, 355, 160, 40));
        // The bottom row ends 10 pixels above the page's edge: 550 + 40 = 590. Each button starts
        // 20 pixels after the one before: 20 + 150 + 20 = 190, then 190 + 130 + 20 = 340.
        QCOMPARE(pages.start.MainButton()->geometry(), QRect(20, 550, 150, 40));
        QCOMPARE(pages.start.LanguageButton()->geometry(), QRect(190, 550, 130, 40));
        QCOMPARE(pages.start.HelpButton()->geometry(), QRect(340, 550, 100, 40));
    }

    void bottomButtonsShowTheirCaptions_data()
    {
        QTest::addColumn<QString>("language");
        for (const char* language : {"English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish",
                                     "Polish", "Chinese", "Portuguese"})
            QTest::newRow(language) << QString::fromLatin1(language);
    }
    void bottomButtonsShowTheirCaptions()
    {
        // Each button of the bottom row has the room its picture and caption need (Russian
        // "СПРАВКА" more than HELP's 100 pixels), in their order, 20 pixels apart, on the page.
        QFETCH(QString, language);
        // The buttons' pictures count in what they need.
        QVERIFY(IsResourceBundleLoaded() || LoadResourceLibrary(QStringLiteral(LUMRA_BIN_DIR "/Resource.rcc")));
        PagesFixture fixture(language);
        StartPages pages;
        pages.start.resize(800, 600);
        pages.start.LayoutButtons();
        // The x just past the previous button. It starts at 0, so the first button is expected at
        // 20.
        int right = 0;
        for (const QToolButton* button : {pages.start.MainButton(), pages.start.LanguageButton(), pages.start.HelpButton()}) {
            const QRect place = button->geometry();
            // Made before the checks so that a failure names the button and gives its place and
            // the size it needed.
            const QString where = QStringLiteral("%1 at %2,%3 %4 x %5 needs %6 x %7")
                                      .arg(button->text())
                                      .arg(place.x())
                                      .arg(place.y())
                                      .arg(place.width())
                                      .arg(place.height())
                                      .arg(button->sizeHint().width())
                                      .arg(button->sizeHint().height());
            QVERIFY2(place.width() >= button->sizeHint().width() && place.height() >= button->sizeHint().height(),
                     qPrintable(where));
            QVERIFY2(place.left() == right + 20 && QRect(0, 0, 800, 600).contains(place), qPrintable(where));
            // QRect::bottom() is the last row inside the rectangle, y + height - 1, so 1 is added
            // to get the edge. The same holds for right() below: a button at 20, 150 wide, has
            // right() 169 and the next one starts at 170 + 20.
            QCOMPARE(place.bottom() + 1, 600 - 10);
            right = place.right() + 1;
        }
    }

    void languageChangeRecaptionsAndIsKept()
    {
        PagesFixture fixture;
        StartPages pages;
        // Registered before the click because the click returns only once the dialog has closed;
        // the comparisons after it rely on that.
        WhenOpened([](QWidget* window) {
            auto* dialog = qobject_cast<CLanguageSelectionDlg*>(window);
            QVERIFY(dialog);
            // The row is found by its text, so the test does not depend on the order of the
            // languages.
            for (int row = 0; row < dialog->List()->GetItemCount(); ++row) {
                if (dialog->List()->GetItemText(row, 0) == QStringLiteral("German"))
                    dialog->List()->SelectItem(row);
            }
            dialog->accept();
        });
        pages.start.LanguageButton()->click();
        QCOMPARE(GetLanguageObject()->m_szLanguage, QStringLiteral("German"));
        // The whole list is compared, so it fixes the order too: the settings are saved first,
        // then the captions change, each once.
        QCOMPARE(pages.host.calls, (QStringList{QStringLiteral("SaveSettings"), QStringLiteral("ApplyLanguageCaptions")}));
        QCOMPARE(pages.start.Pictures().open, QStringLiteral("IDI_ICON_OPEN_GE"));
        QVERIFY(pages.start.LanguageButton()->text() != QStringLiteral("LANGUAGE"));
    }

    void cancelledLanguageChangesNothing()
    {
        PagesFixture fixture;
        StartPages pages;
        WhenOpened([](QWidget* window) { qobject_cast<QDialog*>(window)->reject(); });
        pages.start.LanguageButton()->click();
        QCOMPARE(GetLanguageObject()->m_szLanguage, QStringLiteral("English"));
        // An empty list shows that a cancelled dialog neither saves the settings nor has the
        // captions applied again.
        QVERIFY(pages.host.calls.isEmpty());
    }

    void mainMenuCarriesTheCommandToTheMainWindow()
    {
        PagesFixture fixture;
        StartPages pages;
        QStringList texts;
        // The handler fills texts by reference, which is valid because click() does not return
        // before the menu has closed.
        WhenOpened([&texts](QWidget* window) {
            auto* menu = qobject_cast<QMenu*>(window);
            QVERIFY(menu);
            for (QAction* action : menu->actions())
                texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
            for (QAction* action : menu->actions()) {
                // A separator carries no data, and toInt() of an empty QVariant is 0, so only the
                // entry with this command number can match.
                if (action->data().toInt() == 32804)
                    menu->setActiveAction(action);
            }
            // Return triggers the active action and closes the menu, so the texts are collected
            // before it.
            QTest::keyClick(menu, Qt::Key_Return);
        });
        pages.start.MainButton()->click();
        QCOMPARE(texts, (QStringList{"New Project", "Open Project", "-", "Save Project", "Save As", "-",
                                     "Save Auto", "-", "Unit selection", "-", "Database", "Modify database",
                                     "-", "Close", "-", "About"}));
        // The page does not carry out the command itself but hands the number stored in the action
        // to the host.
        QCOMPARE(pages.host.calls, QStringList{QStringLiteral("RunMenuCommand(32804)")});
    }

    void helpShowsWelcomeOrSaysThereIsNone()
    {
        PagesFixture fixture(QStringLiteral("Russian"));
        ScriptedMessageSink sink;
        StartPages pages;
        // The fixture has no help folder yet, so this click ends in a message and needs no
        // WhenOpened handler.
        pages.start.HelpButton()->click();
        QCOMPARE(sink.messages, QStringList{Translate(QStringLiteral("No corresponding HELP file"))});

        QDir().mkpath(fixture.FilePath(QStringLiteral("help")));
        QVERIFY(QFile::copy(QStringLiteral(LUMRA_SOURCE_DIR "/data/help/welcome.html"),
                            fixture.FilePath(QStringLiteral("help/welcome.html"))));
        QString shown;
        WhenOpened([&shown](QWidget* window) {
            auto* help = qobject_cast<CHelpDialog*>(window);
            QVERIFY(help);
            // The path is copied out while the dialog is open, so that it can be compared after
            // the click has returned.
            shown = help->Browser()->source().toLocalFile();
            help->reject();
        });
        pages.start.HelpButton()->click();
        QCOMPARE(shown, fixture.FilePath(QStringLiteral("help/welcome.html")));
        // Still the one message from the first click: with the file in place the second click adds
        // none.
        QCOMPARE(sink.messages.size(), 1);
    }
};

QTEST_MAIN(StartPageTest)
#include "tst_StartPage.moc"
