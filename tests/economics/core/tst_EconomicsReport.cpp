// The economics report: the yearly figures with energy labels in every load unit, the reason
// shown for a system without figures, system names shown literally, the result folder made when
// missing, and a page that cannot be written.
#include "EconomicsFixture.h"

#include "economics/core/EconomicsReport.h"
#include "model/systems/UnitSystem.h"
#include "reports/core/TemplateFolder.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {
QString Cell(const QString& text)
{
    return QStringLiteral("\">") + text + QStringLiteral("</td>");
}

void SetCalculated(CUnitSystem& system)
{
    system.m_szYearPower = "912.5";
    system.m_szYearCoolLoad = "8760000";
    system.m_szYearHeatLoad = "0";
    system.m_szYearCost = "639";
}
} // namespace

class EconomicsReportTest : public QObject {
    Q_OBJECT
private slots:
    void yearlyFigures_data();
    void yearlyFigures();
    void reasonInsteadOfFigures();
    void resultFolderMade();
    void pageNotWritten();
};

void EconomicsReportTest::yearlyFigures_data()
{
    QTest::addColumn<int>("unitIndex");
    QTest::addColumn<QString>("coolLabel");
    QTest::addColumn<QString>("coolValue");
    QTest::newRow("kW") << 0 << "CoolLoad kWh" << "8760";
    QTest::newRow("W") << 1 << "CoolLoad Wh" << "8.76e+06";
    QTest::newRow("Btu/h") << 2 << "CoolLoad Btu" << "2.98882e+07";
    QTest::newRow("kcal/h") << 3 << "CoolLoad Kcal" << "7.53229e+06";
}

void EconomicsReportTest::yearlyFigures()
{
    QFETCH(int, unitIndex);
    QFETCH(QString, coolLabel);
    QFETCH(QString, coolValue);
    TemplateFolder folder;
    EconomicsFixture f;
    f.project.m_nUnitIndex = unitIndex;
    SetCalculated(*f.system);
    const QString path = folder.Path("Economics Analysis.htm");
    QVERIFY(WriteEconomicsReport(f.project, path, {{f.system, AnnualEnergyOutcome::Calculated}}));
    const QString page = QString::fromUtf8(ReadBytes(path));
    QVERIFY(page.startsWith("<html><head><title>Economics Analysis</title></head><body>"));
    QVERIFY(page.contains("size=\"4\" color=\"#808080\">Economics Analysis</font>"));
    QVERIFY(page.contains("size=\"3\" color=\"#808080\">1.S1:</font>"));
    const QString heatLabel = QString(coolLabel).replace("Cool", "Heat");
    const QStringList cells = {"Power kWH", "912.5", coolLabel, coolValue, heatLabel, "0",
                               "Electric power changes", "639"};
    qsizetype at = 0;
    for (const QString& cell : cells) {
        at = page.indexOf(Cell(cell), at);
        QVERIFY2(at >= 0, qPrintable(cell));
    }
    QVERIFY(page.endsWith("</table></html>"));
    QCOMPARE(f.sink.messages, QStringList());
}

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
    QVERIFY(page.contains("color=\"#808080\">2.&lt;R&amp;D&gt;:</font>"));
    QVERIFY(page.contains("color=\"#000000\">Not calculated: the hourly loads could not be worked out.</font>"));
    QVERIFY(page.contains("color=\"#808080\">3.S3:</font>"));
    QVERIFY(page.contains("color=\"#000000\">Not calculated yet.</font>"));
    QCOMPARE(page.count("<table"), 1);
}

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
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const QString path = blocker + "/Economics Analysis.htm";
    QVERIFY(!WriteEconomicsReport(f.project, path, {}));
    QCOMPARE(f.sink.messages, QStringList{"The report could not be written:\n" + path + "\nA part of the path is not a folder."});
    QCOMPARE(ReadBytes(blocker), QByteArray());
}

QTEST_GUILESS_MAIN(EconomicsReportTest)
#include "tst_EconomicsReport.moc"
