// Where a report page can be cut: after a paragraph or a table of the body's own level, never
// inside a table, a comment or the head's style, tags matched in either case.
#include "reports/core/HtmlPageBreak.h"

#include <QTest>

// Checks HtmlPageBreakAfter row by row: each row gives a text, a starting offset and the ending
// expected of the text cut at the returned offset, or an empty ending where -1 is due.
class HtmlPageBreakTest : public QObject {
    Q_OBJECT
private slots:
    void breaks_data();
    void breaks();
};

void HtmlPageBreakTest::breaks_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<int>("from");
    // the text the page's beginning ends with, empty for no break
    QTest::addColumn<QString>("endsWith");
    const QString page = QStringLiteral("<html><head><style>p { color: red; }</style></head><body>"
                                        "<p align=\"center\"><b>Title</b></p>"
                                        "<table><TR><td>a</td></TR></table>"
                                        "<P>Second</P></body></html>");
    QTest::newRow("the first paragraph") << page << 0 << QStringLiteral("<b>Title</b></p>");
    // The first paragraph's break lies 4 past the start of its "</p>"; 5 puts the start beyond it,
    // inside the "<table>" tag.
    QTest::newRow("the table after it") << page << int(page.indexOf(QStringLiteral("</p>")) + 5)
                                        << QStringLiteral("</TR></table>");
    // The search is case-sensitive, so it skips the opening "<p align"; 1 more passes the break at
    // the table's end.
    QTest::newRow("a closing tag in capitals") << page << int(page.indexOf(QStringLiteral("<P>")) + 1)
                                               << QStringLiteral("<P>Second</P>");
    QTest::newRow("none after the last") << page << int(page.size()) << QString();
    // The expected ending holds both closings, so a cut after the inner table fails.
    QTest::newRow("a paragraph inside a table is no break")
        << QStringLiteral("<table><tr><td><p>in</p><table><tr><td>x</td></tr></table></td></tr></table><p>out</p>") << 0
        << QStringLiteral("</td></tr></table></td></tr></table>");
    QTest::newRow("tags in a comment or the style are not counted")
        << QStringLiteral("<style>a:after { content: \"</p>\"; }</style><!-- <table> </p> --><p>one</p>") << 0
        << QStringLiteral("<p>one</p>");
    QTest::newRow("names that only begin alike")
        << QStringLiteral("<tablex><param></pre><p>one</p>") << 0 << QStringLiteral("<p>one</p>");
    // The stray tag fills offsets 0 to 7, so 9 lies just inside "<p>"; the break is due at 18.
    QTest::newRow("a stray closing table") << QStringLiteral("</table><p>one</p>") << 9 << QStringLiteral("<p>one</p>");
    QTest::newRow("an unclosed table") << QStringLiteral("<table><tr><td><p>in</p>") << 0 << QString();
    QTest::newRow("an unended tag") << QStringLiteral("<p>one</p") << 0 << QString();
}

void HtmlPageBreakTest::breaks()
{
    QFETCH(QString, html);
    QFETCH(int, from);
    QFETCH(QString, endsWith);
    const qsizetype at = HtmlPageBreakAfter(html, from);
    // Handled first, since every text ends with an empty one and first() can't take -1.
    if (endsWith.isEmpty()) {
        QCOMPARE(at, -1);
        return;
    }
    // A break exactly at the starting offset is accepted.
    QVERIFY(at >= from);
    QVERIFY2(html.first(at).endsWith(endsWith), qPrintable(html.first(at)));
}

QTEST_APPLESS_MAIN(HtmlPageBreakTest)
#include "tst_HtmlPageBreak.moc"
