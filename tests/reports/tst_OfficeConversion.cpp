// The Word report, the quotation and the capacity tables converted by LibreOffice without a
// window: to PDF, whose pages are counted and read back as text (pdftotext), where no figure or
// word of letters of a table nor a short text of a specifications table may stand broken across
// two lines, nor a word of the quotation in any language, whose words' boxes (pdftotext -bbox)
// must not overlap, and whose pages never end with a section's heading, and the drawing's page as
// pixels (pdftoppm), and the workbook to CSV with the total the program computed. Skipped (exit
// code 77) where LibreOffice is not installed.
#include "PdfContents.h"
#include "core/LongQuotation.h"
#include "core/QuotationSheet.h"
#include "piping/core/PipingFixture.h"

#include "controls/core/ControlCatalogue.h"
#include "foundation/AppFolder.h"
#include "foundation/Language.h"
#include "foundation/OfficeFiles.h"
#include "model/project/DisplayUnits.h"
#include "model/project/Floor.h"
#include "model/project/Room.h"
#include "model/systems/UnitSystem.h"
#include "piping/core/PipingCalculator.h"
#include "platform/TextWidth.h"
#include "platform/WordDocument.h"
#include "reports/SvgPicture.h"
#include "reports/core/Quotation.h"
#include "reports/core/QuotationWorkbook.h"
#include "reports/core/WordReport.h"
#include "selection/core/CapacityTable.h"
#include "selection/core/CapacityTableDocument.h"
#include "support/FixtureProjects.h"
#include "support/OfficeConversion.h"
#include "support/window/CatalogueHome.h"

#include <QApplication>
#include <QImage>
#include <QMap>
#include <QRectF>
#include <QRegularExpression>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QChar kWordJoiner(0x2060);
const QStringList kLanguages = {"English", "Italian", "Russian", "Spanish", "German", "French",
                                "Korean", "Turkish", "Polish", "Chinese", "Portuguese"};
} // namespace

class OfficeConversionTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_folder;

    // The quotations by language, as paths without their suffix (".xlsx", ".pdf"), converted once.
    QMap<QString, QString> m_quotations;
    // sectionHeadingsKeepTheirFirstLine's quotations by their first system's lines, as paths
    // without their suffix, converted once.
    QMap<int, QString> m_longQuotations;

    // Converts the files into the format ("pdf", "csv") in the test's folder, in one run of
    // LibreOffice, which takes seconds to start and far less to convert one more file.
    bool Convert(const QStringList& files, const QString& format)
    {
        return ConvertInOffice(files, format, m_folder.path(), 300);
    }

    bool Convert(const QString& file, const QString& format) { return Convert(QStringList{file}, format); }

    // The text of each page of the PDF, from poppler's pdftotext.
    QStringList PdfPages(const QString& pdf)
    {
        QProcess text;
        text.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        if (!text.waitForFinished(120000) || text.exitCode() != 0)
            return {};
        QStringList pages = QString::fromUtf8(text.readAllStandardOutput()).split(QLatin1Char('\f'));
        if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
            pages.removeLast();
        return pages;
    }

    // The pairs of words drawn over each other. The boxes of a paragraph's lines share a little,
    // where the font's ascent meets the descent of the line above; words over each other share
    // more than a quarter of their height.
    static QStringList OverlappingWords(const QList<PlacedWord>& words)
    {
        QStringList overlapping;
        for (qsizetype i = 0; i < words.size(); ++i)
            for (qsizetype j = i + 1; j < words.size(); ++j) {
                const QRectF shared = words[i].box.intersected(words[j].box);
                if (shared.width() > 1 && shared.height() > qMin(words[i].box.height(), words[j].box.height()) / 4)
                    overlapping << words[i].text + QStringLiteral(" / ") + words[j].text;
            }
        return overlapping;
    }

    // The words of the document's tables that `kept` takes (given each word as written and without
    // its word joiners), without their word joiners, as often as they stand there.
    template <typename Kept>
    static QStringList TableWords(const QString& docx, Kept kept)
    {
        CWordDocument document;
        if (!document.Open(docx))
            return {};
        static const QRegularExpression blanks(QStringLiteral("\\s+"));
        QStringList words;
        for (int index = 1; index <= document.TableCount(); ++index) {
            const CWordTable table = document.Table(index);
            for (int row = 1; row <= table.RowCount(); ++row)
                for (int column = 1; column <= table.ColumnCount(); ++column)
                    for (const QString& word : table.CellText(row, column).split(blanks, Qt::SkipEmptyParts)) {
                        const QString plain = QString(word).remove(kWordJoiner);
                        if (kept(word, plain))
                            words << plain;
                    }
        }
        return words;
    }

    // The words of the document's tables that hold a digit (figures, models, dimensions) or are
    // written unbreakable (unit signs), in ASCII.
    static QStringList TableFigures(const QString& docx)
    {
        static const QRegularExpression figure(QStringLiteral("^[!-~]*[0-9][!-~]*$"));
        static const QRegularExpression ascii(QStringLiteral("^[!-~]+$"));
        return TableWords(docx, [](const QString& word, const QString& plain) {
            return plain.size() >= 2 && (figure.match(plain).hasMatch() || (plain != word && ascii.match(plain).hasMatch()));
        });
    }

    // The words of letters of the document's tables: those without a digit.
    static QStringList TableWordsOfLetters(const QString& docx)
    {
        return TableWords(docx, [](const QString&, const QString& plain) {
            return std::any_of(plain.cbegin(), plain.cend(), [](QChar c) { return c.isLetter(); })
                && std::none_of(plain.cbegin(), plain.cend(), [](QChar c) { return c.isDigit(); });
        });
    }

    // The document's specifications tables, without their word joiners: their data cells' texts
    // and the words of their column titles.
    struct SpecificationTables {
        QStringList texts;
        QStringList titleWords;
    };
    static SpecificationTables ReadSpecificationTables(const QString& docx)
    {
        CWordDocument document;
        if (!document.Open(docx))
            return {};
        static const QRegularExpression blanks(QStringLiteral("\\s+"));
        SpecificationTables tables;
        for (int index = 1; index <= document.TableCount(); ++index) {
            const CWordTable table = document.Table(index);
            if (table.CellText(1, 1).remove(kWordJoiner) != Translate(QStringLiteral("Room")))
                continue;
            for (int column = 1; column <= table.ColumnCount(); ++column)
                tables.titleWords << table.CellText(1, column).remove(kWordJoiner).split(blanks, Qt::SkipEmptyParts);
            for (int row = 2; row <= table.RowCount(); ++row)
                for (int column = 1; column <= table.ColumnCount(); ++column)
                    if (const QString text = table.CellText(row, column).remove(kWordJoiner); !text.isEmpty())
                        tables.texts << text;
        }
        return tables;
    }

    // The text of the pages from each system's specifications heading to its next heading.
    static QString SpecificationPages(const QStringList& pages)
    {
        const QString specifications = QStringLiteral(".2 ") + Translate(QStringLiteral("Specifications"));
        const QString pipes = QStringLiteral(".3 ") + Translate(QStringLiteral("Pipe And Refrigerant Distributors"));
        QStringList kept;
        bool within = false;
        for (const QString& page : pages) {
            if (page.contains(specifications))
                within = true;
            else if (page.contains(pipes))
                within = false;
            if (within)
                kept << page;
        }
        return kept.join(QLatin1Char('\n'));
    }

    // Three VX systems of 12, 11 and 10 cassettes, drawn and calculated.
    static void AddCalculatedSystems(CProject& project)
    {
        for (int i = 0; i < 3; ++i) {
            CUnitSystem* system = AddVxSystem(project, QStringLiteral("S%1").arg(i + 1));
            FitVxOutdoorUnit(system->m_OutUnit, QStringLiteral("LVX-335H"), QStringLiteral("33.5"));
            system->m_szSystemLabel = QStringLiteral("System%1").arg(i);
            DrawCassetteSystem(project, *system, 12 - i);
            CPipingCalculator calculator(system);
            QCOMPARE(calculator.CalculateSystem(1), 1);
        }
    }

    // Three calculated systems whose every other unit stands in one of the rooms, which the
    // specifications name; the rest are described as indoor units.
    static void AddSystemsInRooms(CProject& project, const QStringList& rooms)
    {
        project.m_szProjectName = QStringLiteral("Rooms");
        project.m_nSelection = 0;  // units chosen by load: the specifications describe a unit by its room
        AddCalculatedSystems(project);
        if (QTest::currentTestFailed())
            return;
        auto* floor = new CFloor;
        project.m_arFloor.append(floor);
        QList<CRoom*> named;
        for (const QString& name : rooms) {
            named << floor->AddRoom();
            named.last()->m_szRoomName = name;
        }
        for (qsizetype i = 0; i < project.m_RowList.size(); i += 2)
            project.m_RowList[i]->m_Unit.m_pRoom = named[(i / 2) % named.size()];
    }

    // The project's Word report from the language's template, as "<stem>.docx" in the test's folder.
    bool WriteReport(CProject& project, const QString& language, const QString& stem)
    {
        const QString templateName = QStringLiteral("/templates/Calculate And Selection Result_%1.dotx").arg(language);
        if (!QDir().mkpath(GetAppFolder() + QStringLiteral("/templates"))
            || !QFile::copy(QStringLiteral(LUMRA_BIN_DIR) + templateName, GetAppFolder() + templateName))
            return false;
        QString error;
        if (!WriteWordReport(project, FindWordTemplate(QStringLiteral("Calculate And Selection Result")),
                             m_folder.filePath(stem + QStringLiteral(".docx")), {}, {}, &error)) {
            qWarning() << error;
            return false;
        }
        return true;
    }

    // The pattern of the text standing on one line of the pages' text: a blank within it ("해당 없음")
    // may widen, and pdftotext sets one between an Asian character and a Latin one ("사무실 A"),
    // but no line ends within it.
    static QString OnOneLine(const QString& text)
    {
        QString pattern;
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i] == QLatin1Char(' ')) {
                pattern += QStringLiteral(" +");
                continue;
            }
            if (i > 0 && text[i - 1] != QLatin1Char(' ') && (BreaksAnywhere(text[i - 1]) || BreaksAnywhere(text[i])))
                pattern += QStringLiteral(" *");
            pattern += QRegularExpression::escape(text.mid(i, 1));
        }
        return pattern;
    }

    // The figures (or texts) that the pages' text holds whole less often than the tables do: a
    // figure broken across two lines ("10650" over "0") leaves only its halves, a word its pieces
    // ("Помещени" over "е"), neither of which counts inside a longer figure or word.
    static QStringList BrokenFigures(const QStringList& figures, const QString& text)
    {
        QMap<QString, int> wanted;
        for (const QString& figure : figures)
            ++wanted[figure];
        QStringList broken;
        for (auto it = wanted.cbegin(); it != wanted.cend(); ++it) {
            const QRegularExpression whole(QStringLiteral("(?<![\\p{Latin}\\p{Cyrillic}\\p{N}.])") + OnOneLine(it.key())
                                           + QStringLiteral("(?![\\p{Latin}\\p{Cyrillic}\\p{N}])"));
            int found = 0;
            for (auto match = whole.globalMatch(text); match.hasNext(); match.next())
                ++found;
            if (found < it.value())
                broken << QStringLiteral("%1 (%2 of %3)").arg(it.key()).arg(found).arg(it.value());
        }
        return broken;
    }

    // A VX system on an LVX-224H: a two-way joint below the outdoor unit, two cassettes (through
    // a second joint) on its right and a four-way distributor of four on its left, calculated,
    // so that its pipes have sizes and its joints models.
    static void AddSystemWithDistributor(CProject& project)
    {
        CUnitSystem* system = AddVxSystem(project, QStringLiteral("1F"));
        ChooseLvx224H(system->m_OutUnit);
        QList<CRowData*> rows;
        for (int i = 0; i < 6; ++i) {
            auto* row = new CRowData;
            ChooseCassette(*row, QStringLiteral("LV4C-028"), QStringLiteral("2.8"), QStringLiteral("3.2"));
            JoinSystem(*system, *row);
            project.m_RowList.append(row);
            rows << row;
        }
        auto* joint = AddLinkedNode<CMP2Map>(*system, DrawOutdoorUnit(*system), COutUnitMap::kNext);
        HangRows(*system, joint, CMP2Map::kRight, rows.mid(0, 2));
        auto* distributor = AddLinkedNode<CMP4Map>(*system, joint, CMP2Map::kLeft);
        for (int slot = 0; slot < 4; ++slot)
            HangRows(*system, distributor, slot, {rows[2 + slot]});
        CPipingCalculator calculator(system);
        QCOMPARE(calculator.CalculateSystem(1), 1);
    }

    // The quotation of that system in each language, the outdoor unit priced and the other lines
    // not in the price list, all converted by one run of LibreOffice.
    void ConvertQuotations()
    {
        QStringList workbooks;
        for (const QString& language : kLanguages) {
            CatalogueHome home(language);
            QVERIFY(GetHexlonCore()->LoadProductIndex());
            CProject project;
            project.m_nSelection = 1;
            AddSystemWithDistributor(project);
            if (QTest::currentTestFailed())
                return;
            project.m_PriceList.m_mapPrice.insert(QStringLiteral("LVX-224H"),
                                                  CPriceInfo{{}, QStringLiteral("LVX-224H"), QStringLiteral("9800"), QStringLiteral("0.85")});
            project.m_PriceList.m_bLoaded = true;
            const Quotation quotation = BuildQuotation(project, CControlCatalogue());
            QVERIFY(!quotation.lines.isEmpty() && quotation.lines.last().heading);
            const QString stem = m_folder.filePath(QStringLiteral("quotation-") + language);
            workbooks << stem + QStringLiteral(".xlsx");
            QString error;
            QVERIFY2(WriteQuotationWorkbook(quotation, workbooks.last(), &error), qPrintable(error));
            m_quotations.insert(language, stem);
        }
        QVERIFY(Convert(workbooks, QStringLiteral("pdf")));
    }

    // The first system's lines of the long quotations.
    static QList<int> LongQuotationLines()
    {
        QList<int> lines;
        for (int count = 8; count <= 30; ++count)
            lines << count;
        return lines;
    }

    // The long quotations in Polish, written and converted by one run of LibreOffice.
    void ConvertLongQuotations()
    {
        const CatalogueHome home(QStringLiteral("Polish"));
        QStringList workbooks;
        for (const int lines : LongQuotationLines()) {
            const QString stem = m_folder.filePath(QStringLiteral("long-%1").arg(lines));
            workbooks << stem + QStringLiteral(".xlsx");
            QString error;
            QVERIFY2(WriteQuotationWorkbook(LongQuotation(lines), workbooks.last(), &error), qPrintable(error));
            m_longQuotations.insert(lines, stem);
        }
        QVERIFY(Convert(workbooks, QStringLiteral("pdf")));
    }

    // LibreOffice without its spreadsheet (Calc) reads no workbook.
    static bool CalcInstalled()
    {
        const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
        return QFileInfo(QFileInfo(soffice).canonicalFilePath()).dir().exists(QStringLiteral("libsclo.so"));
    }

    static bool Landscape(const QByteArray& pdf)
    {
        const QRegularExpressionMatch box = QRegularExpression(QStringLiteral("/MediaBox\\s*\\[\\s*0\\s+0\\s+([0-9.]+)\\s+([0-9.]+)"))
                                                .match(QString::fromLatin1(pdf));
        return box.hasMatch() && box.captured(1).toDouble() > box.captured(2).toDouble();
    }

    // reportWordsStayWhole's reports (.docx) as written, their PDFs beside them
    QStringList m_reportsInRooms;

    static QString ReportInRoomsStem(const QString& language, bool british)
    {
        return QStringLiteral("rooms-%1-%2").arg(language, british ? QStringLiteral("british") : QStringLiteral("metric"));
    }

    // Rooms named in English and in the current language.
    static QStringList RoomsInTheLanguage()
    {
        QStringList rooms{QStringLiteral("Lobby"), QStringLiteral("Restaurant")};
        for (const char* place : {"Office", "Meeting room", "Hotel lobby", "Bank hall", "Department store"})
            rooms << Translate(QString::fromLatin1(place));
        return rooms;
    }

    // The language's report of three systems in its rooms, in British units (Btu/h and ft) or in
    // kW and m.
    bool WriteReportInRooms(const QString& language, bool british)
    {
        CatalogueHome home(language);
        if (!GetHexlonCore()->LoadProductIndex())
            return false;
        CProject project;
        project.m_nUnit = british ? 1 : 0;
        project.m_nUnitIndex = british ? 2 : 0;
        AddSystemsInRooms(project, RoomsInTheLanguage());
        const QString stem = ReportInRoomsStem(language, british);
        if (QTest::currentTestFailed() || !WriteReport(project, language, stem))
            return false;
        m_reportsInRooms << m_folder.filePath(stem + QStringLiteral(".docx"));
        return true;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()
                     && !QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty(),
                 "poppler-utils (pdftotext, pdftoppm) are needed beside LibreOffice");
    }

    // The report of a system whose drawing is as tall as eight units make it: the drawing's page
    // holds its heading and the whole drawing (a black block whose inked area is measured), and
    // the unit table's models stay whole.
    void reportConvertsToPdf()
    {
        PipingFixture f;
        f.BuildTwoUnitTree();
        CPipingCalculator calculator(f.system);
        QCOMPARE(calculator.CalculateSystem(1), 1);
        f.project.m_szProjectName = QStringLiteral("Tower <A> & B Блок 大楼");
        const QString drawing = GetSystemPicturePath(*f.system);
        QVERIFY(QDir().mkpath(QFileInfo(drawing).absolutePath()));
        {
            QFile file(drawing);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("<svg xmlns='http://www.w3.org/2000/svg' width='888' height='692' viewBox='0 0 888 692'>"
                       "<rect x='0' y='0' width='888' height='692' fill='black'/></svg>");
        }

        QVERIFY(QDir().mkpath(GetAppFolder() + QStringLiteral("/templates")));
        QVERIFY(QFile::copy(QStringLiteral(LUMRA_BIN_DIR "/templates/Calculate And Selection Result.dotx"),
                            GetAppFolder() + QStringLiteral("/templates/Calculate And Selection Result.dotx")));
        const QString report = m_folder.filePath(QStringLiteral("report.docx"));
        QString error;
        QVERIFY2(WriteWordReport(f.project, FindWordTemplate(QStringLiteral("Calculate And Selection Result")), report,
                                 RenderSvgToPng, {}, &error),
                 qPrintable(error));
        QVERIFY(Convert(report, QStringLiteral("pdf")));
        const QString pdfPath = m_folder.filePath(QStringLiteral("report.pdf"));
        QFile pdf(pdfPath);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.read(5) == "%PDF-");
        const QStringList pages = PdfPages(pdfPath);
        // title page, project, materials, specifications, pipes, drawing, controller
        QVERIFY2(pages.size() >= 6 && pages.size() <= 8, qPrintable(QString::number(pages.size())));
        int drawingPage = 0;
        for (int page = 0; page < pages.size(); ++page)
            if (pages[page].contains(QStringLiteral("3.4 Drawing")))
                drawingPage = page + 1;
        QVERIFY(drawingPage > 0);
        QVERIFY(pages[drawingPage].contains(QStringLiteral("3.5 Optional controller")));
        const QString units = pages.join(QLatin1Char('\n'));
        QVERIFY(units.contains(f.system->m_OutUnit.m_szModel));
        // the drawing's ink: all of the picture the document sizes, on its heading's page
        const QImage page = PdfPageImage(pdfPath, drawingPage, 36);
        QVERIFY(!page.isNull());
        qint64 dark = 0;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                dark += qGray(page.pixel(x, y)) < 64 ? 1 : 0;
        // landscape A4 less 2 cm margins and an inch for the heading: 8198 twips high at most
        const double pictureHeight = 8198.0 / 1440 * 36;
        const double expected = pictureHeight * pictureHeight * 888 / 692;
        QVERIFY2(dark > expected * 0.9, qPrintable(QStringLiteral("%1 of %2 dots").arg(dark).arg(expected)));
        QVERIFY2(page.width() > page.height(), "the drawing's page is landscape");
    }

    // Every figure, model, dimension and header unit sign of the report's tables stands whole on
    // a line of the converted pages: a British project of three systems whose outdoor rows hold
    // six-digit Btu/h figures, and metric ones in kW and in kcal/h ("kcal/" over "h" is broken).
    // In Chinese and Korean too, whose headers put the unit sign after Asian text ("需冷 kcal/h"):
    // Latin text laid out by Asian rules breaks between any two letters.
    void reportFiguresStayWhole_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("british");
        QTest::addColumn<int>("loadUnit");
        QTest::newRow("British, Btu/h") << QStringLiteral("English") << true << 2;
        QTest::newRow("metric, kW") << QStringLiteral("English") << false << 0;
        QTest::newRow("metric, kcal/h") << QStringLiteral("English") << false << 3;
        for (const char* language : {"Chinese", "Korean"}) {
            QTest::addRow("%s, kW", language) << QString::fromLatin1(language) << false << 0;
            QTest::addRow("%s, kcal/h", language) << QString::fromLatin1(language) << false << 3;
        }
        QTest::newRow("Chinese, British, Btu/h") << QStringLiteral("Chinese") << true << 2;
    }

    void reportFiguresStayWhole()
    {
        QFETCH(QString, language);
        QFETCH(bool, british);
        QFETCH(int, loadUnit);
        CatalogueHome home(language);
        QVERIFY(GetHexlonCore()->LoadProductIndex());
        CProject project;
        project.m_szProjectName = QStringLiteral("Figures");
        project.m_nSelection = 1;  // capacities of the units drawn: the outdoor rows' sums are figures
        project.m_nUnit = british ? 1 : 0;
        project.m_nUnitIndex = loadUnit;
        AddCalculatedSystems(project);
        if (QTest::currentTestFailed())
            return;
        const QString stem = QStringLiteral("%1-load%2").arg(language).arg(loadUnit);
        QVERIFY(WriteReport(project, language, stem));
        const QString report = m_folder.filePath(stem + QStringLiteral(".docx"));
        const QStringList figures = TableFigures(report);
        if (british)
            QVERIFY2(figures.contains(QStringLiteral("114600")) || figures.contains(QStringLiteral("114700")),
                     qPrintable(figures.join(QLatin1Char(' '))));
        QVERIFY(figures.contains(GetLoadUnitSuffix(loadUnit).trimmed()));
        QVERIFY(Convert(report, QStringLiteral("pdf")));
        const QString text =
            PdfPages(m_folder.filePath(stem + QStringLiteral(".pdf"))).join(QLatin1Char('\n')).remove(kWordJoiner);
        QVERIFY(!text.isEmpty());
        const QStringList broken = BrokenFigures(figures, text);
        QVERIFY2(broken.isEmpty(), qPrintable(QStringLiteral("broken across lines: ") + broken.join(QStringLiteral(", "))));
    }

    // The specifications tables of a Chinese and a Korean report, of units in rooms named in the
    // language and of units without a room: every room's description, the words "Indoor Unit",
    // "Outdoor Unit" and "N/A" of the language, every model and figure, and every word of a column
    // title stand whole on one line of the pages, though Chinese and Korean text may break after any
    // character ("办公" over "室A", "静" over "压").
    void reportShortTextsStayOnOneLine_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("british");
        QTest::addColumn<int>("loadUnit");
        QTest::addColumn<QStringList>("rooms");
        const QStringList chinese = {"办公室A", "办公室B", "会议室", "总经理办公室", "前台"};
        const QStringList korean = {"사무실A", "사무실B", "회의실", "대표이사실", "안내실"};
        QTest::newRow("Chinese, kcal/h") << QStringLiteral("Chinese") << false << 3 << chinese;
        QTest::newRow("Chinese, British, Btu/h") << QStringLiteral("Chinese") << true << 2 << chinese;
        QTest::newRow("Korean, kcal/h") << QStringLiteral("Korean") << false << 3 << korean;
        QTest::newRow("Korean, British, Btu/h") << QStringLiteral("Korean") << true << 2 << korean;
    }

    void reportShortTextsStayOnOneLine()
    {
        QFETCH(QString, language);
        QFETCH(bool, british);
        QFETCH(int, loadUnit);
        QFETCH(QStringList, rooms);
        CatalogueHome home(language);
        QVERIFY(GetHexlonCore()->LoadProductIndex());
        CProject project;
        project.m_nUnit = british ? 1 : 0;
        project.m_nUnitIndex = loadUnit;
        AddSystemsInRooms(project, rooms);
        if (QTest::currentTestFailed())
            return;
        const QString stem = QStringLiteral("rooms-%1-load%2").arg(language).arg(loadUnit);
        QVERIFY(WriteReport(project, language, stem));
        const SpecificationTables tables = ReadSpecificationTables(m_folder.filePath(stem + QStringLiteral(".docx")));
        const QStringList& texts = tables.texts;
        for (const QString& expected : rooms + QStringList{Translate(QStringLiteral("Indoor Unit")),
                                                           Translate(QStringLiteral("Outdoor Unit")),
                                                           Translate(QStringLiteral("N/A"))})
            QVERIFY2(texts.contains(expected), qPrintable(expected));
        QVERIFY(Convert(m_folder.filePath(stem + QStringLiteral(".docx")), QStringLiteral("pdf")));
        const QString pages =
            SpecificationPages(PdfPages(m_folder.filePath(stem + QStringLiteral(".pdf")))).remove(kWordJoiner);
        QVERIFY(!pages.isEmpty());
        const QStringList& titleWords = tables.titleWords;
        QVERIFY(titleWords.contains(Translate(QStringLiteral("Static Pressure Pa")).section(QLatin1Char(' '), 0, 0)));
        const QStringList broken = BrokenFigures(texts + titleWords, pages);
        QVERIFY2(broken.isEmpty(), qPrintable(QStringLiteral("broken across lines: ") + broken.join(QStringLiteral(", "))));
    }

    // Every word of letters of every table of the report, in each of the program's languages, in
    // British units (Btu/h, ft and inch dimensions such as "33-5/64*11-11/32*33-5/64", which crowd
    // the specifications) and in metric units: units in rooms named in the language and in
    // English, and units without a room. Each word stands whole on a line of the pages: a line
    // breaks between words, never inside one ("Restaura" over "nt", "Помещени" over "е").
    void reportWordsStayWhole_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("british");
        for (const QString& language : kLanguages) {
            QTest::addRow("%s, Btu/h and ft", qPrintable(language)) << language << true;
            QTest::addRow("%s, kW and m", qPrintable(language)) << language << false;
        }
    }

    void reportWordsStayWhole()
    {
        QFETCH(QString, language);
        QFETCH(bool, british);
        // every row's report, written and converted at the first row
        if (m_reportsInRooms.isEmpty()) {
            for (const QString& name : kLanguages)
                for (const bool inBritishUnits : {true, false})
                    QVERIFY2(WriteReportInRooms(name, inBritishUnits), qPrintable(name));
            QVERIFY(Convert(m_reportsInRooms, QStringLiteral("pdf")));
        }
        CatalogueHome home(language);
        const QString stem = m_folder.filePath(ReportInRoomsStem(language, british));
        const QStringList words = TableWordsOfLetters(stem + QStringLiteral(".docx"));
        for (const QString& expected : RoomsInTheLanguage() + QStringList{Translate(QStringLiteral("Room")),
                                                                           Translate(QStringLiteral("Indoor Unit"))})
            for (const QString& word : expected.split(QLatin1Char(' ')))
                QVERIFY2(words.contains(word), qPrintable(word));
        const QString pages = PdfPages(stem + QStringLiteral(".pdf")).join(QLatin1Char('\n')).remove(kWordJoiner);
        QVERIFY(!pages.isEmpty());
        const QStringList broken = BrokenFigures(words, pages);
        QVERIFY2(broken.isEmpty(), qPrintable(QStringLiteral("broken across lines: ") + broken.join(QStringLiteral(", "))));
    }

    // The quotation prints on one landscape page: every column head and the total on it.
    void quotationPrintsOnePageWide()
    {
        if (!CalcInstalled())
            QSKIP("LibreOffice Calc is not installed");
        PipingFixture f;
        f.BuildTwoUnitTree();
        CPipingCalculator calculator(f.system);
        QCOMPARE(calculator.CalculateSystem(1), 1);
        f.project.m_PriceList.m_mapPrice.insert(QStringLiteral("IU-28"), CPriceInfo{{}, QStringLiteral("IU-28"), QStringLiteral("820"), QStringLiteral("0.5")});
        f.project.m_PriceList.m_bLoaded = true;
        CControlCatalogue controllers;
        const QString quotation = m_folder.filePath(QStringLiteral("printed.xlsx"));
        QString error;
        QVERIFY2(WriteQuotationWorkbook(BuildQuotation(f.project, controllers), quotation, &error), qPrintable(error));
        QVERIFY(Convert(quotation, QStringLiteral("pdf")));
        const QString pdfPath = m_folder.filePath(QStringLiteral("printed.pdf"));
        QFile pdf(pdfPath);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(Landscape(pdf.readAll()));
        const QStringList pages = PdfPages(pdfPath);
        QCOMPARE(pages.size(), 1);
        for (const char* text : {"Quotation", "No.", "Type", "Model", "Qty", "Coefficient", "Amount (US Dollar)",
                                 "Total Amount (US Dollar)", "820.00", "410.00", "not in the price list"})
            QVERIFY2(pages[0].contains(QLatin1String(text)), text);
    }

    // A Polish quotation of two systems and the controllers running over pages, its first system
    // of 8 to 30 lines, so that each heading comes in turn where the first page ends: no page but
    // the last ends with a heading (a system's name, "Sterownik"), which goes to the page of its
    // first line; every page is one page wide, the column heads on it.
    void sectionHeadingsKeepTheirFirstLine_data()
    {
        QTest::addColumn<int>("firstLines");
        for (const int lines : LongQuotationLines())
            QTest::addRow("%d lines before GROUP2", lines) << lines;
    }

    void sectionHeadingsKeepTheirFirstLine()
    {
        QFETCH(int, firstLines);
        if (!CalcInstalled())
            QSKIP("LibreOffice Calc is not installed");
        if (m_longQuotations.isEmpty())
            ConvertLongQuotations();
        if (QTest::currentTestFailed())
            return;
        const QString pdfPath = m_longQuotations.value(firstLines) + QStringLiteral(".pdf");
        QFile pdf(pdfPath);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(Landscape(pdf.readAll()));
        const CatalogueHome home(QStringLiteral("Polish"));
        const QStringList headings{QStringLiteral("GROUP1"), QStringLiteral("GROUP2"), Translate(QStringLiteral("Controller"))};
        const QStringList pages = PdfPages(pdfPath);
        QVERIFY2(pages.size() >= 2, qPrintable(QString::number(pages.size())));
        QString text;
        for (qsizetype index = 0; index < pages.size(); ++index) {
            QStringList lines = pages[index].split(QLatin1Char('\n'));
            lines.removeIf([](const QString& line) { return line.trimmed().isEmpty(); });
            QVERIFY(!lines.isEmpty());
            QVERIFY2(lines.join(QLatin1Char('\n')).contains(Translate(QStringLiteral("Coefficient"))), qPrintable(pages[index]));
            if (index + 1 < pages.size())
                QVERIFY2(!headings.contains(lines.last().trimmed()),
                         qPrintable(QStringLiteral("page %1 ends with %2").arg(index + 1).arg(lines.last().trimmed())));
            text += pages[index];
        }
        for (const QString& heading : headings)
            QVERIFY2(text.contains(heading), qPrintable(heading));
        QVERIFY(text.contains(Translate(QStringLiteral("Total Amount (US Dollar)"))));
    }

    // The quotation of a system with a four-way distributor in every language: each word of every
    // text, the column titles' ("Коэффициент", "Cena jednostkowa (USD)") and the lines' ("Jednostka
    // wewnętrzna", "Четырёхходовой распределитель"), stands whole on a line, no two words are drawn
    // over each other, as a text wrapped in a row too low for it runs over the rows beside it,
    // and the sheet prints on one page.
    void quotationWordsStayWholeAndApart_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString& language : kLanguages)
            QTest::newRow(qPrintable(language)) << language;
    }

    void quotationWordsStayWholeAndApart()
    {
        QFETCH(QString, language);
        if (!CalcInstalled())
            QSKIP("LibreOffice Calc is not installed");
        if (m_quotations.isEmpty())
            ConvertQuotations();
        if (QTest::currentTestFailed())
            return;
        const QString pdf = m_quotations.value(language) + QStringLiteral(".pdf");
        QVERIFY(QFileInfo::exists(pdf));
        const QuotationSheet sheet = ReadQuotationSheet(m_quotations.value(language) + QStringLiteral(".xlsx"));
        QVERIFY(sheet.read);
        static const QRegularExpression blanks(QStringLiteral("\\s+"));
        QStringList words;
        for (auto cell = sheet.cells.cbegin(); cell != sheet.cells.cend(); ++cell)
            words << sheet.Text(cell.key()).split(blanks, Qt::SkipEmptyParts);
        const CatalogueHome home(language);
        QCOMPARE(sheet.Text("G2"), Translate(QStringLiteral("Coefficient")));
        bool distributor = false;
        for (auto cell = sheet.cells.cbegin(); cell != sheet.cells.cend(); ++cell)
            distributor = distributor || sheet.Text(cell.key()) == Translate(QStringLiteral("Four divergence box"));
        QVERIFY(distributor);
        const QStringList pages = PdfPages(pdf);
        QCOMPARE(pages.size(), 1);
        const QStringList broken = BrokenFigures(words, pages.join(QLatin1Char('\n')));
        QVERIFY2(broken.isEmpty(), qPrintable(QStringLiteral("broken across lines: ") + broken.join(QStringLiteral(", "))));
        const QList<QList<PlacedWord>> placed = PdfWords(pdf);
        QCOMPARE(placed.size(), 1);
        const QStringList overlapping = OverlappingWords(placed[0]);
        QVERIFY2(overlapping.isEmpty(), qPrintable(QStringLiteral("drawn over each other: ") + overlapping.join(QStringLiteral(", "))));
    }

    // The capacity tables of the delivered catalogue: landscape pages, the head row on each, and
    // every figure whole.
    void capacityTablesPrintWithWholeFigures()
    {
        CatalogueHome home;
        QVERIFY(QDir().mkpath(GetAppFolder() + QStringLiteral("/templates")));
        QVERIFY(QFile::copy(QStringLiteral(LUMRA_BIN_DIR "/templates/Capacity Table.dotx"),
                            GetAppFolder() + QStringLiteral("/templates/Capacity Table.dotx")));
        const QStringList entries{QStringLiteral("LVX_1120H_C"), QStringLiteral("LVX_1120H_H")};
        const QString document = m_folder.filePath(QStringLiteral("capacity.docx"));
        QStringList unreadable;
        QString error;
        QVERIFY2(WriteCapacityTableDocument(entries, FindWordTemplate(QStringLiteral("Capacity Table")), document, {},
                                            &unreadable, &error),
                 qPrintable(error));
        QVERIFY(unreadable.isEmpty());
        QVERIFY(Convert(document, QStringLiteral("pdf")));
        const QString pdfPath = m_folder.filePath(QStringLiteral("capacity.pdf"));
        QFile pdf(pdfPath);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(Landscape(pdf.readAll()));
        const QStringList pages = PdfPages(pdfPath);
        // 2 x 90 rows of about 0.2 inch
        QVERIFY2(pages.size() >= 4 && pages.size() <= 12, qPrintable(QString::number(pages.size())));
        for (const QString& page : pages)
            QVERIFY(page.contains(QStringLiteral("14TC")) || page.contains(QStringLiteral("pre")));
        const QString text = pages.join(QLatin1Char('\n'));
        for (const QString& entry : entries) {
            const std::optional<CCapacityTable> table = ReadCapacityTable(entry);
            QVERIFY(table);
            for (const QStringList& row : table->m_arRows)
                for (const QString& figure : row)
                    QVERIFY2(text.contains(figure), qPrintable(entry + QStringLiteral(": ") + figure));
        }
        const QStringList broken = BrokenFigures(TableFigures(document), text);
        QVERIFY2(broken.isEmpty(), qPrintable(QStringLiteral("broken across lines: ") + broken.join(QStringLiteral(", "))));
    }

    void quotationConvertsToCsvWithItsTotal()
    {
        if (!CalcInstalled())
            QSKIP("LibreOffice Calc is not installed");
        PipingFixture f;
        f.BuildTwoUnitTree();
        CPipingCalculator calculator(f.system);
        QCOMPARE(calculator.CalculateSystem(1), 1);
        QString error;
        f.project.m_PriceList.m_mapPrice.insert(QStringLiteral("IU-28"), CPriceInfo{{}, QStringLiteral("IU-28"), QStringLiteral("820"), QStringLiteral("0.5")});
        f.project.m_PriceList.m_mapPrice.insert(QStringLiteral("OU-100"), CPriceInfo{{}, QStringLiteral("OU-100"), QStringLiteral("5000"), QStringLiteral("0.8")});
        f.project.m_PriceList.m_bLoaded = true;
        CControlCatalogue controllers;
        const QString quotation = m_folder.filePath(QStringLiteral("quotation.xlsx"));
        QVERIFY2(WriteQuotationWorkbook(BuildQuotation(f.project, controllers), quotation, &error), qPrintable(error));
        QVERIFY(Convert(quotation, QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76")));
        QFile csv(m_folder.filePath(QStringLiteral("quotation.csv")));
        QVERIFY(csv.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = csv.readAll().split('\n');
        bool totalFound = false;
        for (const QByteArray& line : lines)
            if (line.startsWith("Total Amount (US Dollar)")) {
                totalFound = true;
                // as shown: two decimals, thousands grouped
                QVERIFY2(line.trimmed().endsWith(",\"4,410.00\""), line.constData());
            }
        QVERIFY(totalFound);
    }
};

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty()) {
        qInfo("LibreOffice (soffice) is not installed: skipped");
        return 77;
    }
    OfficeConversionTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_OfficeConversion.moc"
