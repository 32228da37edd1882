// Runs the built program against broken installations: each ends before any window with one
// message naming the catalogue, the cause and what to do.
#include "support/FixtureDatabase.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// Each data row runs the built program in a process of its own, with two temporary folders
// standing in for the installation and the user's data, so no row sees files left by another.
class StartupTest : public QObject {
    Q_OBJECT
private slots:
    void brokenCatalogueEndsWithError_data();
    void brokenCatalogueEndsWithError();
};

void StartupTest::brokenCatalogueEndsWithError_data()
{
    QTest::addColumn<bool>("present");
    // Written to the file as it stands, and only when the row has no statements; rows that build a
    // database leave it empty.
    QTest::addColumn<QByteArray>("catalogue");      // content of Product.db
    QTest::addColumn<QStringList>("statements");    // or the database these build
    QTest::addColumn<bool>("userCopy");             // the catalogue is the user's copy, beside a sound one
    QTest::addColumn<QString>("cause");
    QTest::newRow("missing") << false << QByteArray() << QStringList() << false << "The file does not exist.";
    QTest::newRow("not a database") << true << QByteArray(2048, 'x') << QStringList() << false << "It is not a database.";
    // Differs from "missing" only in the first column: a file of zero bytes is created, and the
    // program must tell that from no file at all.
    QTest::newRow("empty file") << true << QByteArray() << QStringList() << false << "The file is empty.";
    QTest::newRow("no tables") << true << QByteArray() << QStringList({"create table \"Other\" (\"x\")"}) << false
                               << "It lacks the tables \"_INDEX\" and \"_TRANSLATE\".";
    QTest::newRow("no translations") << true << QByteArray() << QStringList({"create table \"_INDEX\" (\"x\")"})
                                     << false << "It lacks the table \"_TRANSLATE\".";
    QTest::newRow("no index") << true << QByteArray() << QStringList({"create table \"_TRANSLATE\" (\"English\")"})
                              << false << "It lacks the table \"_INDEX\".";
    QTest::newRow("an empty index") << true << QByteArray()
                                    << QStringList({"create table \"_INDEX\" (\"x\")", "create table \"_TRANSLATE\" (\"English\")"})
                                    << false << "Its table \"_INDEX\" lists no products.";
    QTest::newRow("the user's copy not a database") << true << QByteArray(2048, 'x') << QStringList() << true
                                                    << "It is not a database.";
}

void StartupTest::brokenCatalogueEndsWithError()
{
    QFETCH(bool, present);
    QFETCH(QByteArray, catalogue);
    QFETCH(QStringList, statements);
    QFETCH(bool, userCopy);
    QFETCH(QString, cause);
    QTemporaryDir home;
    QTemporaryDir dataHome;
    const QString userFolder = dataHome.filePath("Lumra");
    // The broken catalogue goes to this one path, which the message must name.
    const QString path = userCopy ? userFolder + "/Product.db" : home.filePath("Product.db");
    // An installed catalogue is put in place as well, so the path in the message shows that the
    // user's copy was the one opened.
    if (userCopy) {
        QVERIFY(QDir().mkpath(userFolder));
        CreateFixtureDatabase(home.filePath("Product.db"), {"create table \"_INDEX\" (\"x\")",
                                                            "create table \"_TRANSLATE\" (\"English\")"});
    }
    // Statements win over raw bytes. The "missing" row has neither and writes nothing, so its path
    // stays free.
    if (!statements.isEmpty()) {
        CreateFixtureDatabase(path, statements);
    } else if (present) {
        // The file object ends with this block, which flushes and closes it before the program
        // starts.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(catalogue);
    }
    QProcess lumra;
    // The program inherits the whole environment and only these four values are replaced; a bare
    // environment could lack what it needs to start.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("LUMRA_HOME", home.path());
    env.insert("XDG_DATA_HOME", dataHome.path());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("LUMRA_MESSAGES", "stderr");
    lumra.setProcessEnvironment(env);
    lumra.start(LUMRA_BIN_DIR "/lumra", {});
    // A run still waiting after 30 seconds, for instance on an open window, fails here.
    QVERIFY(lumra.waitForFinished(30000));
    // Checked before the exit code, which means nothing after a crash.
    QCOMPARE(lumra.exitStatus(), QProcess::NormalExit);
    QCOMPARE(lumra.exitCode(), 1);
    const QString errors = QString::fromUtf8(lumra.readAllStandardError());
    // The later search would also pass if the message came twice, so the count is checked on its
    // own.
    QCOMPARE(errors.count("The catalogue cannot be opened"), 1);
    // The user's copy is offered for removal; the run answers no, and the copy stays.
    const QString advice = userCopy ? "It is your edited copy of the catalogue." : "Install Lumra again to restore its catalogue.";
    const QString message = "Lumra: The catalogue cannot be opened:\n" + path + "\n" + cause + "\n" + advice;
    // Searched for within the output, not compared with all of it, so other lines on the error
    // stream do no harm.
    QVERIFY2(errors.contains(message), qPrintable(errors));
    // The run must neither create a missing catalogue nor remove a broken one.
    QCOMPARE(QFile::exists(path), present);
}

QTEST_GUILESS_MAIN(StartupTest)
#include "tst_Startup.moc"
