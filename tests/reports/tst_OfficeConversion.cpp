// The Word report and the quotation of a small project converted by LibreOffice without a window:
// the report to PDF, the workbook to CSV with the total the program computed. Skipped (exit code
// 77) where LibreOffice is not installed.
#include "piping/core/PipingFixture.h"

#include "controls/core/ControlCatalogue.h"
#include "foundation/AppFolder.h"
#include "foundation/OfficeFiles.h"
#include "piping/core/PipingCalculator.h"
#include "reports/SvgPicture.h"
#include "reports/core/Quotation.h"
#include "reports/core/QuotationWorkbook.h"
#include "reports/core/WordReport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

class OfficeConversionTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_folder;

    // Converts the file into the format ("pdf", "csv") in the test's folder.
    bool Convert(const QString& file, const QString& format)
    {
        QProcess office;
        office.setProcessChannelMode(QProcess::ForwardedChannels);
        office.start(QStandardPaths::findExecutable(QStringLiteral("soffice")),
                     {QStringLiteral("-env:UserInstallation=file://") + m_folder.filePath(QStringLiteral("profile")),
                      QStringLiteral("--headless"), QStringLiteral("--convert-to"), format, QStringLiteral("--outdir"),
                      m_folder.path(), file});
        return office.waitForFinished(300000) && office.exitStatus() == QProcess::NormalExit && office.exitCode() == 0;
    }

private slots:
    void initTestCase() { QVERIFY(m_folder.isValid()); }

    void reportConvertsToPdf()
    {
        PipingFixture f;
        f.BuildTwoUnitTree();
        CPipingCalculator calculator(f.system);
        QCOMPARE(calculator.CalculateSystem(1), 1);
        f.project.m_szProjectName = QStringLiteral("Tower <A> & B Блок 大楼");

        QVERIFY(QDir().mkpath(GetAppFolder() + QStringLiteral("/templates")));
        QVERIFY(QFile::copy(QStringLiteral(LUMRA_BIN_DIR "/templates/Calculate And Selection Result.dotx"),
                            GetAppFolder() + QStringLiteral("/templates/Calculate And Selection Result.dotx")));
        const QString report = m_folder.filePath(QStringLiteral("report.docx"));
        QString error;
        QVERIFY2(WriteWordReport(f.project, FindWordTemplate(QStringLiteral("Calculate And Selection Result")), report,
                                 RenderSvgToPng, {}, &error),
                 qPrintable(error));
        QVERIFY(Convert(report, QStringLiteral("pdf")));
        QFile pdf(m_folder.filePath(QStringLiteral("report.pdf")));
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.read(5) == "%PDF-");
    }

    void quotationConvertsToCsvWithItsTotal()
    {
        // LibreOffice without its spreadsheet (Calc) reads no workbook
        const QDir program = QFileInfo(QFileInfo(QStandardPaths::findExecutable(QStringLiteral("soffice"))).canonicalFilePath()).dir();
        if (!program.exists(QStringLiteral("libsclo.so")))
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
                QVERIFY2(line.endsWith(",4410") || line.endsWith(",4410\r"), line.constData());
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
