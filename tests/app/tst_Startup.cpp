// Runs the built program against broken installations.
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class StartupTest : public QObject {
    Q_OBJECT
private slots:
    void brokenCatalogueEndsWithError_data();
    void brokenCatalogueEndsWithError();
};

void StartupTest::brokenCatalogueEndsWithError_data()
{
    QTest::addColumn<QByteArray>("catalogue");  // content of Product.db; empty for none
    QTest::newRow("missing") << QByteArray();
    QTest::newRow("not a database") << QByteArray(2048, 'x');
}

void StartupTest::brokenCatalogueEndsWithError()
{
    QFETCH(QByteArray, catalogue);
    QTemporaryDir home;
    if (!catalogue.isEmpty()) {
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
    QVERIFY(errors.contains("Lumra System Selection Software 1.0: Database error"));
    QVERIFY(!QFile::exists(home.filePath("Product.db")) || !catalogue.isEmpty());
}

QTEST_GUILESS_MAIN(StartupTest)
#include "tst_Startup.moc"
