// The report browser: a page looks as a plain browser shows it, pictures read beside it; a long
// page shows its beginning at once, laid out as in the whole page, and then the whole page where
// the reader was; a page given up while read never turns up; printing waits for the whole page.
#include "reports/ReportBrowser.h"

#include "support/NoNewThreads.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

namespace {
// A page written as the reports write theirs: headings and bordered tables, some with a table
// inside, a picture beside the page, to at least `characters` long.
QString ReportLikePage(qsizetype characters)
{
    QString html = QStringLiteral("<html lang=\"en\"><head><meta http-equiv=\"Content-Type\" content=\"text/html; "
                                  "charset=utf-8\"><style type=\"text/css\">body { font-family: Arial; font-size: "
                                  "10pt; } td { font-size: 9pt; }</style></head><body>\n");
    const QString cell = QStringLiteral("<td align=\"center\" style=\"border-left-style: solid; border-bottom-style: "
                                        "solid; border-width: 1px; border-color: #808080;\">%1</td>\n");
    for (int system = 0; html.size() < characters; ++system) {
        html += QStringLiteral("<p align=\"left\"><b><font size=\"4\" color=\"#808080\">%1.System %1</font></b></p>\n")
                    .arg(system);
        html += QStringLiteral("<table width=\"100%\" border=\"0\" cellspacing=\"0\" cellpadding=\"3\" "
                               "style=\"border-collapse: collapse;\">\n");
        for (int row = 0; row < 12; ++row) {
            html += QStringLiteral("<TR><td bgcolor=\"#eeebe6\">IU-%1</td>\n").arg(row);
            for (int column = 0; column < 6; ++column)
                html += cell.arg(system * 100.0 + row + column / 8.0);
            html += QStringLiteral("</TR>");
        }
        html += QStringLiteral("</table>\n");
        if (system % 5 == 0)
            html += QStringLiteral("<table><TR><TD><img src=\"image/drawing.bmp\"><table><tr><td>inner %1</td></tr>"
                                   "</table></TD></TR></table>\n")
                        .arg(system);
    }
    return html + QStringLiteral("<p>End of page</p></body></html>\n");
}

void WritePage(const QDir& folder, const QString& html)
{
    QVERIFY(folder.mkpath(QStringLiteral("image")));
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QVERIFY(picture.save(folder.filePath(QStringLiteral("image/drawing.bmp")), "BMP"));
    QFile page(folder.filePath(QStringLiteral("page.htm")));
    QVERIFY(page.open(QIODevice::WriteOnly));
    page.write(html.toUtf8());
}

// A page long enough to be read on a thread, written in the folder; its path.
QString WriteLongPage(const QTemporaryDir& dir)
{
    WritePage(QDir(dir.path()), ReportLikePage(CReportBrowser::kReadAtOnce + 100000));
    return dir.filePath(QStringLiteral("page.htm"));
}

bool ShowsWholePage(const CReportBrowser& browser)
{
    return browser.toPlainText().trimmed().endsWith(QStringLiteral("End of page"));
}

// The page as a plain browser shows it, at the size the browser under test has.
struct PlainBrowser {
    QTextBrowser browser;
    PlainBrowser(const QString& path, QSize size)
    {
        browser.resize(size);
        browser.setSource(QUrl::fromLocalFile(path));
        browser.show();
    }
    QImage Shown(int scrolledTo)
    {
        browser.verticalScrollBar()->setValue(scrolledTo);
        return browser.viewport()->grab().toImage();
    }
};

QImage ShownIn(CReportBrowser& browser)
{
    return browser.viewport()->grab().toImage();
}

// The two views alike where both show the page: whether a horizontal scroll bar takes the last
// rows of a view depends on how far Qt's lazy layout had gone when it last measured the page.
bool AlikeWhereBothShow(const QImage& shown, const QImage& plain)
{
    const QRect both = shown.rect().intersected(plain.rect());
    return shown.width() == plain.width() && both.height() > plain.height() - 20 && shown.copy(both) == plain.copy(both);
}

bool WaitForWholePage(CReportBrowser& browser)
{
    return QTest::qWaitFor([&] { return !browser.IsReadingPage(); }, 60000);
}
} // namespace

class ReportBrowserTest : public QObject {
    Q_OBJECT
private slots:
    void shortPageAsAPlainBrowserShowsIt();
    void longPageBeginningThenWhole();
    void pageGivenUpWhileReadNeverShown();
    void wholePageWaitedFor();
    void longPageReadAtOnceWithoutAThread();
};

void ReportBrowserTest::shortPageAsAPlainBrowserShowsIt()
{
    QTemporaryDir dir;
    WritePage(QDir(dir.path()), ReportLikePage(20000));
    const QString path = dir.filePath(QStringLiteral("page.htm"));
    CReportBrowser browser;
    browser.resize(700, 500);
    browser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&browser));
    QVERIFY(browser.ShowPage(path));
    // shown again over itself, as the result page shows its report at every visit
    QVERIFY(browser.ShowPage(path));
    QVERIFY(!browser.IsReadingPage());
    PlainBrowser plain(path, browser.size());
    QVERIFY(QTest::qWaitForWindowExposed(&plain.browser));
    QCOMPARE(browser.toPlainText(), plain.browser.toPlainText());
    QCOMPARE(ShownIn(browser), plain.Shown(0));
    const int down = plain.browser.verticalScrollBar()->maximum() / 2;
    browser.verticalScrollBar()->setValue(down);
    QCOMPARE(ShownIn(browser), plain.Shown(down));
}

void ReportBrowserTest::longPageBeginningThenWhole()
{
    QTemporaryDir dir;
    const QString path = WriteLongPage(dir);
    // The plain browser first: nothing may let the thread's notice in before the beginning is
    // looked at.
    PlainBrowser plain(path, QSize(700, 500));
    QVERIFY(QTest::qWaitForWindowExposed(&plain.browser));
    CReportBrowser browser;
    browser.resize(700, 500);
    browser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&browser));
    QSignalSpy whole(&browser, &CReportBrowser::WholePageShown);
    QVERIFY(browser.ShowPage(path));
    QVERIFY(browser.IsReadingPage());
    const QString wholeText = plain.browser.toPlainText();
    const QString beginning = browser.toPlainText();
    QVERIFY(beginning.size() < wholeText.size() / 2);
    QVERIFY(wholeText.startsWith(beginning.trimmed()));

    // The beginning, picture and all, looks as the same part of the whole page; the reader moves
    // into it before the whole page is there.
    QCOMPARE(ShownIn(browser), plain.Shown(0));
    QTextCursor selected = browser.textCursor();
    selected.setPosition(10);
    selected.setPosition(40, QTextCursor::KeepAnchor);
    browser.setTextCursor(selected);
    const QString selectedText = selected.selectedText();
    const int down = browser.verticalScrollBar()->maximum() / 2;
    QVERIFY(down > 0);
    browser.verticalScrollBar()->setValue(down);
    QCOMPARE(ShownIn(browser), plain.Shown(down));

    QVERIFY(WaitForWholePage(browser));
    QCOMPARE(whole.size(), 1);
    QCOMPARE(browser.toPlainText(), wholeText);
    QCOMPARE(browser.verticalScrollBar()->value(), down);
    QVERIFY(AlikeWhereBothShow(ShownIn(browser), plain.Shown(down)));
    QCOMPARE(browser.textCursor().selectedText(), selectedText);
    // both pages laid out to their ends
    browser.document()->size();
    plain.browser.document()->size();
    QVERIFY(QTest::qWaitFor(
        [&] { return browser.verticalScrollBar()->maximum() == plain.browser.verticalScrollBar()->maximum(); }, 60000));
    const int end = plain.browser.verticalScrollBar()->maximum();
    browser.verticalScrollBar()->setValue(end);
    QVERIFY(AlikeWhereBothShow(ShownIn(browser), plain.Shown(end)));
}

void ReportBrowserTest::pageGivenUpWhileReadNeverShown()
{
    QTemporaryDir dir;
    const QString path = WriteLongPage(dir);
    CReportBrowser browser;
    QSignalSpy whole(&browser, &CReportBrowser::WholePageShown);
    QVERIFY(browser.ShowPage(path));
    QVERIFY(!browser.ShowPage(QString()));
    QVERIFY(!browser.IsReadingPage());
    browser.setPlainText(QStringLiteral("No report"));
    QVERIFY(QTest::qWaitFor([&] { return browser.PagesBeingRead() == 0; }, 60000));
    QCOMPARE(browser.toPlainText(), QStringLiteral("No report"));
    QCOMPARE(whole.size(), 0);

    // Of two readings, the later one's page is shown, once.
    QVERIFY(browser.ShowPage(path));
    QVERIFY(browser.ShowPage(path));
    QVERIFY(QTest::qWaitFor([&] { return browser.PagesBeingRead() == 0; }, 60000));
    QCOMPARE(whole.size(), 1);
    QVERIFY(ShowsWholePage(browser));
    QVERIFY(!browser.ShowPage(QString()));
    QVERIFY(browser.document()->isEmpty());
}

void ReportBrowserTest::wholePageWaitedFor()
{
    QTemporaryDir dir;
    const QString path = WriteLongPage(dir);
    {
        CReportBrowser browser;
        QSignalSpy whole(&browser, &CReportBrowser::WholePageShown);
        QVERIFY(browser.ShowPage(path));
        QVERIFY(browser.IsReadingPage());
        browser.ShowWholePage();
        QVERIFY(!browser.IsReadingPage());
        QCOMPARE(whole.size(), 1);
        QVERIFY(ShowsWholePage(browser));
        // The thread's own notice, already on its way, changes nothing.
        QCoreApplication::processEvents();
        QCOMPARE(whole.size(), 1);
        QCOMPARE(browser.PagesBeingRead(), 0);
        browser.ShowWholePage();
        QCOMPARE(whole.size(), 1);
        // Gone while a page is still read: the reading is waited for, nothing left behind.
        QVERIFY(browser.ShowPage(path));
    }
}

void ReportBrowserTest::longPageReadAtOnceWithoutAThread()
{
    QTemporaryDir dir;
    const QString path = WriteLongPage(dir);
    CReportBrowser browser;
    QSignalSpy whole(&browser, &CReportBrowser::WholePageShown);
    {
        NoNewThreads noThreads;
        QVERIFY(noThreads.Refused());
        QVERIFY(browser.ShowPage(path));
    }
    QVERIFY(!browser.IsReadingPage());
    QCOMPARE(whole.size(), 1);
    QVERIFY(ShowsWholePage(browser));
    QCoreApplication::processEvents();
    QCOMPARE(whole.size(), 1);
    QCOMPARE(browser.PagesBeingRead(), 0);
}

QTEST_MAIN(ReportBrowserTest)
#include "tst_ReportBrowser.moc"
