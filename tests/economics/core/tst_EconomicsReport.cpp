// The economics report: the yearly figures as grouped whole numbers with energy labels in every
// load unit and the price list's currency, the reason shown for a system without figures, system
// names shown literally, the Word twin with the same title and table, the result folder made when
// missing, and a page that cannot be written.
#include "EconomicsFixture.h"

#include "economics/core/EconomicsReport.h"
#include "foundation/AppFolder.h"
#include "model/systems/UnitSystem.h"
#include "platform/XmlElement.h"
#include "platform/ZipPackage.h"
#include "reports/core/TemplateFolder.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

namespace {
// The end of the opening tag and the closing tag are part of the pattern, so a short text such as
// "0" matches only a cell that holds nothing else. The text goes in as it stands, without HTML
// escaping.
QString Cell(const QString& text)
{
    return QStringLiteral("\">") + text + QStringLiteral("</td>");
}

void SetCalculated(CUnitSystem& system)
{
    system.m_szYearPower = "912.5";
    system.m_szYearCoolLoad = "8760000";
    system.m_szYearHeatLoad = "0";
    system.m_szYearCost = "1234567.4";
}

// The texts of the document's paragraphs and table cells, in order.
QStringList DocumentTexts(const QString& path)
{
    ZipParts parts;
    QString error;
    // An unreadable package gives an empty list, which makes the caller's comparison fail.
    if (!ReadZipPackage(path, &parts, &error))
        return {};
    const std::unique_ptr<CXmlElement> document = CXmlElement::Parse(parts.value("word/document.xml"), &error);
    QStringList texts;
    // A depth-first walk with a list in place of recursion; the front of the list is the next
    // element to visit.
    QList<const CXmlElement*> pending{document.get()};
    while (!pending.isEmpty()) {
        const CXmlElement* element = pending.takeFirst();
        // A paragraph is taken whole and not entered, so text split over several runs comes out as
        // one string. Paragraphs without text are left out, which keeps spacing out of the
        // expected list.
        if (element->Name() == QLatin1String("w:p")) {
            if (!element->InnerText().isEmpty())
                texts << element->InnerText();
            continue;
        }
        // Putting the children in front from last to first leaves the first child foremost, so the
        // texts come out in document order.
        for (int i = element->ChildCount() - 1; i >= 0; --i)
            pending.prepend(element->Child(i));
    }
    return texts;
}
} // namespace

class EconomicsReportTest : public QObject {
    Q_OBJECT
private slots:
    void yearlyFigures_data();
    void yearlyFigures();
    void wordCopyHoldsTitleAndTable();
    void costLabelReadsWellInEnglish();
    void reasonInsteadOfFigures();
    void resultFolderMade();
    void pageNotWritten();
};

// The same 8760000 Wh in each unit: divided by 1000 it is 8,760 kWh, times 3.4119 it is 29,888,244
// Btu, and times 0.85985 it is 7,532,286 kcal. A currency follows the cost after a space; without
// one the number stands alone.
void EconomicsReportTest::yearlyFigures_data()
{
    QTest::addColumn<int>("unitIndex");
    QTest::addColumn<QString>("currency");
    QTest::addColumn<QString>("coolLabel");
    QTest::addColumn<QString>("coolValue");
    QTest::addColumn<QString>("cost");
    QTest::newRow("kW") << 0 << "" << "CoolLoad kWh" << "8,760" << "1,234,567";
    QTest::newRow("W") << 1 << "" << "CoolLoad Wh" << "8,760,000" << "1,234,567";
    QTest::newRow("Btu/h") << 2 << "" << "CoolLoad Btu" << "29,888,244" << "1,234,567";
    QTest::newRow("kcal/h, list in euros") << 3 << "EUR" << "CoolLoad Kcal" << "7,532,286" << "1,234,567 EUR";
}

void EconomicsReportTest::yearlyFigures()
{
    QFETCH(int, unitIndex);
    QFETCH(QString, currency);
    QFETCH(QString, coolLabel);
    QFETCH(QString, coolValue);
    QFETCH(QString, cost);
    TemplateFolder folder;
    EconomicsFixture f;
    f.project.m_nUnitIndex = unitIndex;
    f.project.m_PriceList.m_szCurrency = currency;
    SetCalculated(*f.system);
    const QString path = folder.Path("Economics Analysis.htm");
    QVERIFY(WriteEconomicsReport(f.project, path, {{f.system, AnnualEnergyOutcome::Calculated}}));
    const QString page = QString::fromUtf8(ReadBytes(path));
    QVERIFY(page.startsWith("<html><head><title>Economics Analysis</title></head><body>"));
    QVERIFY(page.contains("size=\"4\" color=\"#808080\">Economics Analysis</font>"));
    QVERIFY(page.contains("size=\"3\" color=\"#808080\">1.S1:</font>"));
    // QString::replace changes the string it is called on, so it works on a copy of the fetched
    // label.
    const QString heatLabel = QString(coolLabel).replace("Cool", "Heat");
    const QStringList cells = {"Power kWH", "912", coolLabel, coolValue, heatLabel, "0",
                               "Electric power changes", cost};
    // Each search starts where the last cell was found, so the cells must appear in this order,
    // not just somewhere on the page.
    qsizetype at = 0;
    for (const QString& cell : cells) {
        at = page.indexOf(Cell(cell), at);
        QVERIFY2(at >= 0, qPrintable(cell));
    }
    // A large figure printed in exponent form, such as 1.23457e+06, would contain this.
    QVERIFY(!page.contains("e+0"));
    QVERIFY(page.endsWith("</table></html>"));
}

// Follows the writer that WriteEconomicsReport hands back through its last argument. It keeps the
// texts of the page and makes the Word file only when called, so a later change to the project
// does not reach the copy.
void EconomicsReportTest::wordCopyHoldsTitleAndTable()
{
    TemplateFolder folder;
    EconomicsFixture f;
    QVERIFY(QDir().mkpath(GetAppFolder() + "/templates"));
    // QFile::copy does not overwrite, so this also requires that the application folder holds no
    // such template yet.
    QVERIFY(QFile::copy(LUMRA_BIN_DIR "/templates/Economics Analysis.dotx", GetAppFolder() + "/templates/Economics Analysis.dotx"));
    CUnitSystem* failed = f.AddSystem("<R&D>");
    SetCalculated(*f.system);
    const QString path = folder.Path("result/Economics Analysis.htm");
    DocumentWriter document;
    QVERIFY(WriteEconomicsReport(f.project, path, {{f.system, AnnualEnergyOutcome::Calculated},
                                                   {failed, AnnualEnergyOutcome::SourceFailed}},
                                 &document));
    QVERIFY(document);
    // nothing more is written until the copy is asked for, then from the page's texts
    QCOMPARE(QDir(folder.Path("result")).entryList(QDir::Files), QStringList{"Economics Analysis.htm"});
    // The copy must still say S1, as the page does, and not this new name.
    f.system->m_szSystemName = QStringLiteral("renamed since");
    const QString copy = folder.Path("result/copy.docx");
    QString error;
    QVERIFY2(document(copy, &error), qPrintable(error));
    const QStringList texts = DocumentTexts(copy);
    QCOMPARE(texts, QStringList({"Economics Analysis", "1.S1:", "Power kWH", "912", "CoolLoad kWh", "8,760",
                                 "HeatLoad kWh", "0", "Electric power changes", "1,234,567", "2.<R&D>:",
                                 "Not calculated: the hourly loads could not be worked out."}));
    QCOMPARE(f.sink.messages, QStringList());
    // a copy that cannot be written says why
    const QString blocked = folder.Path("result/blocked.docx");
    // Making a folder inside it turns the target name itself into a folder, so no file can be
    // written under that name.
    QVERIFY(QDir().mkpath(blocked + "/inside"));
    QVERIFY(!document(blocked, &error));
    QCOMPARE(error, QStringLiteral("A folder has that name."));
    // without the template there is no copy to ask for
    QVERIFY(QFile::remove(GetAppFolder() + "/templates/Economics Analysis.dotx"));
    // The same variable is passed again while it still holds the earlier writer, so this also
    // shows that the old one is taken away. The page itself is written without the template, and
    // no message is shown.
    QVERIFY(WriteEconomicsReport(f.project, path, {}, &document));
    QVERIFY(!document);
    QCOMPARE(f.sink.messages, QStringList());
}

// The page tests expect the key "Electric power changes" itself as the label; this one checks the
// English text stored for that key in the product database. The connection has a name of its own
// to stay apart from the default connection.
void EconomicsReportTest::costLabelReadsWellInEnglish()
{
    QSqlDatabase catalogue = QSqlDatabase::addDatabase("QSQLITE", "english");
    catalogue.setDatabaseName(LUMRA_BIN_DIR "/Product.db");
    // SQLite creates a missing file when opening it, so an absent catalogue would show up at the
    // query rather than here.
    QVERIFY(catalogue.open());
    {
        // The query lives in its own block so that it is gone before the connection is closed and
        // removed.
        QSqlQuery query(catalogue);
        QVERIFY(query.exec("SELECT \"English\" FROM \"_TRANSLATE\" WHERE \"Key\" = 'Electric power changes'"));
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toString(), QStringLiteral("Electricity charges"));
    }
    catalogue.close();
    // Qt warns when a connection is removed while a handle still refers to it, so the handle is
    // replaced by an empty one first.
    catalogue = QSqlDatabase();
    QSqlDatabase::removeDatabase("english");
}

// The reason depends on the outcomes passed in, not on the texts stored on the system: S3 holds
// figures but has no outcome, so it is listed as not calculated yet. Every system of the project
// appears, numbered in project order.
void EconomicsReportTest::reasonInsteadOfFigures()
{
    TemplateFolder folder;
    EconomicsFixture f;
    CUnitSystem* failed = f.AddSystem("<R&D>");
    CUnitSystem* never = f.AddSystem("S3");
    SetCalculated(*f.system);
    SetCalculated(*never);  // figures of an earlier run, not shown without a calculation
    const QString path = folder.Path("Economics Analysis.htm");
    QVERIFY(WriteEconomicsReport(f.project, path,
                                 {{f.system, AnnualEnergyOutcome::Calculated},
                                  {failed, AnnualEnergyOutcome::SourceFailed}}));
    const QString page = QString::fromUtf8(ReadBytes(path));
    // On the page the name has to be escaped, or the browser would read <R&D> as a tag.
    QVERIFY(page.contains("color=\"#808080\">2.&lt;R&amp;D&gt;:</font>"));
    QVERIFY(page.contains("color=\"#000000\">Not calculated: the hourly loads could not be worked out.</font>"));
    QVERIFY(page.contains("color=\"#808080\">3.S3:</font>"));
    QVERIFY(page.contains("color=\"#000000\">Not calculated yet.</font>"));
    // Only S1 has figures to show, so a single table is expected for the three systems.
    QCOMPARE(page.count("<table"), 1);
}

// The result folder does not have to exist beforehand, and an empty list of outcomes still gives a
// page.
void EconomicsReportTest::resultFolderMade()
{
    TemplateFolder folder;
    EconomicsFixture f;
    const QString path = folder.Path("result/Economics Analysis.htm");
    QVERIFY(WriteEconomicsReport(f.project, path, {}));
    QVERIFY(QFile::exists(path));
    QVERIFY(EconomicsReportPath().endsWith("/result/Economics Analysis.htm"));
}

void EconomicsReportTest::pageNotWritten()
{
    TemplateFolder folder;
    EconomicsFixture f;
    // A file where the result folder should be: no folder can be made there, also for root.
    const QString blocker = folder.Path("result");
    {
        // The block closes the file at its end, which leaves an empty file on disk before the
        // report is tried.
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const QString path = blocker + "/Economics Analysis.htm";
    QVERIFY(!WriteEconomicsReport(f.project, path, {}));
    // The message gives the full path and then the cause, so the user can see which part is in the
    // way.
    QCOMPARE(f.sink.messages, QStringList{"The report could not be written:\n" + path + "\nA part of the path is not a folder."});
    // The file in the way must still be there with nothing written into it.
    QCOMPARE(ReadBytes(blocker), QByteArray());
}

QTEST_GUILESS_MAIN(EconomicsReportTest)
#include "tst_EconomicsReport.moc"
