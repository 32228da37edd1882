// The Word report of small projects read back from the written .docx: chapter and section
// numbers, the unit tables of 12 and 14 columns with their legends, a system without nodes, the
// language template preferred, a drawing present or missing, user texts with markup, a vertical
// tab, Cyrillic and CJK, the number columns headed as numbers in Chinese, and a disk that cannot
// take the document.
#include "piping/core/PipingFixture.h"

#include "foundation/AppFolder.h"
#include "foundation/OfficeFiles.h"
#include "foundation/Language.h"
#include "model/project/DisplayUnits.h"
#include "model/project/RowData.h"
#include "piping/core/PipingCalculator.h"
#include "platform/WordDocument.h"
#include "platform/WordPackage.h"
#include "platform/XmlElement.h"
#include "platform/ZipPackage.h"
#include "reports/SvgPicture.h"
#include "reports/core/WordReport.h"
#include "support/FailingDisk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSize>
#include <QTest>

namespace {
const QString kTemplate = QStringLiteral("Calculate And Selection Result");

// The body of a written document in order: paragraphs by text, tables by their rows' texts.
struct WrittenReport {
    bool read = false;
    QStringList paragraphs;              // texts of the body's paragraphs
    QList<QList<QStringList>> tables;    // per table its rows, per row its cells' texts
    QList<int> headerRows;               // per table, its rows repeated on every page
    QList<QList<int>> columnWidths;      // per table, its grid's widths in twips
    QStringList sections;                // per section end, its orientation ("portrait", "landscape")
    QList<QSize> textAreas;              // per section end, its text area in twips
    int pictures = 0;
    QList<QPair<QSize, int>> extents;    // per picture its size in twips and its section

    int IndexOf(const QString& paragraph) const { return int(paragraphs.indexOf(paragraph)); }
};

void Walk(const CXmlElement& element, WrittenReport& report)
{
    for (int i = 0; i < element.ChildCount(); ++i) {
        const CXmlElement& child = *element.Child(i);
        if (child.Name() == QLatin1String("w:p")) {
            report.paragraphs.append(child.InnerText());
            Walk(child, report);
        } else if (child.Name() == QLatin1String("w:tbl")) {
            QList<QStringList> rows;
            int header = 0;
            for (const CXmlElement* row : child.Children(QStringLiteral("w:tr"))) {
                const CXmlElement* format = row->FirstChild(QStringLiteral("w:trPr"));
                header += format && format->FirstChild(QStringLiteral("w:tblHeader")) ? 1 : 0;
                QStringList cells;
                for (const CXmlElement* cell : row->Children(QStringLiteral("w:tc")))
                    cells.append(cell->InnerText());
                rows.append(cells);
            }
            report.tables.append(rows);
            report.headerRows.append(header);
            QList<int> widths;
            for (const CXmlElement* column : child.FirstChild(QStringLiteral("w:tblGrid"))->Children(QStringLiteral("w:gridCol")))
                widths.append(column->Attribute(QStringLiteral("w:w")).toInt());
            report.columnWidths.append(widths);
        } else if (child.Name() == QLatin1String("w:sectPr")) {
            const CXmlElement* size = child.FirstChild(QStringLiteral("w:pgSz"));
            const CXmlElement* margins = child.FirstChild(QStringLiteral("w:pgMar"));
            const auto twips = [](const CXmlElement* element, const char* name) {
                return element ? element->Attribute(QLatin1String(name)).toInt() : 0;
            };
            report.textAreas.append(QSize(twips(size, "w:w") - twips(margins, "w:left") - twips(margins, "w:right"),
                                          twips(size, "w:h") - twips(margins, "w:top") - twips(margins, "w:bottom")));
            report.sections.append(size && size->Attribute(QStringLiteral("w:orient")) == QLatin1String("landscape")
                                       ? QStringLiteral("landscape")
                                       : QStringLiteral("portrait"));
        } else if (child.Name() == QLatin1String("w:drawing")) {
            ++report.pictures;
            Walk(child, report);
        } else if (child.Name() == QLatin1String("wp:extent")) {
            report.extents.append({QSize(int(child.Attribute(QStringLiteral("cx")).toLongLong() / 635),
                                         int(child.Attribute(QStringLiteral("cy")).toLongLong() / 635)),
                                   int(report.sections.size())});
        } else {
            Walk(child, report);
        }
    }
}

struct WordFixture : PipingFixture {
    WordFixture()
    {
        QDir().mkpath(GetAppFolder() + QStringLiteral("/templates"));
        CopyTemplate(kTemplate + QStringLiteral(".dotx"), kTemplate + QStringLiteral(".dotx"));
        BuildTwoUnitTree();
        CPipingCalculator calculator(system);
        if (calculator.CalculateSystem(1) != 1)
            qFatal("the fixture's system did not pass its calculation");
        sink.messages.clear();
    }
    static void CopyTemplate(const QString& built, const QString& name)
    {
        QFile::copy(QStringLiteral(LUMRA_BIN_DIR "/templates/") + built,
                    GetAppFolder() + QStringLiteral("/templates/") + name);
    }
    // The system's piping drawing as the piping page writes it.
    void WriteDrawing(int width = 200, int height = 100)
    {
        const QString path = GetSystemPicturePath(*system);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(QStringLiteral("<svg xmlns='http://www.w3.org/2000/svg' width='%1' height='%2' viewBox='0 0 %1 %2'>"
                                  "<rect x='10' y='10' width='%3' height='%4' fill='none' stroke='black'/></svg>")
                       .arg(width).arg(height).arg(width - 20).arg(height - 20).toUtf8());
    }
    WrittenReport Write()
    {
        WrittenReport report;
        const QString path = GetAppFolder() + QStringLiteral("/report.docx");
        QString error;
        steps = 0;
        if (!WriteWordReport(project, FindWordTemplate(kTemplate), path, RenderSvgToPng, [this] { ++steps; }, &error)) {
            qWarning() << error;
            return report;
        }
        ZipParts parts;
        if (!ReadZipPackage(path, &parts, &error))
            return report;
        const std::unique_ptr<CXmlElement> document =
            CXmlElement::Parse(parts.value(QStringLiteral("word/document.xml")), &error);
        if (!document)
            return report;
        Walk(*document, report);
        report.read = true;
        return report;
    }
    int steps = 0;
};
} // namespace

class WordReportTest : public QObject {
    Q_OBJECT
private slots:
    void chaptersAndSections()
    {
        WordFixture f;
        f.WriteDrawing();
        const WrittenReport report = f.Write();
        QVERIFY(report.read);
        const QStringList headings{"2.Material List", "3.S1", "3.1 Material List", "3.2 Specifications",
                                   "3.3 Pipe And Refrigerant Distributors", "3.4 Drawing", "3.5 Optional controller"};
        int previous = -1;
        for (const QString& heading : headings) {
            const int index = report.IndexOf(heading);
            QVERIFY2(index > previous, qPrintable(heading));
            previous = index;
        }
        // the template's project table is filled
        QCOMPARE(report.tables.first().size(), 12);
        QCOMPARE(report.tables.first()[0], QStringList({"Project Name:", f.project.m_szProjectName}));
        // landscape for the specifications and the drawing
        QCOMPARE(report.sections, QStringList({"portrait", "landscape", "portrait", "landscape", "portrait"}));
        QCOMPARE(report.pictures, 1);
        QCOMPARE(f.steps, WordReportSteps(f.project));
    }

    // A drawing of eight units (888 x 692) drawn 9 inches wide must fit the landscape page's
    // text area under its heading; a wide and low one fits by its width.
    void drawingsFitTheirPage_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("eight units") << 888 << 692;
        QTest::newRow("wide and low") << 1200 << 200;
        QTest::newRow("tall") << 300 << 900;
    }

    void drawingsFitTheirPage()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        WordFixture f;
        f.WriteDrawing(width, height);
        const WrittenReport report = f.Write();
        QVERIFY(report.read);
        QCOMPARE(report.extents.size(), 1);
        const auto [size, section] = report.extents.first();
        const QSize area = report.textAreas.value(section);
        QCOMPARE(report.sections.value(section), QStringLiteral("landscape"));
        // an inch left for the heading above it
        QVERIFY2(size.width() <= area.width() && size.height() <= area.height() - 1440,
                 qPrintable(QStringLiteral("%1 x %2 in %3 x %4").arg(size.width()).arg(size.height()).arg(area.width()).arg(area.height())));
        QVERIFY(qAbs(double(size.width()) / size.height() - double(width) / height) < 0.02);
    }

    // Every table the report adds repeats its header row on each page and sizes its columns to
    // their words: the unit table's models, figures and dimensions stay whole.
    void tablesRepeatTheirHeadsAndKeepWordsWhole()
    {
        WordFixture f;
        const WrittenReport report = f.Write();
        QVERIFY(report.read);
        for (int table = 1; table < report.tables.size(); ++table) {
            const bool headed = report.tables[table][0].contains(QStringLiteral("Model"))
                || report.tables[table][0].contains(QStringLiteral("No."));
            if (headed)
                QCOMPARE(report.headerRows[table], 1);
            QCOMPARE(report.columnWidths[table].size(), report.tables[table][0].size());
            for (int column = 0; column < report.columnWidths[table].size(); ++column) {
                int longest = 0;
                for (const QStringList& row : report.tables[table])
                    for (const QString& word : row.value(column).split(QLatin1Char(' ')))
                        longest = qMax(longest, ArialTwips(word));
                // as wide as Arial draws the word at 10 points, plus the cell's margins
                QVERIFY2(report.columnWidths[table][column] >= longest + 114,
                         qPrintable(QStringLiteral("table %1 column %2").arg(table).arg(column)));
            }
        }
        const auto unitTable = std::find_if(report.tables.cbegin(), report.tables.cend(),
                                            [](const QList<QStringList>& rows) { return rows[0][0] == QLatin1String("Room"); });
        QVERIFY(unitTable != report.tables.cend());
    }

    // "No" alone is the answer No: in Chinese 否. The pipe and distributor tables head their
    // number column with the number key.
    void numberColumnsHeadedAsNumbers()
    {
        WordFixture f;
        f.catalogue.AddTable("_TRANSLATE", {"ID", "English", "Chinese"}, {
            {1, "No", QStringLiteral("否")},
            {2, "No.", QStringLiteral("序号")},
        });
        SetLanguage(QStringLiteral("Chinese"));
        const WrittenReport report = f.Write();
        SetLanguage(QStringLiteral("English"));
        QVERIFY(report.read);
        QStringList numberHeads;
        for (const QList<QStringList>& table : report.tables) {
            QVERIFY(!table[0].contains(QStringLiteral("否")));
            if (table[0].contains(QStringLiteral("Length")) || table[0].value(1).startsWith(QStringLiteral("Load ")))
                // as shown: the title's word joiners keep "序号" whole
                numberHeads << QString(table[0][0]).remove(QChar(0x2060));
        }
        // the pipes and the joints
        QCOMPARE(numberHeads, QStringList({"序号", "序号"}));
    }

    // A project in kcal/h: the unit table's and the joints' headers write their unit signs so
    // that no office program breaks them ("kcal/" over "h"); the widths that hold them whole are
    // checked above. Headers of plain words stay as they are; a word with a sign ("No.") is joined
    // whole as the unit signs are.
    void headerUnitSignsAreWrittenWhole()
    {
        WordFixture f;
        f.project.m_nUnitIndex = 3;
        const WrittenReport report = f.Write();
        QVERIFY(report.read);
        // the header of the first table of that many columns that begins with that text
        const auto headerOf = [&report](const QString& first, int columns) {
            for (const QList<QStringList>& rows : report.tables)
                if (QString(rows[0][0]).remove(QChar(0x2060)) == first && rows[0].size() == columns)
                    return rows[0];
            return QStringList();
        };
        // "kcal/h" as the catalogue names it
        const QString load = UnbreakableWord(GetLoadUnitSuffix(3).trimmed());
        QCOMPARE(headerOf(QStringLiteral("Room"), 14),
                 QStringList({"Room", "Description", "Model", "RTC " + load, "RSC " + load, "ATC " + load,
                              "ASC " + load, "RTH " + load, "ATH " + load, "Air Flow " + UnbreakableWord(u"m^3/h"),
                              "Sound " + UnbreakableWord(u"dBA"), "Dimension " + UnbreakableWord(u"mm"),
                              "Weight " + UnbreakableWord(u"kg"), "Static Pressure " + UnbreakableWord(u"Pa")}));
        QCOMPARE(headerOf(QStringLiteral("No."), 3), QStringList({UnbreakableWord(u"No."), "Load " + load, "Model"}));
        QCOMPARE(headerOf(QStringLiteral("No."), 4), QStringList({UnbreakableWord(u"No."), "Length", "Gas Pipe", "Liquid Pipe"}));
        QCOMPARE(headerOf(QStringLiteral("Model"), 3), QStringList({"Model", "Qty", "Description"}));
    }

    void unitTableColumns_data()
    {
        QTest::addColumn<QString>("sensibleLoad");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("legendLines");
        QTest::newRow("no sensible load") << QString() << 12 << 4;
        QTest::newRow("sensible load") << QStringLiteral("1.9") << 14 << 6;
    }

    void unitTableColumns()
    {
        QFETCH(QString, sensibleLoad);
        QFETCH(int, columns);
        QFETCH(int, legendLines);
        WordFixture f;
        for (CRowData* row : f.project.m_RowList) {
            row->m_szSCoolLoad = sensibleLoad;
            row->m_Unit.m_szAvailableSCoolLoad.clear();
        }
        const WrittenReport report = f.Write();
        QVERIFY(report.read);
        const auto unitTable = std::find_if(report.tables.cbegin(), report.tables.cend(),
                                                [](const QList<QStringList>& rows) { return rows[0][0] == QLatin1String("Room"); });
        QVERIFY(unitTable != report.tables.cend());
        QCOMPARE(unitTable->first().size(), columns);
        QCOMPARE(unitTable->size(), 2 + 2);  // header, two indoor units, the outdoor unit
        const int first = report.IndexOf(QStringLiteral("RTC: Required total cooling capacity"));
        QVERIFY(first > 0);
        QCOMPARE(report.paragraphs.mid(first, legendLines).last(), QStringLiteral("ATH: Available total heating capacity"));
        // no drawing written: the section keeps its heading only
        QCOMPARE(report.pictures, 0);
        QVERIFY(report.IndexOf(QStringLiteral("3.4 Drawing")) > 0);
    }

    void systemWithoutNodes()
    {
        WordFixture f;
        auto* empty = new CUnitSystem(2);
        empty->m_szSystemName = QStringLiteral("Empty");
        f.project.m_arSystem.append(empty);
        const WrittenReport report = f.Write();
        QVERIFY(report.read);
        const int chapter = report.IndexOf(QStringLiteral("4.Empty"));
        QVERIFY(chapter > report.IndexOf(QStringLiteral("3.5 Optional controller")));
        QVERIFY(report.IndexOf(QStringLiteral("4.2 Specifications")) > chapter);
        QCOMPARE(report.IndexOf(QStringLiteral("4.3 Pipe And Refrigerant Distributors")), -1);
        QVERIFY(report.paragraphs.contains(QStringLiteral("This system has no equipment in its piping drawing.")));
    }

    void systemNotCalculated()
    {
        WordFixture f;
        f.system->m_arResultLine.clear();
        const WrittenReport report = f.Write();
        QVERIFY(report.read);
        QVERIFY(report.paragraphs.contains(QStringLiteral("The piping of this system has not been calculated yet.")));
    }

    void languageTemplatePreferred()
    {
        WordFixture f;
        QCOMPARE(FindWordTemplate(kTemplate), GetAppFolder() + QStringLiteral("/templates/") + kTemplate + QStringLiteral(".dotx"));
        f.CopyTemplate(kTemplate + QStringLiteral("_Russian.dotx"), kTemplate + QLatin1Char('_') + GetLanguageName() + QStringLiteral(".dotx"));
        QCOMPARE(FindWordTemplate(kTemplate), GetAppFolder() + QStringLiteral("/templates/") + kTemplate + QLatin1Char('_')
                                                  + GetLanguageName() + QStringLiteral(".dotx"));
        const WrittenReport report = f.Write();
        QVERIFY(report.read);
        QVERIFY(report.paragraphs.contains(QStringLiteral("1.Информация о проекте")));
        QFile::remove(GetAppFolder() + QStringLiteral("/templates/") + kTemplate + QStringLiteral(".dotx"));
        QFile::remove(FindWordTemplate(kTemplate));
        QVERIFY(FindWordTemplate(kTemplate).isEmpty());
    }

    void secondGasSizeComesFirstAfterAComma()
    {
        WordFixture f;
        f.left->m_Pipe.m_szGasPipe1 = QStringLiteral("\u00D822.2");
        const WrittenReport report = f.Write();
        QVERIFY(report.read);
        const auto pipes = std::find_if(report.tables.cbegin(), report.tables.cend(),
                                        [](const QList<QStringList>& rows) { return rows[0].value(2) == QLatin1String("Gas Pipe"); });
        QVERIFY(pipes != report.tables.cend());
        QStringList gas;
        for (const QStringList& row : *pipes)
            gas << row.value(2);
        QVERIFY2(gas.contains(QStringLiteral("\u00D822.2,") + f.left->m_Pipe.m_szGasPipe), qPrintable(gas.join('|')));
    }

    void userTexts()
    {
        WordFixture f;
        f.project.m_szProjectName = QStringLiteral("Tower <A> & B\u000B Блок 大楼");
        f.system->m_szSystemName = QStringLiteral("Система <1> & 系统");
        const WrittenReport report = f.Write();
        QVERIFY(report.read);
        QCOMPARE(report.tables.first()[0][1], QStringLiteral("Tower <A> & B  Блок 大楼"));
        QVERIFY(report.paragraphs.contains(QStringLiteral("3.Система <1> & 系统")));
    }

    // The last bytes do not reach the disk: the cause is told, the older document stays as it
    // was and nothing half-written lies beside it.
    void fullDiskKeepsTheOldDocument()
    {
        WordFixture f;
        const QString path = GetAppFolder() + QStringLiteral("/report.docx");
        QVERIFY(WriteFileAtomically(path, "old"));
        QString error;
        {
            FailingDisk disk(ENOSPC);
            QVERIFY(!WriteWordReport(f.project, FindWordTemplate(kTemplate), path, RenderSvgToPng, [] {}, &error));
        }
        QCOMPARE(error, QStringLiteral("The disk is full."));
        QFile old(path);
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("old"));
        QCOMPARE(QDir(GetAppFolder()).entryList({QStringLiteral("report.docx*")}, QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("report.docx")});
    }
};

QTEST_MAIN(WordReportTest)
#include "tst_WordReport.moc"
