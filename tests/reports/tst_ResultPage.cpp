// The result page: its layout, captions in the language, the report written and shown at every
// show (pictures read again), let go when the page is hidden, no page of an earlier run shown when
// none could be written, and no price list loaded by showing or hiding it.
#include "reports/ReportBrowser.h"
#include "reports/ResultDlg.h"
#include "reports/core/WriteResultReport.h"
#include "shell/pictures/ResourceBundle.h"
#include "shell/steps/StepPageOf.h"
#include "support/ScriptedMessageSink.h"
#include "support/window/PagesFixture.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

namespace {
// The page fixture with the delivered templates in its program folder.
struct ResultPageFixture : PagesFixture {
    explicit ResultPageFixture(const QString& language = QStringLiteral("English")) : PagesFixture(language)
    {
        QDir().mkpath(FilePath(QStringLiteral("style")));
        for (const QString& name : QDir(QStringLiteral(LUMRA_BIN_DIR "/style")).entryList(QDir::Files))
            QFile::copy(QStringLiteral(LUMRA_BIN_DIR "/style/") + name, FilePath(QStringLiteral("style/") + name));
    }
};
} // namespace

class ResultPageTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(LoadResourceLibrary(QStringLiteral(LUMRA_BIN_DIR "/Resource.rcc"))); }
    void layout();
    void captionsInTheLanguage_data();
    void captionsInTheLanguage();
    void reportWrittenAtEachShow();
    void reportLetGoWhenHidden();
    void pictureReadAgainAtEachShow_data();
    void pictureReadAgainAtEachShow();
    void noStalePageWhenNotWritten();
    void pricesLeftAlone();
};

void ResultPageTest::layout()
{
    ResultPageFixture f;
    CResultDlg page(nullptr);
    page.resize(800, 600);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QCOMPARE(page.m_pBrowser->geometry(), QRect(0, 0, 800, 560));
    const QRect print = page.m_pPrintButton->geometry();
    QCOMPARE(print.right() + 1, 798);
    QCOMPARE(print.bottom() + 1, 592);
    QCOMPARE(page.m_pWordButton->size(), print.size());
    QCOMPARE(page.m_pExcelButton->size(), print.size());
    QCOMPARE(page.m_pWordButton->geometry().right() + 1, print.left() - 5);
    QCOMPARE(page.m_pExcelButton->geometry().right() + 1, page.m_pWordButton->x() - 5);
    QCOMPARE(page.m_pWordButton->y(), print.y());
    for (QPushButton* button : {page.m_pPrintButton, page.m_pWordButton, page.m_pExcelButton})
        QVERIFY(!button->icon().isNull());
    for (QPushButton* button : {page.m_pPrintButton, page.m_pWordButton, page.m_pExcelButton})
        QVERIFY(button->isEnabled());
}

void ResultPageTest::captionsInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("print");
    QTest::newRow("English") << "English" << "Print";
    QTest::newRow("German") << "German" << "Drucken";
    QTest::newRow("Chinese") << "Chinese" << "打印";
}

void ResultPageTest::captionsInTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, print);
    ResultPageFixture f(language);
    CStepPageOf<CResultDlg> page(nullptr);
    page.resize(1000, 700);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    page.ApplyLanguageCaptions();
    CResultDlg& inner = page.Inner();
    QCOMPARE(inner.m_pPrintButton->text(), print);
    QCOMPARE(inner.m_pWordButton->text(), QStringLiteral("Word"));
    QCOMPARE(inner.m_pExcelButton->text(), QStringLiteral("Excel"));
    // A longer caption widens all three alike, and the buttons stay inside the page.
    QCOMPARE(inner.m_pWordButton->size(), inner.m_pPrintButton->size());
    QVERIFY(inner.m_pPrintButton->width() >= inner.m_pPrintButton->sizeHint().width());
    QVERIFY(inner.m_pExcelButton->x() >= 0);
}

void ResultPageTest::reportWrittenAtEachShow()
{
    ResultPageFixture f;
    ScriptedMessageSink sink;
    f.Project().m_szProjectName = QStringLiteral("First <name>");
    CStepPageOf<CResultDlg> page(nullptr);
    page.SetPageVisible(true);
    CResultDlg& inner = page.Inner();
    QCOMPARE(inner.m_szPagePath, GetResultReportPath());
    QVERIFY(QFile::exists(inner.m_szPagePath));
    QVERIFY(inner.m_pBrowser->toPlainText().contains(QStringLiteral("First <name>")));
    page.SetPageVisible(false);
    f.Project().m_szProjectName = QStringLiteral("Second");
    page.SetPageVisible(true);
    QVERIFY(inner.m_pBrowser->toPlainText().contains(QStringLiteral("Second")));
    QVERIFY(!inner.m_pBrowser->toPlainText().contains(QStringLiteral("First")));
    QVERIFY2(sink.messages.isEmpty(), qPrintable(sink.messages.join('\n')));
}

void ResultPageTest::reportLetGoWhenHidden()
{
    ResultPageFixture f;
    ScriptedMessageSink sink;
    CStepPageOf<CResultDlg> page(nullptr);
    page.SetPageVisible(true);
    CResultDlg& inner = page.Inner();
    QVERIFY(!inner.m_pBrowser->document()->isEmpty());
    // Hidden, the page keeps no report that would go on being laid out, its pictures read.
    page.SetPageVisible(false);
    QVERIFY(inner.m_pBrowser->document()->isEmpty());
    page.SetPageVisible(true);
    QVERIFY(inner.m_pBrowser->toPlainText().contains(f.Project().m_szProjectName));
    QVERIFY2(sink.messages.isEmpty(), qPrintable(sink.messages.join('\n')));
}

void ResultPageTest::pictureReadAgainAtEachShow_data()
{
    QTest::addColumn<bool>("clearedBetween");
    QTest::newRow("shown again at once") << false;
    QTest::newRow("cleared between the shows") << true;
}

// A page rewritten under the same name, with a picture of the same name drawn anew, shows the new
// text and the new picture.
void ResultPageTest::pictureReadAgainAtEachShow()
{
    QFETCH(bool, clearedBetween);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("image")));
    const QString pagePath = dir.filePath(QStringLiteral("page.htm"));
    const QUrl pictureName(QStringLiteral("image/drawing.bmp"));
    const auto write = [&](const char* text, Qt::GlobalColor colour) {
        QImage picture(4, 3, QImage::Format_RGB32);
        picture.fill(colour);
        QVERIFY(picture.save(dir.filePath(pictureName.toString()), "BMP"));
        QFile page(pagePath);
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.write(QByteArray("<html><body><p>") + text + "</p><img src=\"image/drawing.bmp\"></body></html>");
    };
    const auto shownText = [](const CReportBrowser& browser) {
        return browser.toPlainText().remove(QChar::ObjectReplacementCharacter).trimmed();
    };
    const auto shownPicture = [&](const CReportBrowser& browser) {
        const QVariant picture = browser.document()->resource(QTextDocument::ImageResource, pictureName);
        return picture.value<QImage>().pixelColor(0, 0);
    };
    CReportBrowser browser;
    write("First", Qt::red);
    QVERIFY(browser.ShowPage(pagePath));
    QCOMPARE(shownText(browser), QStringLiteral("First"));
    QCOMPARE(shownPicture(browser), QColor(Qt::red));
    if (clearedBetween)
        QVERIFY(!browser.ShowPage(QString()));
    write("Second", Qt::blue);
    QVERIFY(browser.ShowPage(pagePath));
    QCOMPARE(shownText(browser), QStringLiteral("Second"));
    QCOMPARE(shownPicture(browser), QColor(Qt::blue));
}

void ResultPageTest::noStalePageWhenNotWritten()
{
    ResultPageFixture f;
    ScriptedMessageSink sink;
    // A page of another project is there, and the template is gone: nothing can be written.
    QDir().mkpath(QFileInfo(GetResultReportPath()).absolutePath());
    {
        QFile old(GetResultReportPath());
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("<html><body>Another project</body></html>");
    }
    QVERIFY(QDir(f.FilePath(QStringLiteral("style"))).removeRecursively());
    CStepPageOf<CResultDlg> page(nullptr);
    page.SetPageVisible(true);
    const QString shown = page.Inner().m_pBrowser->toPlainText();
    QVERIFY2(!shown.contains(QStringLiteral("Another project")), qPrintable(shown));
    QCOMPARE(shown, QStringLiteral("No report has been written for this project."));
    QCOMPARE(sink.messages.size(), 1);
}

void ResultPageTest::pricesLeftAlone()
{
    ResultPageFixture f;
    ScriptedMessageSink sink;
    CStepPageOf<CResultDlg> page(nullptr);
    for (int i = 0; i < 2; ++i) {
        page.SetPageVisible(true);
        page.SetPageVisible(false);
    }
    QVERIFY(!f.Project().m_PriceList.m_bLoaded);
    QVERIFY2(sink.messages.isEmpty(), qPrintable(sink.messages.join('\n')));
}

QTEST_MAIN(ResultPageTest)
#include "tst_ResultPage.moc"
