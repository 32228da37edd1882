/*
 * Checks how the program's folder is chosen, where it may write, and how a database path in that
 * folder becomes a connection string. Most tests steer the result through the LUMRA_HOME
 * environment variable, which is process-wide state, so it is unset after each test. The last test
 * looks instead at the permissions of the settings file in the binary folder.
 */
#include "foundation/AppFolder.h"
#include "foundation/DatabaseConnectionString.h"
#include "platform/AdoConnection.h"
#include "support/FixtureDatabase.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

class AppFolderTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void executableFolder();
    void environmentFolder_data();
    void environmentFolder();
    void writableFolder();
    void readOnlyFolderFallsBackToUserData();
    void connectionStringNamesTheFile();
    void folderWithSemicolonOpens();
    void installedSettingsAreOwnerOnly();
};

// Qt Test runs this after every test function and every data row, even a failed one, so no folder
// setting leaks into the next.
void AppFolderTest::cleanup()
{
    qunsetenv("LUMRA_HOME");
}

void AppFolderTest::executableFolder()
{
    QCOMPARE(GetAppFolder(), QCoreApplication::applicationDirPath());
    QVERIFY(!GetAppFolder().endsWith('/'));
}

void AppFolderTest::environmentFolder_data()
{
    QTest::addColumn<QString>("home");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << "/opt/lumra" << "/opt/lumra";
    QTest::newRow("trailing separator") << "/opt/lumra/" << "/opt/lumra";
    // The root keeps its separator: stripping it as in the row above would leave an empty path.
    QTest::newRow("root") << "/" << "/";
}

void AppFolderTest::environmentFolder()
{
    QFETCH(QString, home);
    QFETCH(QString, expected);
    qputenv("LUMRA_HOME", home.toUtf8());
    QCOMPARE(GetAppFolder(), expected);
}

void AppFolderTest::writableFolder()
{
    QTemporaryDir dir;
    qputenv("LUMRA_HOME", dir.path().toUtf8());
    QCOMPARE(GetWritableFolder(), dir.path());
}

void AppFolderTest::readOnlyFolderFallsBackToUserData()
{
    // Permission bits do not stop root from writing, so the fallback would not be triggered.
    if (geteuid() == 0)
        QSKIP("root may write into any folder");
    // Test mode redirects the standard locations, which keeps the user's real data folder out of
    // the test.
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir dir;
    QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
    qputenv("LUMRA_HOME", dir.path().toUtf8());
    const QString folder = GetWritableFolder();
    // Write access is restored before the comparisons, because a failing QCOMPARE leaves the
    // function at once.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(folder, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    // The fallback folder must exist on return, not merely be named.
    QVERIFY(QFileInfo(folder).isDir());
}

void AppFolderTest::connectionStringNamesTheFile()
{
    QTemporaryDir dir;
    qputenv("LUMRA_HOME", dir.path().toUtf8());
    QVERIFY(BuildDatabaseConnectionString("Price.db").startsWith("Provider=QSQLITE;Data Source=" + dir.path() + "/Price.db;"));
}

void AppFolderTest::folderWithSemicolonOpens()
{
    QTemporaryDir dir;
    // A semicolon separates the fields of a connection string, so an unquoted path would end at
    // "a"; the double quotes in the name also test the quoting itself.
    const QString home = dir.filePath("a;b \"c\"");
    QVERIFY(QDir().mkpath(home));
    CreateFixtureDatabase(home + "/Product.db", {"create table \"T\" (\"x\")"});
    qputenv("LUMRA_HOME", home.toUtf8());
    CAdoConnection connection;
    QVERIFY(connection.Open(BuildDatabaseConnectionString("Product.db")));
    // Opening alone proves little, as SQLite by default creates a missing file, so the exact path
    // is compared too.
    QCOMPARE(connection.Database().databaseName(), home + "/Product.db");
}

void AppFolderTest::installedSettingsAreOwnerOnly()
{
    // They hold the database password.
    const QFileInfo settings(LUMRA_BIN_DIR "/lumra.conf");
    QVERIFY(settings.isFile());
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup
                                    | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    // Masking leaves only group and other bits: mode 0600 gives zero, while 0640 leaves ReadGroup
    // and fails.
    QCOMPARE(settings.permissions() & others, QFile::Permissions());
    QVERIFY(settings.permissions() & QFile::ReadOwner);
}

QTEST_GUILESS_MAIN(AppFolderTest)
#include "tst_AppFolder.moc"
