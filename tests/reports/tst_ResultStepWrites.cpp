// Every file the result step writes (the piping and wiring drawings, the result page, the Word
// report, the Excel quotation), with the result folder unwritable: a file in its place, or a
// read-only disk (the tests run as root, whom a read-only folder would not stop, so the disk's
// last step fails instead). Each failure is told once, naming the file and its cause in words. A
// disk that reports an error when the folder is synced after the rename leaves each file written,
// and says so. A damaged price list is named with the quotation that wanted it.
#include "piping/core/PipingFixture.h"

#include "controls/ElectricDrawDlg.h"
#include "foundation/AppFolder.h"
#include "foundation/FileWriteFailure.h"
#include "piping/PipingSystemCalculation.h"
#include "piping/core/PipingCalculator.h"
#include "reports/OfficeReports.h"
#include "reports/core/WriteResultReport.h"
#include "support/FailingDisk.h"
#include "support/FailingFolderSync.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <cerrno>
#include <functional>
#include <map>
#include <optional>

namespace {
// The piping fixture's system calculated, with the report and Word templates in the program
// folder and no prices asked for.
struct ResultStepFixture : PipingFixture {
    ResultStepFixture()
    {
        const QString home = GetAppFolder();
        QDir().mkpath(home + QStringLiteral("/style"));
        QFile::copy(QStringLiteral(LUMRA_SOURCE_DIR "/data/style/Html.dat"), home + QStringLiteral("/style/Html.dat"));
        QDir().mkpath(home + QStringLiteral("/templates"));
        const QString word = QStringLiteral("/templates/Calculate And Selection Result.dotx");
        QFile::copy(QStringLiteral(LUMRA_BIN_DIR) + word, home + word);
        project.m_bPrintPrice = 0;
        BuildTwoUnitTree();
        if (CPipingCalculator(system).CalculateSystem(1) != 1)
            qFatal("the fixture's system did not pass its calculation");
        sink.messages.clear();
    }
};
} // namespace

class ResultStepWritesTest : public QObject {
    Q_OBJECT
private slots:
    void failedWritesNameFileAndCause_data();
    void failedWritesNameFileAndCause();
    void writesNotMadePermanentAreKeptAndTold_data();
    void writesNotMadePermanentAreKeptAndTold();
    void damagedPriceListIsNamedWithTheQuotation();
};

void ResultStepWritesTest::failedWritesNameFileAndCause_data()
{
    QTest::addColumn<QString>("write");
    QTest::addColumn<bool>("folderIsAFile");
    QTest::addColumn<int>("error");
    for (const char* write : {"piping drawing", "wiring drawing", "result page", "Word", "Excel"}) {
        QTest::addRow("%s, \"result\" a file", write) << QString::fromLatin1(write) << true << ENOTDIR;
        QTest::addRow("%s, read-only disk", write) << QString::fromLatin1(write) << false << EROFS;
    }
}

void ResultStepWritesTest::failedWritesNameFileAndCause()
{
    QFETCH(QString, write);
    QFETCH(bool, folderIsAFile);
    QFETCH(int, error);
    ResultStepFixture f;
    const QString result = GetWritableFolder() + QStringLiteral("/result");
    QDir(result).removeRecursively();
    if (folderIsAFile) {
        QFile blocker(result);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }
    const std::map<QString, std::function<void()>> writes{
        {QStringLiteral("piping drawing"), [&f] { QVERIFY(!CheckSystemPiping(*f.system)); }},
        {QStringLiteral("wiring drawing"), [] { QVERIFY(!CheckWiringDrawingsSaved()); }},
        {QStringLiteral("result page"), [&f] { QVERIFY(!WriteResultReport(f.project, GetResultReportPath())); }},
        {QStringLiteral("Word"), [] { RunWordReport(nullptr); }},
        {QStringLiteral("Excel"), [] { RunExcelQuotation(nullptr); }},
    };
    const int shownBefore = WriteFailuresShown();
    {
        std::optional<FailingDisk> disk;
        if (!folderIsAFile)
            disk.emplace(error);
        writes.at(write)();
    }
    // One message, naming a file in the result folder (or the folder itself) and ending with the
    // cause in words.
    QCOMPARE(f.sink.messages.size(), 1);
    const QString told = f.sink.messages.first();
    QVERIFY2(told.contains(QDir::toNativeSeparators(result)), qPrintable(told));
    QVERIFY2(told.endsWith(QLatin1Char('\n') + FileWriteFailureText(error)), qPrintable(told));
    QCOMPARE(told.count(FileWriteFailureText(error)), 1);
    QVERIFY(f.sink.documents.isEmpty());
    // The drawings' checks count what they told, so that nothing blames the drawing after it.
    if (write.endsWith(QStringLiteral("drawing")))
        QCOMPARE(WriteFailuresShown(), shownBefore + 1);
    QFile::remove(result);
    QDir(result).removeRecursively();
}

void ResultStepWritesTest::writesNotMadePermanentAreKeptAndTold_data()
{
    QTest::addColumn<QString>("write");
    QTest::addColumn<bool>("document");  // an office document, handed over after the warning
    QTest::newRow("piping drawing") << "piping drawing" << false;
    QTest::newRow("wiring drawing") << "wiring drawing" << false;
    QTest::newRow("result page") << "result page" << false;
    QTest::newRow("Word") << "Word" << true;
    QTest::newRow("Excel") << "Excel" << true;
}

// The disk reports an error when the folder is synced after each rename: every file is in place,
// so every write counts as done (a document is handed over), and the first message says the file
// in the result folder was written, with its cause, never that it could not be.
void ResultStepWritesTest::writesNotMadePermanentAreKeptAndTold()
{
    QFETCH(QString, write);
    QFETCH(bool, document);
    ResultStepFixture f;
    const QString result = GetWritableFolder() + QStringLiteral("/result");
    QDir(result).removeRecursively();
    const std::map<QString, std::function<void()>> writes{
        {QStringLiteral("piping drawing"), [&f] { QVERIFY(CheckSystemPiping(*f.system)); }},
        {QStringLiteral("wiring drawing"), [] { QVERIFY(CheckWiringDrawingsSaved()); }},
        {QStringLiteral("result page"), [&f] { QVERIFY(WriteResultReport(f.project, GetResultReportPath())); }},
        {QStringLiteral("Word"), [] { RunWordReport(nullptr); }},
        {QStringLiteral("Excel"), [] { RunExcelQuotation(nullptr); }},
    };
    const int shownBefore = WriteFailuresShown();
    {
        FailingFolderSync disk(EIO);
        writes.at(write)();
    }
    QCOMPARE(f.sink.messages.size(), document ? 2 : 1);
    const QString told = f.sink.messages.first();
    QVERIFY2(told.startsWith(QStringLiteral("The file was written, but making the change permanent failed:\n")
                             + QDir::toNativeSeparators(result)),
             qPrintable(told));
    QVERIFY2(told.endsWith(QStringLiteral("\nThe disk reported an error.")), qPrintable(told));
    QVERIFY2(!f.sink.messages.join('\n').contains(QStringLiteral("could not")), qPrintable(f.sink.messages.join('\n')));
    QCOMPARE(f.sink.documents.size(), document ? 1 : 0);
    if (document)
        QVERIFY(QFileInfo(f.sink.documents.first().toLocalFile()).size() > 0);
    QCOMPARE(WriteFailuresShown(), shownBefore);
    QDir(result).removeRecursively();
}

// Prices asked for, the price list damaged: the quotation says why it has no prices (the file, the
// cause, what to do) in its one message, with no bare "Database error" before it.
void ResultStepWritesTest::damagedPriceListIsNamedWithTheQuotation()
{
    ResultStepFixture f;
    f.project.m_bPrintPrice = 1;
    const QString prices = GetAppFolder() + QStringLiteral("/Price.db");
    {
        QFile file(prices);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4096, 'x'));
    }
    RunExcelQuotation(nullptr);
    QCOMPARE(f.sink.messages.size(), 2);
    QCOMPARE(f.sink.messages.first(), "The price list cannot be read: no prices in this quotation.\n"
                                          + QDir::toNativeSeparators(prices)
                                          + "\nIt is not a database.\nInstall Lumra again to restore its price list.");
    // The quotation is written all the same, without prices.
    QCOMPARE(f.sink.documents.size(), 1);
}

QTEST_MAIN(ResultStepWritesTest)
#include "tst_ResultStepWrites.moc"
