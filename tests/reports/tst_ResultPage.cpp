// The result page: its layout, captions in the language, the report written and shown at every
// show (pictures read again), let go when the page is hidden, no page of an earlier run shown when
// none could be written, no price list loaded by showing or hiding it, and the figures, the rooms'
// descriptions and the units' types of the widest table each on one line and its headers' unit
// signs whole, and every column title broken only between its words, on the page at 1024 x 768 and
// in print; printed, no page ends with a heading and no text stands beyond a page's text.
#include "LaidOutFigures.h"
#include "PdfContents.h"

#include "foundation/AppFolder.h"
#include "model/project/ProjectLookups.h"
#include "model/project/RowData.h"
#include "model/systems/ProjectSystemList.h"
#include "model/systems/UnitSystem.h"
#include "piping/core/PipingCalculator.h"
#include "reports/ReportBrowser.h"
#include "reports/ReportPrint.h"
#include "reports/ResultDlg.h"
#include "reports/core/ResultReportRows.h"
#include "reports/core/WriteResultReport.h"
#include "shell/pictures/ResourceBundle.h"
#include "shell/steps/StepPageOf.h"
#include "support/FixtureProjects.h"
#include "support/ScriptedMessageSink.h"
#include "support/window/PagesFixture.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTextDocumentFragment>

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

// The unit signs that end the headers of the unit table in kcal/h.
const QStringList kUnitSigns{QStringLiteral("kcal/h"), QStringLiteral("m^3/h"), QStringLiteral("dBA"),
                             QStringLiteral("mm"), QStringLiteral("kg"), QStringLiteral("Pa")};

// The page as the main window gives it in a window of 1024 x 768.
constexpr QSize kPageAt1024(796, 559);

// A system of eight cassettes shown in kcal/h with the sensible columns, its figures seven
// characters long: the widest table of unit data there is. The first four serve the room, described
// so; the others are described by their type.
void AddWideSystem(CProject& project, const QString& roomName)
{
    project.m_nUnitIndex = 3;
    CUnitSystem* system = AddVxSystem(project, QStringLiteral("GROUP1"));
    ChooseLvx224H(system->m_OutUnit);
    DrawCassetteSystem(project, *system, 8);
    CRoom* room = AddRoomWithLoads(*AddFloor(), roomName, QStringLiteral("2500"), QStringLiteral("3000"));
    for (CRowData* row : system->m_RowList.first(4))
        row->m_pRoom = row->m_Unit.m_pRoom = room;
    for (CRowData* row : std::as_const(system->m_RowList)) {
        row->m_szCoolLoad = QStringLiteral("14.4486");
        row->m_szSCoolLoad = QStringLiteral("13.3598");
        row->m_szHeatLoad = QStringLiteral("15.1237");
        row->m_Unit.m_szAvailableCoolLoad = QStringLiteral("14.4498");
        row->m_Unit.m_szAvailableSCoolLoad = QStringLiteral("13.3612");
        row->m_Unit.m_szAvailableHeatLoad = QStringLiteral("15.1249");
    }
}

// The languages with a room's description and the indoor unit's type in each.
void AddLanguages()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("room");
    QTest::addColumn<QString>("type");
    QTest::newRow("English") << "English" << "Office A" << "Indoor Unit";
    QTest::newRow("German") << "German" << "Büro A" << "Innengerät";
    QTest::newRow("Chinese") << "Chinese" << "办公室A" << "室内机";
    QTest::newRow("Korean") << "Korean" << "사무실 A" << "실내기";
}

// The column titles of the project's report, as written without word joiners.
QStringList TitlesOf(CProject& project)
{
    QStringList titles;
    const auto take = [&titles](const ReportGrid& grid) {
        for (int row = 0; row < grid.headerRows; ++row)
            for (const QString& title : grid.rows[row])
                if (const QString plain = QString(title).remove(QChar(0x2060)).trimmed();
                    !plain.isEmpty() && !titles.contains(plain))
                    titles << plain;
    };
    const ResultReport report = BuildResultReport(project);
    take(report.materials);
    for (const SystemReport& system : report.systems) {
        for (const ReportGrid* grid : {&system.materials, &system.specifications, &system.resultLines, &system.pipes})
            take(*grid);
        for (const ReportDistributors& distributors : system.distributors)
            take(distributors.grid);
    }
    return titles;
}

// Those of the texts that no table cell of the laid-out document shows on one line, with their
// lines (none where no cell shows them).
QStringList Broken(const QTextDocument& document, const QStringList& texts)
{
    const QHash<QString, int> lines = CellLines(document);
    QStringList broken;
    for (const QString& text : texts)
        if (lines.value(text) != 1)
            broken << QStringLiteral("%1 (%2 lines)").arg(text).arg(lines.value(text));
    return broken;
}

// The hotel: two systems of four cassettes on an LVX-224H, in Btu/h and feet or in kW and metres,
// each unit serving a guest room, calculated, with grey drawings as large as the program draws
// them.
void AddHotel(CProject& project, bool british, const ScriptedMessageSink& sink)
{
    project.m_szProjectName = QStringLiteral("Hotel Madrid");
    project.m_nUnitIndex = british ? 2 : 0;
    project.m_nUnit = british ? 1 : 0;
    CFloor* floor = AddFloor();
    for (int number = 1; number <= 2; ++number) {
        CUnitSystem* system = AddVxSystem(project, QStringLiteral("GROUP%1").arg(number));
        ChooseLvx224H(system->m_OutUnit);
        DrawCassetteSystem(project, *system, 4);
        for (CRowData* row : std::as_const(system->m_RowList)) {
            CRoom* room = AddRoomWithLoads(*floor, QStringLiteral("Guest room %1").arg(project.m_RowList.indexOf(row) + 1),
                                           QStringLiteral("2500"), QStringLiteral("3000"));
            row->m_pRoom = row->m_Unit.m_pRoom = room;
        }
        // labelled, as the calculation names its pictures by the label
        RenumberSystems();
        CPipingCalculator calculator(system);
        QVERIFY2(calculator.CalculateSystem(1) == 1, qPrintable(sink.messages.join('\n')));
    }
    QImage drawing(1400, 1000, QImage::Format_RGB32);
    drawing.fill(Qt::gray);
    QVERIFY(QDir().mkpath(GetWritableFolder() + QStringLiteral("/result/image")));
    for (const CUnitSystem* system : std::as_const(project.m_arSystem))
        for (const QString& picture : {PipingPictureOf(*system), WiringPictureOf(*system)})
            QVERIFY(drawing.save(GetWritableFolder() + QStringLiteral("/result/") + picture, "BMP"));
}

// The headings of the written page as shown: its title, the sections' numbered titles and the
// tables' captions, without word joiners.
QStringList HeadingsOf(const QString& page)
{
    QFile file(page);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression heading(QStringLiteral("<p [^>]*><b><font [^>]*color=\"#808080\">(.*?)</font></b></p>"));
    QStringList headings;
    for (const QRegularExpressionMatch& match : heading.globalMatch(QString::fromUtf8(file.readAll())))
        headings << QTextDocumentFragment::fromHtml(match.captured(1)).toPlainText().remove(QChar(0x2060)).simplified();
    return headings;
}

// The lowest line of text on a page: its words from left to right, word joiners left out, and its
// bottom in points from the page's top.
struct PrintedLine {
    QString text;
    qreal bottom = 0;
};

PrintedLine LowestLine(QList<PlacedWord> words)
{
    PrintedLine line;
    for (const PlacedWord& word : words)
        line.bottom = qMax(line.bottom, word.box.bottom());
    words.removeIf([&line](const PlacedWord& word) { return word.box.bottom() < line.bottom - 1; });
    std::sort(words.begin(), words.end(), [](const PlacedWord& a, const PlacedWord& b) { return a.box.left() < b.box.left(); });
    QStringList texts;
    for (const PlacedWord& word : words)
        texts << word.text;
    line.text = texts.join(QLatin1Char(' ')).remove(QChar(0x2060)).simplified();
    return line;
}

// Whether the page drawn at the resolution shows anything between the heights (points from the
// page's top): a drawing, which pdftotext does not read.
bool InkBetween(const QImage& page, int dotsPerInch, qreal top, qreal bottom)
{
    const QImage grey = page.convertToFormat(QImage::Format_Grayscale8);
    for (int y = int(top * dotsPerInch / 72) + 1; y < qMin(grey.height(), int(bottom * dotsPerInch / 72)); ++y)
        for (int x = 0; x < grey.width(); ++x)
            if (grey.constScanLine(y)[x] < 160)
                return true;
    return false;
}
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
    void figuresWholeOnThePage_data() { AddLanguages(); }
    void figuresWholeOnThePage();
    void figuresWholeInPrint_data() { AddLanguages(); }
    void figuresWholeInPrint();
    void titlesBrokenOnlyBetweenWords_data();
    void titlesBrokenOnlyBetweenWords();
    void printedPagesEndBetweenWholeParts_data();
    void printedPagesEndBetweenWholeParts();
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

// At 1024 x 768 the widest table is wider than the page in most languages: its figures, rooms and
// types keep their line and the page scrolls sideways to them.
void ResultPageTest::figuresWholeOnThePage()
{
    QFETCH(QString, language);
    QFETCH(QString, room);
    QFETCH(QString, type);
    ResultPageFixture f(language);
    ScriptedMessageSink sink;
    AddWideSystem(f.Project(), room);
    CStepPageOf<CResultDlg> page(nullptr);
    page.resize(kPageAt1024);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    page.SetPageVisible(true);
    CReportBrowser& browser = *page.Inner().m_pBrowser;
    const LaidOutFigures figures = FiguresOf(*browser.document());
    QVERIFY2(figures.cells > 100, qPrintable(QString::number(figures.cells)));
    QVERIFY2(figures.broken.isEmpty(), qPrintable(figures.broken.join(QLatin1Char(' '))));
    const QStringList broken = Broken(*browser.document(), {room, type});
    QVERIFY2(broken.isEmpty(), qPrintable(broken.join(QStringLiteral(", "))));
    const LaidOutFigures signs = UnitSignsOf(*browser.document(), kUnitSigns);
    QVERIFY(signs.cells >= 5);
    QVERIFY2(signs.broken.isEmpty(), qPrintable(signs.broken.join(QStringLiteral(", "))));
    // all of it in reach
    QVERIFY(browser.document()->size().width()
            <= browser.viewport()->width() + browser.horizontalScrollBar()->maximum());
    QVERIFY2(sink.messages.isEmpty(), qPrintable(sink.messages.join('\n')));
}

// Printed on A4 from the page, the report's widest table fits the page at full size, in landscape
// where need be, every figure, room and type on its line.
void ResultPageTest::figuresWholeInPrint()
{
    QFETCH(QString, language);
    QFETCH(QString, room);
    QFETCH(QString, type);
    ResultPageFixture f(language);
    ScriptedMessageSink sink;
    AddWideSystem(f.Project(), room);
    CStepPageOf<CResultDlg> page(nullptr);
    page.resize(kPageAt1024);
    page.SetPageVisible(true);
    const QTextDocument& report = *page.Inner().m_pBrowser->document();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    ChooseReportOrientation(report, printer);
    const ReportPrintLayout print = LayOutForPrinter(report, printer);
    const LaidOutFigures figures = FiguresOf(*print.document);
    QVERIFY2(figures.cells > 100, qPrintable(QString::number(figures.cells)));
    QVERIFY2(figures.broken.isEmpty(), qPrintable(figures.broken.join(QLatin1Char(' '))));
    const QStringList broken = Broken(*print.document, {room, type});
    QVERIFY2(broken.isEmpty(), qPrintable(broken.join(QStringLiteral(", "))));
    const LaidOutFigures signs = UnitSignsOf(*print.document, kUnitSigns);
    QVERIFY(signs.cells >= 5);
    QVERIFY2(signs.broken.isEmpty(), qPrintable(signs.broken.join(QStringLiteral(", "))));
    QCOMPARE(print.scale, 1.0);
    // (a table of the page's width may end a pixel a column beyond it, its 14 columns rounded)
    QVERIFY(print.document->size().width() <= print.document->pageSize().width() + 14);
    QVERIFY(print.document->pageSize().width() * print.scale <= printer.width());
}

void ResultPageTest::titlesBrokenOnlyBetweenWords_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("unit");  // the project's load unit
    for (const char* language : {"Chinese", "Korean"})
        for (const auto& [unit, name] : {std::pair{0, "kW"}, std::pair{2, "Btu/h"}, std::pair{3, "kcal/h"}})
            QTest::addRow("%s, %s", language, name) << QString::fromLatin1(language) << unit;
}

// The widest table's columns pressed to their narrowest at 1024 x 768 and on paper: a title breaks
// at its blanks, never between the characters of a Chinese or Korean word ("静压 Pa" is never
// "静 / 压 / Pa"), and the table is wider and scrolled to instead; printed, it keeps its full size.
void ResultPageTest::titlesBrokenOnlyBetweenWords()
{
    QFETCH(QString, language);
    QFETCH(int, unit);
    ResultPageFixture f(language);
    ScriptedMessageSink sink;
    AddWideSystem(f.Project(), QStringLiteral("A"));
    f.Project().m_nUnitIndex = unit;
    CStepPageOf<CResultDlg> page(nullptr);
    page.resize(kPageAt1024);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    page.SetPageVisible(true);
    const QStringList titles = TitlesOf(f.Project());
    QVERIFY2(titles.size() >= 20, qPrintable(titles.join(QStringLiteral(", "))));
    const QTextDocument& report = *page.Inner().m_pBrowser->document();
    QStringList broken = BrokenInsideWords(report, titles);
    QVERIFY2(broken.isEmpty(), qPrintable(broken.join(QStringLiteral(", "))));

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    ChooseReportOrientation(report, printer);
    const ReportPrintLayout print = LayOutForPrinter(report, printer);
    broken = BrokenInsideWords(*print.document, titles);
    QVERIFY2(broken.isEmpty(), qPrintable(broken.join(QStringLiteral(", "))));
    QCOMPARE(print.scale, 1.0);
    QVERIFY2(sink.messages.isEmpty(), qPrintable(sink.messages.join('\n')));
}

void ResultPageTest::printedPagesEndBetweenWholeParts_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("british");
    for (const char* language : {"English", "Polish"}) {
        QTest::addRow("%s, Btu/h and ft", language) << QString::fromLatin1(language) << true;
        QTest::addRow("%s, kW and m", language) << QString::fromLatin1(language) << false;
    }
}

// The hotel's report printed on A4 as the Print button's preview prints it: every heading is
// printed, no page but the last ends with one, which goes to the page of the section, table or
// drawing it heads, and no text stands beyond a page's text (2 cm within the printer's margins), as
// the rest of a table row cut by the page's edge would; the page's number stands alone below it.
void ResultPageTest::printedPagesEndBetweenWholeParts()
{
    QFETCH(QString, language);
    QFETCH(bool, british);
    ResultPageFixture f(language);
    ScriptedMessageSink sink;
    // the outdoor unit's limits, which the calculation checks
    QVERIFY(GetHexlonCore()->LoadProductIndex());
    AddHotel(f.Project(), british, sink);
    if (QTest::currentTestFailed())
        return;
    CStepPageOf<CResultDlg> page(nullptr);
    page.resize(kPageAt1024);
    page.SetPageVisible(true);
    const QStringList headings = HeadingsOf(GetResultReportPath());
    QVERIFY2(headings.contains(QStringLiteral("3.4 ") + Translate(QStringLiteral("Drawing"))), qPrintable(headings.join(" | ")));
    QVERIFY2(headings.contains(Translate(QStringLiteral("Distributor"))), qPrintable(headings.join(" | ")));

    QTemporaryDir folder;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath(QStringLiteral("hotel.pdf")));
    printer.setPageSize(QPageSize(QPageSize::A4));
    const QTextDocument& report = *page.Inner().m_pBrowser->document();
    ChooseReportOrientation(report, printer);
    PrintReport(report, printer);
    const QList<QList<PlacedWord>> pages = PdfWords(printer.outputFileName());
    QVERIFY2(pages.size() >= 8, qPrintable(QString::number(pages.size())));

    // every heading printed
    QStringList printed;
    for (const QList<PlacedWord>& words : pages)
        for (const PlacedWord& word : words)
            printed << word.text;
    const QString printedText = printed.join(QLatin1Char(' ')).remove(QChar(0x2060));
    for (const QString& heading : headings)
        QVERIFY2(printedText.contains(heading), qPrintable(heading));

    const qreal margin = 2 / 2.54 * 72;
    const QRectF text = printer.pageLayout().paintRectPoints().toRectF().adjusted(margin, margin, -margin, -margin);
    for (qsizetype index = 0; index < pages.size(); ++index) {
        QList<PlacedWord> words = pages[index];
        const QString number = QString::number(index + 1);
        const auto pageNumber = std::find_if(words.cbegin(), words.cend(), [&](const PlacedWord& word) {
            return word.text == number && word.box.top() > text.bottom();
        });
        QVERIFY2(pageNumber != words.cend(), qPrintable(QStringLiteral("no number below page %1").arg(number)));
        words.erase(pageNumber);
        for (const PlacedWord& word : std::as_const(words))
            QVERIFY2(text.adjusted(-1.5, -1.5, 1.5, 1.5).contains(word.box),
                     qPrintable(QStringLiteral("page %1: \"%2\" at %3, %4 - %5, %6").arg(number, word.text)
                                    .arg(word.box.left()).arg(word.box.top()).arg(word.box.right()).arg(word.box.bottom())));
        // a heading at the foot of a page has its drawing below it
        const PrintedLine lowest = LowestLine(words);
        if (index + 1 < pages.size() && headings.contains(lowest.text))
            QVERIFY2(InkBetween(PdfPageImage(printer.outputFileName(), int(index + 1), 36), 36, lowest.bottom, text.bottom()),
                     qPrintable(QStringLiteral("page %1 ends with \"%2\"").arg(number, lowest.text)));
    }
    QVERIFY2(sink.messages.isEmpty(), qPrintable(sink.messages.join('\n')));
}

QTEST_MAIN(ResultPageTest)
#include "tst_ResultPage.moc"
