// Help look-up in the language's folder or the general one, the help window, and the end page.
#include "support/window/CatalogueHome.h"
#include "support/ScriptedMessageSink.h"

#include "shell/pages/EndDialog.h"
#include "shell/pages/HelpDialog.h"
#include "shell/pages/WizardHost.h"
#include "shell/steps/SubsystemRegistry.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>

namespace {
// Creates the folder with any missing parents. The body goes into the HTML unescaped, so it should
// be plain text. The file is closed when the function returns, which makes the page complete for
// the look-up that follows.
void WritePage(const QString& folder, const QString& name, const QString& body)
{
    QDir().mkpath(folder);
    QFile file(folder + QLatin1Char('/') + name + QStringLiteral(".html"));
    // A failure here marks the test as failed but returns from this helper alone.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral("<html><body><p>%1</p></body></html>").arg(body).toUtf8());
}

// Stands in for the main window and records what the end page asks of it. The calls are kept in
// order with their arguments, and served lists the commands that count as available.
class BackHost : public CWizardHost {
public:
    QStringList calls;
    QStringList served;
    void ShowStartPage() override { calls << QStringLiteral("ShowStartPage"); }
    void ShowButtonGroups(int mode) override { calls << QStringLiteral("ShowButtonGroups(%1)").arg(mode); }
    bool HasCommand(const QString& name) const override { return served.contains(name); }
    bool RunCommand(const QString& name) override
    {
        // The call is recorded even when the command is not served, so a wrong request would show
        // up in the list.
        calls << name;
        return served.contains(name);
    }
};
} // namespace

// Each test first sets up its own home folder, in most cases with pages written for it, and passes
// a language where the result depends on it.
class HelpAndEndPageTest : public QObject {
    Q_OBJECT
private slots:
    void languageFolderComesFirst()
    {
        CatalogueHome home(QStringLiteral("French"));
        WritePage(home.FilePath(QStringLiteral("help")), QStringLiteral("Project"), QStringLiteral("general"));
        WritePage(home.FilePath(QStringLiteral("help_French")), QStringLiteral("Project"), QStringLiteral("french"));
        // Both folders hold a page named Project, so the path alone tells which one was chosen.
        // The folder comes back with a trailing slash.
        QCOMPARE(GetHelpFolder(), home.FilePath(QStringLiteral("help_French/")));
        QCOMPARE(FindHelpPage(QStringLiteral("Project")), home.FilePath(QStringLiteral("help_French/Project.html")));
    }

    void missingLanguageFolderFallsBackToTheGeneralOne()
    {
        CatalogueHome home(QStringLiteral("Russian"));
        WritePage(home.FilePath(QStringLiteral("help")), QStringLiteral("welcome"), QStringLiteral("general"));
        QCOMPARE(GetHelpFolder(), home.FilePath(QStringLiteral("help/")));
        QCOMPARE(FindHelpPage(QStringLiteral("welcome")), home.FilePath(QStringLiteral("help/welcome.html")));
    }

    // The choice is made for the folder as a whole and not page by page: once help_French exists,
    // a page it lacks is not fetched from help, even though it is there.
    void pageMissingFromTheLanguageFolderIsNotTakenFromElsewhere()
    {
        CatalogueHome home(QStringLiteral("French"));
        WritePage(home.FilePath(QStringLiteral("help")), QStringLiteral("Result"), QStringLiteral("general"));
        WritePage(home.FilePath(QStringLiteral("help_French")), QStringLiteral("Project"), QStringLiteral("french"));
        ScriptedMessageSink sink;
        QVERIFY(FindHelpPage(QStringLiteral("Result")).isEmpty());
        // With no page to show, the user gets a message, which the sink collects.
        ShowHelpPage(QStringLiteral("Result"), nullptr);
        QCOMPARE(sink.messages, QStringList{Translate(QStringLiteral("No corresponding HELP file"))});
    }

    void namesNeverLeaveTheHelpFolder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("parent") << "../secret";
        QTest::newRow("absolute") << "/etc/passwd";
        QTest::newRow("hidden") << ".hidden";
        QTest::newRow("empty") << "";
    }
    void namesNeverLeaveTheHelpFolder()
    {
        QFETCH(QString, name);
        CatalogueHome home;
        // The files behind ".hidden" and "../secret" really exist, so an empty result comes from
        // refusing the name and not from a missing file.
        WritePage(home.FilePath(QStringLiteral("help")), QStringLiteral(".hidden"), QStringLiteral("x"));
        WritePage(home.Folder(), QStringLiteral("secret"), QStringLiteral("x"));
        QVERIFY(FindHelpPage(name).isEmpty());
    }

    void helpWindowShowsThePage()
    {
        CatalogueHome home(QStringLiteral("German"));
        // There is no help_German folder, so the page comes from the general one.
        WritePage(home.FilePath(QStringLiteral("help")), QStringLiteral("complete"), QStringLiteral("Report printing"));
        CHelpDialog dialog(FindHelpPage(QStringLiteral("complete")), nullptr);
        QVERIFY(dialog.Browser()->toPlainText().contains(QStringLiteral("Report printing")));
        QCOMPARE(dialog.windowTitle(), Translate(QStringLiteral("HELP")));
    }

    // The note is for users who get the general, English pages in place of their own language.
    // English users need none, and neither do French users with a folder of their own.
    void englishHelpSaysSoInTheUsersLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("ownFolder");
        QTest::addColumn<QString>("note");
        QTest::newRow("Russian, no folder of its own")
            << "Russian" << false << "Эта справка ещё не переведена на русский язык: она показана на английском.";
        QTest::newRow("German, no folder of its own")
            << "German" << false << "Diese Hilfe gibt es noch nicht auf Deutsch: Sie wird auf Englisch angezeigt.";
        QTest::newRow("English") << "English" << false << "";
        QTest::newRow("French, with its folder") << "French" << true << "";
    }
    void englishHelpSaysSoInTheUsersLanguage()
    {
        QFETCH(QString, language);
        QFETCH(bool, ownFolder);
        QFETCH(QString, note);
        CatalogueHome home(language);
        WritePage(home.FilePath(QStringLiteral("help")), QStringLiteral("Project"), QStringLiteral("general"));
        if (ownFolder)
            WritePage(home.FilePath(QStringLiteral("help_") + language), QStringLiteral("Project"), language);
        QCOMPARE(HelpLanguageNote(), note);
        CHelpDialog dialog(FindHelpPage(QStringLiteral("Project")), nullptr);
        QCOMPARE(dialog.LanguageNote()->text(), note);
        // The dialog is not shown yet, so isVisible would be false for every child. isVisibleTo
        // tells whether the note would appear together with the dialog.
        QCOMPARE(dialog.LanguageNote()->isVisibleTo(&dialog), !note.isEmpty());
        // The note stands above the page, where it is read first.
        dialog.show();
        // The positions are compared only after the window is on screen, when the layout has
        // placed its children.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        if (!note.isEmpty())
            QVERIFY(dialog.LanguageNote()->geometry().bottom() < dialog.Browser()->geometry().top());
    }

    void helpLinksAreChecked_data()
    {
        QTest::addColumn<QString>("link");     // relative ones resolved in the help folder
        QTest::addColumn<int>("target");
        // The targets are kept as int, which the test table can store and print without further
        // declarations.
        const int window = int(HelpLinkTarget::HelpWindow);
        const int browser = int(HelpLinkTarget::Browser);
        const int refused = int(HelpLinkTarget::Refused);
        QTest::newRow("page beside") << "other.html" << window;
        QTest::newRow("anchor in a page") << "other.html#part" << window;
        QTest::newRow("page in a sub-folder") << "sub/deeper.html" << window;
        QTest::newRow("web page") << "https://example.com/manual" << browser;
        QTest::newRow("plain web page") << "http://example.com/" << browser;
        QTest::newRow("missing page") << "missing.html" << refused;
        QTest::newRow("parent folder") << "../secret.html" << refused;
        QTest::newRow("absolute file") << "file:///etc/passwd" << refused;
        // This page lies inside the help folder but is a link to a file outside it, so the place
        // it leads to decides and not its own path.
        QTest::newRow("link leading out") << "escape.html" << refused;
        QTest::newRow("mail") << "mailto:someone@example.com" << refused;
        QTest::newRow("script") << "javascript:alert(1)" << refused;
        QTest::newRow("other scheme") << "ftp://example.com/x" << refused;
        QTest::newRow("program") << "file:///usr/bin/xterm" << refused;
    }
    void helpLinksAreChecked()
    {
        QFETCH(QString, link);
        QFETCH(int, target);
        CatalogueHome home;
        const QString help = home.FilePath(QStringLiteral("help"));
        WritePage(help, QStringLiteral("start"), QStringLiteral("x"));
        WritePage(help, QStringLiteral("other"), QStringLiteral("x"));
        WritePage(help + QStringLiteral("/sub"), QStringLiteral("deeper"), QStringLiteral("x"));
        WritePage(home.Folder(), QStringLiteral("secret"), QStringLiteral("x"));
        // The first argument is the existing file and the second the link to create:
        // help/escape.html points to secret.html one folder up.
        QVERIFY(QFile::link(home.FilePath(QStringLiteral("secret.html")), help + QStringLiteral("/escape.html")));
        // Links are resolved as if clicked on start.html: "other.html" becomes a file in the help
        // folder, "../secret.html" one in its parent, and a link with its own scheme stays as it
        // is.
        const QUrl resolved = QUrl::fromLocalFile(help + QStringLiteral("/start.html")).resolved(QUrl(link));
        QCOMPARE(int(ClassifyHelpLink(resolved)), target);
    }

    void helpWindowFollowsOnlyCheckedLinks()
    {
        CatalogueHome home;
        const QString help = home.FilePath(QStringLiteral("help"));
        WritePage(help, QStringLiteral("start"), QStringLiteral("first"));
        WritePage(help, QStringLiteral("other"), QStringLiteral("second"));
        WritePage(home.Folder(), QStringLiteral("secret"), QStringLiteral("hidden"));
        ScriptedMessageSink desktop;
        CHelpDialog dialog(FindHelpPage(QStringLiteral("start")), nullptr);
        QTextBrowser* browser = dialog.Browser();
        // The signal is emitted by hand in place of a click. The link is still relative, so the
        // dialog has to resolve it before checking it.
        emit browser->anchorClicked(QUrl(QStringLiteral("../secret.html")));
        emit browser->anchorClicked(QUrl(QStringLiteral("mailto:someone@example.com")));
        // After two refused links the first page is still there and nothing has been handed to the
        // desktop.
        QVERIFY(browser->toPlainText().contains(QStringLiteral("first")));
        QVERIFY(desktop.documents.isEmpty());
        emit browser->anchorClicked(QUrl(QStringLiteral("https://example.com/manual")));
        QCOMPARE(desktop.documents, QList<QUrl>({QUrl(QStringLiteral("https://example.com/manual"))}));
        emit browser->anchorClicked(QUrl(QStringLiteral("other.html")));
        QVERIFY(browser->toPlainText().contains(QStringLiteral("second")));
        // The page opened inside the window adds nothing: the web page remains the one document
        // passed on.
        QCOMPARE(desktop.documents.size(), 1);
    }

    void everyStepHasADeliveredHelpPage_data()
    {
        QTest::addColumn<QString>("name");
        // These are file names without the extension, so spaces and capitals must match the files
        // in data/help.
        for (const char* name : {"welcome", "Project", "Load Calculation", "Xiangxi Calculation", "IU Selection",
                                 "IU Grouping", "OU Selection", "Piping Drawing", "Controller",
                                 "ElectricalDrawing", "Result", "complete"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void everyStepHasADeliveredHelpPage()
    {
        QFETCH(QString, name);
        // The pages are read from the source tree through a path fixed at compile time, not from a
        // test home.
        QFile file(QStringLiteral(LUMRA_SOURCE_DIR "/data/help/") + name + QStringLiteral(".html"));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        const QString html = QString::fromUtf8(file.readAll());
        QVERIFY(html.contains(QStringLiteral("<title>")));
        // Links between pages name pages that exist.
        static const QRegularExpression link(QStringLiteral("href=\"([^\"#:]+)\""));
        // The pattern leaves out any link with a colon or a hash sign. href="other.html" is
        // checked as other.html, while web addresses and links to an anchor are passed over.
        for (auto match = link.globalMatch(html); match.hasNext();) {
            const QString target = match.next().captured(1);
            QVERIFY2(QFileInfo::exists(QStringLiteral(LUMRA_SOURCE_DIR "/data/help/") + target), qPrintable(target));
        }
    }

    // PRINT is offered only when a subsystem writes the report, and runs that command.
    void endPagePrintRunsTheReportCommand()
    {
        CatalogueHome home;
        ScriptedMessageSink sink;
        BackHost host;
        {
            // The button's state is already settled when the page has been built. This first page,
            // with no command served, is gone before the second is made.
            CEndDialog page(host);
            QVERIFY(page.PrintButton()->isHidden());
        }
        // Has to be added before the page is built, since the page asks for the command while it
        // sets up its button.
        host.served << WindowCommands::kPrintReport;
        CEndDialog page(host);
        QVERIFY(!page.PrintButton()->isHidden());
        page.PrintButton()->click();
        QCOMPARE(host.calls, QStringList{QStringLiteral("PRINT")});
        QVERIFY(sink.messages.isEmpty());
    }

    void endPageBackToStart()
    {
        CatalogueHome home(QStringLiteral("German"));
        BackHost host;
        CEndDialog page(host);
        QCOMPARE(page.BackButton()->text(), Translate(QStringLiteral("BACK TO START")));
        // Without this the test would also pass if the text had no German translation and both
        // sides were the English words.
        QVERIFY(page.BackButton()->text() != QStringLiteral("BACK TO START"));
        page.BackButton()->click();
        // The order counts: the start page comes first, then the button groups are set to 0.
        QCOMPARE(host.calls, (QStringList{QStringLiteral("ShowStartPage"), QStringLiteral("ShowButtonGroups(0)")}));
    }
};

QTEST_MAIN(HelpAndEndPageTest)
#include "tst_HelpAndEndPage.moc"
