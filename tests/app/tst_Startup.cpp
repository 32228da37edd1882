// Runs the built program against broken installations.
#include "support/FixtureDatabase.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class StartupTest : public QObject {
    Q_OBJECT
private slots:
    void brokenCatalogueEndsWithError_data();
    void brokenCatalogueEndsWithError();
};

void StartupTest::brokenCatalogueEndsWithError_data()
{
    QTest::addColumn<bool>("present");
    QTest::addColumn<QByteArray>("catalogue");      // content of Product.db
    QTest::addColumn<QStringList>("statements");    // or the database these build
    QTest::newRow("missing") << false << QByteArray() << QStringList();
    QTest::newRow("not a database") << true << QByteArray(2048, 'x') << QStringList();
    QTest::newRow("empty file") << true << QByteArray() << QStringList();
    QTest::newRow("no tables") << true << QByteArray() << QStringList({"create table \"Other\" (\"x\")"});
    QTest::newRow("no translations") << true << QByteArray()
                                     << QStringList({"create table \"_INDEX\" (\"x\")"});
    QTest::newRow("no index") << true << QByteArray()
                              << QStringList({"create table \"_TRANSLATE\" (\"English\")"});
}

void StartupTest::brokenCatalogueEndsWithError()
{
    QFETCH(bool, present);
    QFETCH(QByteArray, catalogue);
    QFETCH(QStringList, statements);
    QTemporaryDir home;
    if (!statements.isEmpty()) {
        CreateFixtureDatabase(home.filePath("Product.db"), statements);
    } else if (present) {
        QFile file(home.filePath("Product.db"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(catalogue);
    }
    QProcess lumra;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("LUMRA_HOME", home.path());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("LUMRA_MESSAGES", "stderr");
    lumra.setProcessEnvironment(env);
    lumra.start(LUMRA_BIN_DIR "/lumra", {});
    QVERIFY(lumra.waitForFinished(30000));
    QCOMPARE(lumra.exitStatus(), QProcess::NormalExit);
    QCOMPARE(lumra.exitCode(), 1);
    const QString errors = QString::fromUtf8(lumra.readAllStandardError());
    QCOMPARE(errors.count("Database error"), 1);
    QVERIFY(errors.contains("Lumra: Database error"));
    QCOMPARE(QFile::exists(home.filePath("Product.db")), present);
}

QTEST_GUILESS_MAIN(StartupTest)
#include "tst_Startup.moc"
