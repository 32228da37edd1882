// The report engine: cell texts shown literally, the border rule of a grid, figures and short texts
// kept on their line, picture tables with and without a link, missing sections and templates, the
// page's bytes and a page that cannot be created.
#include "TemplateFolder.h"

#include "platform/AtomicFile.h"
#include "reports/core/HtmlFile.h"
#include "reports/core/HtmlMarkers.h"
#include "reports/core/HtmlTable.h"
#include "reports/core/HtmlTemplate.h"
#include "reports/core/Table.h"
#include "support/FailingFolderSync.h"
#include "support/ScriptedMessageSink.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

namespace {
// The border values of every cell, row by row: "solid//solid/solid" is left, no right, top,
// bottom.
QList<QStringList> BordersByRow(const QString& html)
{
    // The match is case-sensitive on purpose: the engine's rows are written <TR>, while the
    // template's title row is <tr> and so is left out.
    static const QRegularExpression row(QStringLiteral("<TR>(.*?)</TR>"));
    // The first group is filled only for the data-header cell with its class, the second holds the
    // four border values.
    static const QRegularExpression cell(QStringLiteral("<t[dh]( class=\"h\")? b=\"([^\"]*)\""));
    QList<QStringList> rows;
    for (auto r = row.globalMatch(html); r.hasNext();) {
        QStringList cells;
        const QString text = r.next().captured(1);
        for (auto c = cell.globalMatch(text); c.hasNext();) {
            const auto m = c.next();
            // The "h:" prefix lets a test tell which template cell was used as well as its
            // borders.
            cells << (m.captured(1).isEmpty() ? m.captured(2) : QStringLiteral("h:") + m.captured(2));
        }
        rows << cells;
    }
    return rows;
}

// Takes the cells row by row, so their count must be a multiple of columns. With six cells in
// three columns, index 4 goes to row 1, column 1.
QString GridHtml(const QStringList& cells, int columns, int headerRows)
{
    CTable grid(columns, int(cells.size()) / columns);
    for (int i = 0; i < cells.size(); ++i)
        grid.SetCell(i / columns, i % columns, cells[i]);
    // The table is made without a page and reads the template through LUMRA_HOME, so a caller
    // needs a live TemplateFolder. SetData already leaves the finished HTML in m_szHtml.
    CHtmlTable table;
    table.SetData(grid, headerRows);
    return table.m_szHtml;
}
} // namespace

// Qt Test runs each slot, and a slot with a "_data" partner once for each row of that partner.
// Tests that fill a template make their own TemplateFolder, so files and LUMRA_HOME do not carry
// over to the next. Many also compare the sink's messages with an exact list, so a message too
// many fails as surely as a missing one.
class HtmlEngineTest : public QObject {
    Q_OBJECT
private slots:
    void cellShownLiterally_data();
    void cellShownLiterally();
    void borderRule_data();
    void borderRule();
    void shortTextsKeptOnTheirLine_data();
    void shortTextsKeptOnTheirLine();
    void headerRowsBeyondTheGrid();
    void titleRow_data();
    void titleRow();
    void pictureTable_data();
    void pictureTable();
    void missingSection();
    void markerFilledOnce_data();
    void markerFilledOnce();
    void pageBytes();
    void pageTablesMatchLoneTables();
    void languageTemplateChosen();
    void missingTemplate();
    void failedOpen();
    void fullDiskKeepsTheOldPage();
    void pageNotMadePermanentIsWritten_data();
    void pageNotMadePermanentIsWritten();
    void unclosedPageLeavesOldFile();
    void shippedTemplates_data();
    void shippedTemplates();
};

// Pairs each typed text with the HTML that displays it unchanged. Carets are escaped because a
// cell text such as "^DATA^" would otherwise look like a template marker to a later filling step.
// Letters outside ASCII stay as they are, and a blank at the end is kept.
void HtmlEngineTest::cellShownLiterally_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("empty") << "" << "&nbsp;";
    QTest::newRow("none") << "none" << "none";
    QTest::newRow("at sign") << "sales@example.com" << "sales@example.com";
    QTest::newRow("lone at") << "@" << "@";
    QTest::newRow("tag") << "<b>" << "&lt;b&gt;";
    QTest::newRow("ampersand") << "R&D" << "R&amp;D";
    // The ampersand of a typed entity is escaped, so the reader sees the six characters and not a
    // blank.
    QTest::newRow("entity typed") << "&nbsp;" << "&amp;nbsp;";
    QTest::newRow("quote") << "12\" pipe" << "12&quot; pipe";
    QTest::newRow("marker") << "^DATA^ ^BOTTOM_SOLID^" << "&#94;DATA&#94; &#94;BOTTOM_SOLID&#94;";
    QTest::newRow("diameter") << "Ø12.7" << "Ø12.7";
    QTest::newRow("cyrillic") << "Блок " << "Блок ";
}

// A 2 x 2 grid with one header row puts the text in two header cells, one data-header cell and one
// plain data cell, so one grid covers the three kinds of cell.
void HtmlEngineTest::cellShownLiterally()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    TemplateFolder folder;
    ScriptedMessageSink sink;
    // The text as header, as data-header column and as plain data column; a title's words are
    // joined by invisible word joiners.
    const QString html = GridHtml({text, text, text, text}, 2, 1).remove(QChar(0x2060));
    // The pattern runs from the end of the border attribute to the closing tag of a th or td, so
    // the whole content must match, including blanks at its ends.
    QCOMPARE(html.count(QStringLiteral("\">") + shown + QStringLiteral("</t")), 4);
    QCOMPARE(sink.messages, QStringList());
}

// The line between two columns is drawn once, as the left border of the right-hand cell; only the
// last column has a right border. Likewise a data row leaves its top to the bottom border of the
// row above, unless it is the grid's first row. Header rows each draw both top and bottom.
void HtmlEngineTest::borderRule_data()
{
    QTest::addColumn<int>("headerRows");
    QTest::addColumn<QList<QStringList>>("rows");
    // 2 columns x 12 rows; data rows draw column 0 with the data-header cell.
    const QStringList first = {"h:solid//solid/solid", "solid/solid/solid/solid"};
    const QStringList later = {"h:solid///solid", "solid/solid//solid"};
    const QStringList header = {"solid//solid/solid", "solid/solid/solid/solid"};
    QList<QStringList> noHeader{first};
    // Starts at 1 because the list already holds the first row; each of the three lists ends up
    // with 12 rows.
    for (int i = 1; i < 12; ++i)
        noHeader << later;
    QTest::newRow("no header row") << 0 << noHeader;
    QList<QStringList> oneHeader{header};
    for (int i = 1; i < 12; ++i)
        oneHeader << later;
    QTest::newRow("one header row") << 1 << oneHeader;
    QList<QStringList> twoHeaders{header, header};
    for (int i = 2; i < 12; ++i)
        twoHeaders << later;
    QTest::newRow("two header rows") << 2 << twoHeaders;
}

// The numbers 0 to 23 fill 12 rows of 2 columns, so a misplaced cell would show by its text.
void HtmlEngineTest::borderRule()
{
    QFETCH(int, headerRows);
    QFETCH(QList<QStringList>, rows);
    TemplateFolder folder;
    ScriptedMessageSink sink;
    QStringList cells;
    for (int i = 0; i < 24; ++i)
        cells << QString::number(i);
    const QString html = GridHtml(cells, 2, headerRows);
    QCOMPARE(BordersByRow(html), rows);
    // The first row follows the table tag directly: without a title the title row is gone.
    QVERIFY(html.startsWith(QStringLiteral("<table width=\"100%\"><TR>")));
    // 22 and 23 are the last row. They have no top border, and nothing but the closing tags
    // follows them.
    QVERIFY(html.contains(QStringLiteral(">22</td><td b=\"solid/solid//solid\">23</td></TR></table>")));
    QCOMPARE(sink.messages, QStringList());
}

// Three groups: one word with a digit stays on its line as title and as data, a short text only as
// data, a long text in neither. The limit lies between 44 and 45 columns, shown from both sides:
// 22 Chinese characters take 44 columns and stay, 23 take 46 and wrap.
void HtmlEngineTest::shortTextsKeptOnTheirLine_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("asTitle");  // the cell's white-space as a column's title
    QTest::addColumn<QString>("asData");   // as a data cell
    // figures, models, sizes and dimensions, whatever their length
    QTest::newRow("figure") << "12424.838" << "nowrap" << "nowrap";
    QTest::newRow("model") << "LVWM-015" << "nowrap" << "nowrap";
    QTest::newRow("dimension") << "930x1690x765" << "nowrap" << "nowrap";
    QTest::newRow("airflows") << "600/510/420" << "nowrap" << "nowrap";
    QTest::newRow("pipe size") << "Ø19.05*1.2" << "nowrap" << "nowrap";
    QTest::newRow("pipe number") << "(12)" << "nowrap" << "nowrap";
    // Blanks at the ends do not make it two words.
    QTest::newRow("blanks around") << " 3.0m " << "nowrap" << "nowrap";
    // Digits outside ASCII count as digits too.
    QTest::newRow("full-width digits") << "１２３" << "nowrap" << "nowrap";
    // This text is longer than 44 columns, which shows that the length limit does not apply to one
    // word with a digit.
    QTest::newRow("combined modules") << "LVX-560H(LVX-280H+LVX-280H)+LVX-560H(LVX-280H+LVX-280H)+LVX-335H"
                                      << "nowrap" << "nowrap";
    // room descriptions, names and types
    QTest::newRow("room") << "Office 1" << "normal" << "nowrap";
    // The blank inside makes this two words, so the digit does not help it as a title; as data it
    // is short enough.
    QTest::newRow("figure and unit") << "35 °C" << "normal" << "nowrap";
    QTest::newRow("no digit") << "N/A" << "normal" << "nowrap";
    QTest::newRow("German type") << "VR Wärmerückgewinnungs-Außengerät" << "normal" << "nowrap";
    QTest::newRow("Russian type") << "Четырёхходовой распределитель" << "normal" << "nowrap";
    QTest::newRow("French type, 43 columns") << "Unité extérieure récupération de chaleur VR" << "normal" << "nowrap";
    QTest::newRow("44 columns") << QString(44, QLatin1Char('x')) << "normal" << "nowrap";
    QTest::newRow("Chinese room") << "办公室A" << "normal" << "nowrap";
    QTest::newRow("Chinese type") << "室内机" << "normal" << "nowrap";
    QTest::newRow("22 Chinese characters") << QString(22, QChar(0x5BA4)) << "normal" << "nowrap";
    QTest::newRow("Korean room") << "사무실 A" << "normal" << "nowrap";
    QTest::newRow("Korean type") << "외기 처리 덕트형" << "normal" << "nowrap";
    QTest::newRow("Korean controller") << "호텔 카드 컨트롤러" << "normal" << "nowrap";
    // sentences, addresses and remarks
    QTest::newRow("45 columns") << QString(45, QLatin1Char('x')) << "normal" << "normal";
    QTest::newRow("English address") << "Unit 4, Riverside Business Park, Manchester M1 2AB" << "normal" << "normal";
    QTest::newRow("German sentence") << "Mittlere Windgeschwindigkeit im Sommer außen (m/s):" << "normal" << "normal";
    QTest::newRow("23 Chinese characters") << QString(23, QChar(0x5BA4)) << "normal" << "normal";
    QTest::newRow("Chinese address") << "北京市朝阳区建国路八十八号现代城写字楼三层东侧" << "normal" << "normal";
    QTest::newRow("Korean address") << "서울특별시 강남구 테헤란로 백이십삼 삼성빌딩 십이층" << "normal" << "normal";
}

// A figure, a model, a size or a dimension (one word holding a digit) is kept on its line in every
// kind of cell, and so is a data cell's short text, counted in columns where a CJK or Hangul
// character takes two; titles of words and longer texts wrap.
void HtmlEngineTest::shortTextsKeptOnTheirLine()
{
    QFETCH(QString, text);
    QFETCH(QString, asTitle);
    QFETCH(QString, asData);
    TemplateFolder folder;
    // The border attribute's end occurs in each of the three cell kinds, so this one replacement
    // adds an attribute "w" to all of them that shows what ^WRAP^ was filled with.
    folder.WriteTemplate(QStringLiteral("Html.dat"), TemplateFolder::CompactTemplate().replace(
                                                         "^BOTTOM_SOLID^\"", "^BOTTOM_SOLID^\" w=\"^WRAP^\""));
    ScriptedMessageSink sink;
    // The text as titles, as data-header column and as plain data column, beside a sentence.
    const QString sentence = QStringLiteral("The piping of this system has not been calculated yet.");
    // Gives a title row and a data row of three cells each. The sentence in the middle must stay
    // "normal" in both, which shows that a cell is judged by its own text and not by its
    // neighbours.
    const QString html = GridHtml({text, sentence, text, text, sentence, text}, 3, 1);
    static const QRegularExpression cell(QStringLiteral("<t[dh][^>]* w=\"([^\"]*)\">([^<]*)</t"));
    QStringList wraps;
    for (auto match = cell.globalMatch(html); match.hasNext();)
        wraps << match.next().captured(1);
    const QString normal = QStringLiteral("normal");
    // The values come in reading order: title row first, then the data-header cell, the sentence
    // and the plain data cell.
    QCOMPARE(wraps, QStringList({asTitle, normal, asTitle, asData, normal, asData}));
    QCOMPARE(sink.messages, QStringList());
}

// CTable takes columns before rows, so this grid has one row, fewer than the two header rows asked
// for. SetData then returns 0, sends one message and leaves the HTML empty.
void HtmlEngineTest::headerRowsBeyondTheGrid()
{
    TemplateFolder folder;
    ScriptedMessageSink sink;
    CTable grid(2, 1);
    CHtmlTable table;
    QCOMPARE(table.SetData(grid, 2), 0);
    QCOMPARE(sink.messages,
             QStringList{"Warning file's Header data count is not equal to table header size."});
    QCOMPARE(table.m_szHtml, QString());
}

// Without a title the template's whole title row is dropped, not left empty; a title is escaped
// like a cell text. The single cell is first and last at once and so has all four borders.
void HtmlEngineTest::titleRow_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("html");
    QTest::newRow("no title") << "" << "<table width=\"100%\"><TR><td class=\"h\" b=\"solid/solid/solid/solid\">x</td></TR></table>";
    QTest::newRow("title") << "A&B"
                           << "<table width=\"100%\"><tr><th>A&amp;B</th></tr><TR><td class=\"h\" b=\"solid/solid/solid/solid\">x</td></TR></table>";
}

void HtmlEngineTest::titleRow()
{
    QFETCH(QString, title);
    QFETCH(QString, html);
    TemplateFolder folder;
    CTable grid(1, 1);
    grid.SetCell(0, 0, QStringLiteral("x"));
    CHtmlTable table;
    // SetData builds the HTML before there is a title. The second build must replace that result,
    // not add to it.
    table.SetData(grid, 0);
    table.m_szTitle = title;
    table.BuildHtml();
    QCOMPARE(table.m_szHtml, html);
}

// An empty address leaves out both link tags and keeps the picture. A quote is escaped in the
// address and in the picture path, since it would end the attribute. "none" is an address like
// others here.
void HtmlEngineTest::pictureTable_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("html");
    QTest::newRow("no address") << "" << "image/System0.bmp"
                                << "<table width=\"50%\"><TR><TD><img src=\"image/System0.bmp\"></TD></TR></table>";
    QTest::newRow("address") << "image/System0.bmp" << "image/System0.bmp"
                             << "<table width=\"50%\"><TR><TD><a href=\"image/System0.bmp\"><img src=\"image/System0.bmp\"></a></TD></TR></table>";
    QTest::newRow("quote in the path") << "a\"b.bmp" << "a\"b.bmp"
                                       << "<table width=\"50%\"><TR><TD><a href=\"a&quot;b.bmp\"><img src=\"a&quot;b.bmp\"></a></TD></TR></table>";
    QTest::newRow("address none") << "none" << "p.bmp"
                                  << "<table width=\"50%\"><TR><TD><a href=\"none\"><img src=\"p.bmp\"></a></TD></TR></table>";
}

// Fills the table's fields directly instead of going through SetData; table number 5 picks the
// picture section, and width 50 is written as "50%".
void HtmlEngineTest::pictureTable()
{
    QFETCH(QString, address);
    QFETCH(QString, picture);
    QFETCH(QString, html);
    TemplateFolder folder;
    CHtmlTable table;
    table.m_nTableNo = 5;
    table.m_nCols = 1;
    table.m_nRows = 1;
    table.m_nWidth = 50;
    table.m_arAddress << address;
    table.m_arData << picture;
    table.BuildHtml();
    QCOMPARE(table.m_szHtml, html);

    // Columns, addresses and pictures that do not agree give no row.
    table.m_nCols = 2;
    // One picture cannot fill two columns, so the body is empty and its marker is filled with a
    // non-breaking space, as for an empty cell.
    table.BuildHtml();
    QCOMPARE(table.m_szHtml, QStringLiteral("<table width=\"50%\">&nbsp;</table>"));
}

// The compact template has sections 3 and 5 only. Asking for 7 gives no table and no message, and
// a page that is handed such a table is still written and closed with success.
void HtmlEngineTest::missingSection()
{
    TemplateFolder folder;
    ScriptedMessageSink sink;
    CTable grid(1, 1);
    CHtmlTable table;
    QCOMPARE(table.LoadTemplate(7), 0);
    QCOMPARE(table.m_szTableHead, QString());
    table.m_nTableNo = 7;
    table.m_nCols = 1;
    table.m_nRows = 1;
    table.m_arData << QStringLiteral("x");
    table.BuildHtml();
    QCOMPARE(table.m_szHtml, QString());

    // LUMRA_HOME is the temporary folder here, so the page is deleted along with it.
    const QString path = QDir(qEnvironmentVariable("LUMRA_HOME")).filePath(QStringLiteral("page.htm"));
    CHtmlFile page;
    QCOMPARE(page.Open(path, QStringLiteral("T")), 1);
    page.WriteTable(table);
    QCOMPARE(page.Close(), 1);
    // The template's page has no closing body tag, so none is expected either.
    QCOMPARE(ReadBytes(path), QByteArray("<html><head><title>T</title></head><body></html>"));
    QCOMPARE(sink.messages, QStringList());
}

// The three functions differ in how they treat a value: the first two read "none" as nothing,
// while the data one writes the word. An empty value becomes "&nbsp" without a semicolon in the
// first and "&nbsp;" in the others. The cell one passes markup through, so its values must be
// escaped beforehand.
void HtmlEngineTest::markerFilledOnce_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("result");
    QTest::newRow("html, empty") << "html" << "" << "a&nbsp b ^M^";
    QTest::newRow("html, none") << "html" << "none" << "a b ^M^";
    QTest::newRow("cell, empty") << "cell" << "" << "a&nbsp; b ^M^";
    QTest::newRow("cell, none") << "cell" << "none" << "a b ^M^";
    QTest::newRow("cell, markup") << "cell" << "<TR></TR>" << "a<TR></TR> b ^M^";
    QTest::newRow("data, none") << "data" << "none" << "anone b ^M^";
    QTest::newRow("data, empty") << "data" << "" << "a&nbsp; b ^M^";
}

void HtmlEngineTest::markerFilledOnce()
{
    QFETCH(QString, function);
    QFETCH(QString, value);
    QFETCH(QString, result);
    // The marker stands twice, and only the first may be filled; each expected result therefore
    // still ends in "^M^".
    const QString text = QStringLiteral("a^M^ b ^M^");
    const QString marker = QStringLiteral("^M^");
    if (function == QLatin1String("html"))
        QCOMPARE(ReplaceHtmlMarker(text, marker, value), result);
    else if (function == QLatin1String("cell"))
        QCOMPARE(ReplaceCellMarker(text, marker, value), result);
    else
        QCOMPARE(ReplaceDataMarker(text, marker, value), result);
    QCOMPARE(ReplacePercentMarker(QStringLiteral("w=^W^"), QStringLiteral("^W^"), 100), QStringLiteral("w=100%"));
    // A text without the marker comes back unchanged, whatever the value.
    QCOMPARE(ReplaceCellMarker(QStringLiteral("none here"), marker, value), QStringLiteral("none here"));
}

// Compares a whole page byte for byte: title, heading, empty paragraph, table and closing tag.
// This fixes the order of the parts, the UTF-8 encoding, the line feeds before heading and
// paragraph, and that no byte order mark or other text comes in between.
void HtmlEngineTest::pageBytes()
{
    TemplateFolder folder;
    ScriptedMessageSink sink;
    const QString path = QDir(qEnvironmentVariable("LUMRA_HOME")).filePath(QStringLiteral("page.htm"));
    CHtmlFile page;
    QCOMPARE(page.Open(path, QStringLiteral("<Проект> 项目")), 1);
    page.WriteHeading(QStringLiteral("Блок & 中文"), 4, QStringLiteral("left"));
    // An empty paragraph is written as a non-breaking space.
    page.WriteParagraph(QString(), 1, QStringLiteral("center"));
    CTable grid(1, 1);
    grid.SetCell(0, 0, QStringLiteral("Ø9.52"));
    // A table made from the page takes its template sections from that page, so the page must be
    // open by now.
    CHtmlTable table(page);
    table.SetData(grid, 0);
    page.WriteTable(table);
    QCOMPARE(page.Close(), 1);
    const QByteArray expected =
        "<html><head><title>&lt;Проект&gt; 项目</title></head><body>"
        "\n<p align=\"left\"><b><font face=\"Arial, Helvetica, sans-serif\" size=\"4\" color=\"#808080\">"
        "Блок &amp; 中文</font></b></p>"
        "\n<p align=\"center\"><font face=\"Arial, Helvetica, sans-serif\" size=\"1\" color=\"#000000\">"
        "&nbsp;</font></p>"
        "<table width=\"100%\"><TR><td class=\"h\" b=\"solid/solid/solid/solid\">Ø9.52</td></TR></table>"
        "</html>";
    QCOMPARE(ReadBytes(path), expected);
    QCOMPARE(sink.messages, QStringList());

    // An empty title is the template's non-breaking space; "none" is shown as it stands.
    QCOMPARE(page.Open(path, QString()), 1);
    QVERIFY(page.m_szHead.contains(QStringLiteral("<title>&nbsp</title>")));
    // The page is opened again without being closed in between, which must succeed and start over
    // with the new title.
    QCOMPARE(page.Open(path, QStringLiteral("none")), 1);
    QVERIFY(page.m_szHead.contains(QStringLiteral("<title>none</title>")));
}

// The tables of a page share its sections and cell frames: each comes out as a table made alone
// from the same template, the second time as the first, and a page opened again on a changed
// template gives its tables the new one.
void HtmlEngineTest::pageTablesMatchLoneTables()
{
    TemplateFolder folder;
    ScriptedMessageSink sink;
    const QString path = folder.Path(QStringLiteral("page.htm"));
    CHtmlFile page;
    QCOMPARE(page.Open(path, QStringLiteral("T")), 1);
    // An empty text, markup, a marker and a blank at the end are the texts most likely to come out
    // differently when a prepared cell frame is filled.
    const QStringList texts = {"a", "", "<b>", "^DATA^", "Блок "};
    for (int columns = 1; columns <= 3; ++columns) {
        // With three rows and at most two header rows, at least one data row remains in each grid.
        for (int headerRows = 0; headerRows <= 2; ++headerRows) {
            CTable grid(columns, 3);
            // The texts repeat when the cells outnumber them: in three columns the sixth cell
            // starts again with "a".
            for (int i = 0; i < 3 * columns; ++i)
                grid.SetCell(i / columns, i % columns, texts[i % texts.size()]);
            CHtmlTable alone;
            alone.SetData(grid, headerRows);
            // The second round shows that filling a shared frame has not changed the frame itself.
            for (int round = 0; round < 2; ++round) {
                CHtmlTable shared(page);
                shared.SetData(grid, headerRows);
                QCOMPARE(shared.m_szHtml, alone.m_szHtml);
            }
        }
    }

    // Only the plain data cell gets the word "new": the searched text begins with "[DATA]", so the
    // data-header cell does not match and column 0 must come out as before.
    folder.WriteTemplate(QStringLiteral("Html.dat"),
                         TemplateFolder::CompactTemplate().replace("[DATA]<td ", "[DATA]<td new "));
    QCOMPARE(page.Open(path, QStringLiteral("T")), 1);
    CTable grid(2, 1);
    CHtmlTable table(page);
    table.SetData(grid, 0);
    QCOMPARE(table.m_szHtml, QStringLiteral("<table width=\"100%\"><TR><td class=\"h\" b=\"solid//solid/solid\">&nbsp;</td>"
                                            "<td new b=\"solid/solid/solid/solid\">&nbsp;</td></TR></table>"));
    QCOMPARE(page.Close(), 1);
    QCOMPARE(sink.messages, QStringList());
}

// Html.dat serves as long as no template for the current language exists. The choice is made anew
// on each call, so a language file added later is found at once.
void HtmlEngineTest::languageTemplateChosen()
{
    TemplateFolder folder;
    QCOMPARE(GetHtmlTemplatePath(), folder.Path(QStringLiteral("style/Html.dat")));
    // Without a translation object the language is English.
    folder.WriteTemplate(QStringLiteral("Html_English.dat"), "[HTML_BODY]<english>[END]");
    QCOMPARE(GetHtmlTemplatePath(), folder.Path(QStringLiteral("style/Html_English.dat")));
    CHtmlFile page;
    // ReadTemplate loads the page section without a page being started.
    QCOMPARE(page.ReadTemplate(), 1);
    QCOMPARE(page.m_szPageTemplate, QStringLiteral("<english>"));
}

void HtmlEngineTest::missingTemplate()
{
    TemplateFolder folder;
    ScriptedMessageSink sink;
    // The TemplateFolder has just written this file, so it is removed again to get a program
    // folder without a template.
    QFile::remove(folder.Path(QStringLiteral("style/Html.dat")));
    const QString path = folder.Path(QStringLiteral("page.htm"));
    {
        // The inner block closes the file, so its bytes are on their way to disk before the page
        // works on the same path.
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    // The page is not started: the old page stays, and the table made for it reads nothing more.
    CHtmlFile page;
    QCOMPARE(page.Open(path, QStringLiteral("T")), 0);
    CTable grid(1, 1);
    CHtmlTable table(page);
    // The table reports success although there is no template; that its page cannot be written
    // shows only in the results of Open and Close.
    QCOMPARE(table.SetData(grid, 0), 1);
    page.WriteTable(table);
    QCOMPARE(page.Close(), 0);
    QCOMPARE(ReadBytes(path), QByteArray("old"));
    const QString message = QStringLiteral("Can't Open %1 File!").arg(folder.Path(QStringLiteral("style/Html.dat")));
    // Exactly one message: the table made for the page must not try the template again and
    // complain a second time.
    QCOMPARE(sink.messages, QStringList({message}));
}

// The page's folder is missing and must not be created. The writing calls after the failed Open do
// nothing, Close returns 0, and the user is told once, not again for each call.
void HtmlEngineTest::failedOpen()
{
    TemplateFolder folder;
    ScriptedMessageSink sink;
    const QString path = folder.Path(QStringLiteral("missing/result.htm"));
    CHtmlFile page;
    QCOMPARE(page.Open(path, QStringLiteral("T")), 0);
    page.WriteHeading(QStringLiteral("H"), 4, QStringLiteral("left"));
    CTable grid(1, 1);
    CHtmlTable table(page);
    table.SetData(grid, 0);
    page.WriteTable(table);
    QCOMPARE(page.Close(), 0);
    QVERIFY(!QFile::exists(path));
    QVERIFY(!QDir(folder.Path(QStringLiteral("missing"))).exists());
    QCOMPARE(sink.messages, QStringList{"The report could not be written:\n" + path + "\nThe folder does not exist."});
}

void HtmlEngineTest::fullDiskKeepsTheOldPage()
{
    TemplateFolder folder;
    ScriptedMessageSink sink;
    const QString path = folder.Path(QStringLiteral("page.htm"));
    {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    // The last bytes do not reach the disk, as on a full one.
    const FileSyncStep normal = SetFileSyncStep([](int) {
        // The message's last line is taken from errno, so the step sets it before it reports
        // failure.
        errno = ENOSPC;
        return false;
    });
    // The sync step is shared by the whole program. The guard puts the earlier one back even when
    // a failing check leaves the test early.
    auto restore = qScopeGuard([&] { SetFileSyncStep(normal); });
    CHtmlFile page;
    QCOMPARE(page.Open(path, QStringLiteral("T")), 1);
    page.WriteHeading(QStringLiteral("H"), 4, QStringLiteral("left"));
    // Open and the writing succeed; the failure shows only at Close, so a caller has to look at
    // its result.
    QCOMPARE(page.Close(), 0);
    QCOMPARE(ReadBytes(path), QByteArray("old"));
    // The pattern also matches names that extend the page's, hidden ones included, so an
    // unfinished copy left beside the old page would be found.
    QCOMPARE(QDir(folder.Path(QString())).entryList({QStringLiteral("page.htm*")}, QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("page.htm")});
    QCOMPARE(sink.messages, QStringList{"The report could not be written:\n" + path + "\nThe disk is full."});
}

// The two wordings differ in whether a page was replaced, which depends on what stood at the path
// before.
void HtmlEngineTest::pageNotMadePermanentIsWritten_data()
{
    QTest::addColumn<bool>("older");  // an older page stands at the path
    QTest::addColumn<QString>("told");
    QTest::newRow("over an older page")
        << true << "The file was written and replaced the one before it, but making the change permanent failed:";
    QTest::newRow("a new page") << false << "The file was written, but making the change permanent failed:";
}

// The disk reports an error when the folder is synced after the rename: the page is in place, so
// it counts as written, and the message says so with the file and the cause.
void HtmlEngineTest::pageNotMadePermanentIsWritten()
{
    QFETCH(bool, older);
    QFETCH(QString, told);
    TemplateFolder folder;
    ScriptedMessageSink sink;
    const QString path = folder.Path(QStringLiteral("page.htm"));
    if (older) {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    // Made after the old page is written, so that it can affect only the new one.
    FailingFolderSync disk(EIO);
    CHtmlFile page;
    QCOMPARE(page.Open(path, QStringLiteral("T")), 1);
    page.WriteHeading(QStringLiteral("H"), 4, QStringLiteral("left"));
    // Close returns 1 here, unlike on the full disk: there the old page stayed, here the new one
    // is already at its path.
    QCOMPARE(page.Close(), 1);
    // The ending shows that the whole new page is there and not the old bytes.
    QVERIFY(ReadBytes(path).endsWith("</html>"));
    QCOMPARE(sink.messages, QStringList{told + "\n" + path + "\nThe disk reported an error."});
}

// A page that is destroyed without Close must not touch the file at its path: what was written
// goes elsewhere until Close puts it in place.
void HtmlEngineTest::unclosedPageLeavesOldFile()
{
    TemplateFolder folder;
    const QString path = folder.Path(QStringLiteral("page.htm"));
    {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    {
        // The block ends the page's life without a Close, as an early return in a report would.
        CHtmlFile page;
        QCOMPARE(page.Open(path, QStringLiteral("T")), 1);
        page.WriteHeading(QStringLiteral("H"), 4, QStringLiteral("left"));
    }
    QCOMPARE(ReadBytes(path), QByteArray("old"));
    // The page written so far goes with it.
    QCOMPARE(QDir(folder.Path(QString())).entryList({QStringLiteral("page.htm*")}, QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("page.htm")});
}

// One row for each template file, named after it or its language, so a failure names the file at
// fault.
void HtmlEngineTest::shippedTemplates_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("Html.dat") << "Html.dat";
    for (const char* language : {"English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish",
                                 "Polish", "Chinese", "Portuguese"})
        QTest::newRow(language) << QStringLiteral("Html_%1.dat").arg(QLatin1String(language));
}

// Checks the real templates for what the engine needs to find in them. The tests above use the
// compact template, so a marker lost in a translated file would show only here.
void HtmlEngineTest::shippedTemplates()
{
    QFETCH(QString, name);
    // Read from the source tree through a path fixed when the test is built; LUMRA_HOME plays no
    // part.
    const QByteArray bytes = ReadBytes(QStringLiteral(LUMRA_SOURCE_DIR "/data/style/") + name);
    QVERIFY(!bytes.isEmpty());
    const QString text = QString::fromUtf8(bytes);
    // Bytes that are not valid UTF-8 become replacement characters when read, so writing the text
    // back would not give the same bytes.
    QCOMPARE(text.toUtf8(), bytes);

    const QString page = HtmlPageSection(text);
    QVERIFY(page.contains(QStringLiteral("charset=utf-8")));
    for (const char* marker : {"^TITLE^", "^BODY^", "</html>"})
        QVERIFY2(page.contains(QLatin1String(marker)), marker);

    HtmlTableSection grid;
    QVERIFY(FindHtmlTableSection(text, 3, grid));
    // The title row is cut out when a table has no title, so the title's marker must stand between
    // the row's opening and closing tags.
    const qsizetype titleRow = grid.tableHead.indexOf(QStringLiteral("<tr>"));
    QVERIFY(titleRow >= 0);
    QVERIFY(grid.tableHead.indexOf(QStringLiteral("^TABLETITLE^")) > titleRow);
    QVERIFY(grid.tableHead.indexOf(QStringLiteral("</tr>")) > grid.tableHead.indexOf(QStringLiteral("^TABLETITLE^")));
    QVERIFY(grid.tableHead.contains(QStringLiteral("^WIDTH^")));
    QVERIFY(grid.tableHead.contains(QStringLiteral("^BODY^")));
    // Each kind of cell needs the full set, since a missing border or wrap marker would lose that
    // setting silently in this kind alone.
    for (const QString& cell : {grid.headerCell, grid.dataCell, grid.dataHeader1Cell})
        for (const char* marker :
             {"^DATA^", "^LEFT_SOLID^", "^RIGHT_SOLID^", "^TOP_SOLID^", "^BOTTOM_SOLID^", "^WRAP^"})
            QVERIFY2(cell.contains(QLatin1String(marker)), marker);

    HtmlTableSection picture;
    QVERIFY(FindHtmlTableSection(text, 5, picture));
    QVERIFY(picture.tableHead.contains(QStringLiteral("^WIDTH^")));
    QVERIFY(picture.tableHead.contains(QStringLiteral("^BODY^")));
    // The link's opening tag is compared exactly and the picture must come before its end, since
    // both tags are removed around the picture when there is no address.
    QVERIFY(picture.dataCell.contains(QStringLiteral("<a href=\"^ADDRESS^\">")));
    QVERIFY(picture.dataCell.indexOf(QStringLiteral("^DATA^")) < picture.dataCell.indexOf(QStringLiteral("</a>")));
}

// Runs with a core application only, so the tests need no display.
QTEST_GUILESS_MAIN(HtmlEngineTest)
#include "tst_HtmlEngine.moc"
