// The catalogue at start-up: every way the file can fail names the file, its cause and what to
// do; a faulty copy of the user's own is offered for removal, after which the shipped catalogue
// is used.
#include "support/FixtureDatabase.h"
#include "support/ScriptedMessageSink.h"
#include "foundation/CatalogueOpening.h"
#include "foundation/HexlonCore.h"
#include "foundation/UserCatalogue.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {
// The INSERT in kSoundCatalogue fills these six columns by position, so a change of their order or
// number has to be made in both places.
const char kIndexTable[] =
    "CREATE TABLE \"_INDEX\" (\"_TableName\" TEXT, \"_ProductName\" TEXT, \"_Contents\" TEXT, "
    "\"_Refrigerant\" TEXT, \"_INOROUT\" TEXT, \"_STYLE\" TEXT)";
// faults() edits a copy by position: index 0 is the definition of _INDEX and index 1 its single
// row. Keep that order when adding statements.
const QStringList kSoundCatalogue = {
    kIndexTable,
    "INSERT INTO \"_INDEX\" VALUES ('ODU', 'Outdoor', 'P1', 'R410A', 'OUT', 'VRF')",
    "CREATE TABLE \"_TRANSLATE\" (\"English\" TEXT)",
    "INSERT INTO \"_TRANSLATE\" VALUES ('NEXT')",
};

// A failed check returns from this helper but not from the test that called it. The file is
// flushed and closed when it goes out of scope, before the catalogue is opened.
void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A sound catalogue with enough rows to span many pages, so that a cut or a flip lands in them.
QByteArray LargeCatalogue(const QString& folder)
{
    const QString path = folder + "/large.db";
    QStringList statements = kSoundCatalogue;
    // Each round copies at most 50 rows back into the table: it doubles from 1 to 64 in six
    // rounds, then grows by 50 a round to 1764. Every copied name is at least 200 characters long,
    // which makes well over 300 KB.
    for (int i = 0; i < 40; ++i)
        statements << "INSERT INTO \"_INDEX\" SELECT \"_TableName\" || '" + QString(200, 'x')
                          + "', \"_ProductName\", \"_Contents\", \"_Refrigerant\", \"_INOROUT\", \"_STYLE\" "
                            "FROM \"_INDEX\" LIMIT 50";
    CreateFixtureDatabase(path, statements);
    QFile file(path);
    // An empty result fails the size check in faults().
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}
} // namespace

// Each test puts files at the shipped path, the user's path or both, connects a fresh CHexlonCore
// and looks at what the sink collected. The two temporary folders last for the whole run, so
// cleanup() has to empty both paths between tests.
class CatalogueOpeningTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void faults_data();
    void faults();
    void lockedCatalogue();
    void soundCatalogueOpens();
    void userCopyRemovedOnRequest();
    void userCopyKeptWhenDeclined();

private:
    QTemporaryDir m_home;
    QTemporaryDir m_dataHome;
    QString Shipped() const { return m_home.filePath("Product.db"); }
};

void CatalogueOpeningTest::initTestCase()
{
    // The environment variables steer the program's own path lookup into the temporary folders, so
    // the tests neither read nor delete a real catalogue. They have to be set before the first
    // call that asks for a path.
    QVERIFY(m_home.isValid());
    QVERIFY(m_dataHome.isValid());
    qputenv("LUMRA_HOME", QFile::encodeName(m_home.path()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_dataHome.path()));
}

void CatalogueOpeningTest::cleanup()
{
    // A test may leave a file, a pipe, a journal or a folder at these paths. QFile::remove takes
    // the first three and removeRecursively the folder; where nothing is left, the calls simply
    // have no effect.
    for (const QString& path : {Shipped(), UserCatalogueFile()}) {
        QFile::remove(path);
        QFile::remove(path + "-journal");
        QDir(path).removeRecursively();
    }
}

// The kind picks the branch in faults() that builds the fault, and the cause is the exact sentence
// expected in the message. The kind "missing" matches no branch, so no file is made for it.
void CatalogueOpeningTest::faults_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("cause");
    QTest::newRow("missing") << "missing" << "The file does not exist.";
    QTest::newRow("a folder") << "folder" << "It is not a regular file.";
    QTest::newRow("a named pipe") << "fifo" << "It is not a regular file.";
    QTest::newRow("empty") << "empty" << "The file is empty.";
    QTest::newRow("garbage") << "garbage" << "It is not a database.";
    QTest::newRow("cut short") << "truncated" << "The database is damaged.";
    QTest::newRow("a stray journal") << "journal" << "An interrupted write left its journal \"Product.db-journal\" beside it.";
    QTest::newRow("no tables") << "no tables" << "It lacks the tables \"_INDEX\" and \"_TRANSLATE\".";
    QTest::newRow("no translations") << "no translations" << "It lacks the table \"_TRANSLATE\".";
    QTest::newRow("an empty index") << "empty index" << "Its table \"_INDEX\" lists no products.";
    QTest::newRow("an index of junk") << "junk index" << "Its table \"_INDEX\" lists no outdoor unit the program can read.";
    QTest::newRow("an index of indoor units only")
        << "indoor index" << "Its table \"_INDEX\" lists no outdoor unit the program can read.";
}

// Builds one fault at the shipped path, with no user's copy present, then expects a refused
// connection and a single message made of path, cause and advice.
void CatalogueOpeningTest::faults()
{
    QFETCH(QString, kind);
    QFETCH(QString, cause);
    const QString path = Shipped();
    if (kind == "folder") {
        QVERIFY(QDir().mkpath(path));
    } else if (kind == "fifo") {
        // Nobody writes to this pipe, so opening it for reading would block and hang the test. The
        // cause has to be found from the file's type, before any open.
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == "empty") {
        WriteBytes(path, QByteArray());
    } else if (kind == "garbage") {
        WriteBytes(path, QByteArray(4096, 'x'));
    } else if (kind == "truncated") {
        const QByteArray whole = LargeCatalogue(m_dataHome.path());
        // Guarantees that the half kept below is longer than 32 KB. It still begins with a valid
        // database header, so the expected cause is damage and not "It is not a database."
        QVERIFY(whole.size() > 16 * 4096);
        WriteBytes(path, whole.left(whole.size() / 2));
    } else if (kind == "journal") {
        CreateFixtureDatabase(path, kSoundCatalogue);
        // The database itself is sound here; the journal beside it is enough to have it refused.
        WriteBytes(path + "-journal", QByteArray(1024, 'j'));
    } else if (kind == "no tables") {
        CreateFixtureDatabase(path, {"CREATE TABLE \"Other\" (\"x\")"});
    } else if (kind == "no translations") {
        // This _INDEX also lacks rows and the usual columns, yet the missing table is the cause
        // that must be named.
        CreateFixtureDatabase(path, {"CREATE TABLE \"_INDEX\" (\"Series\" TEXT)"});
    } else if (kind.endsWith("index")) {
        // Serves the three kinds that end in "index". Taking out statement 1 leaves _INDEX without
        // rows, which is already the whole of the "empty index" case.
        QStringList statements = kSoundCatalogue;
        statements.removeAt(1);
        if (kind == "junk index") {
            // The table now has rows but none of the columns an outdoor unit is described by, so
            // counting rows alone would not find this fault.
            statements[0] = "CREATE TABLE \"_INDEX\" (\"Series\" TEXT, \"x\" TEXT)";
            statements << "INSERT INTO \"_INDEX\" VALUES ('A', 'B'), ('\x01', NULL)";
        } else if (kind == "indoor index") {
            // The columns are right and the row is complete, but it is marked IN, so there is
            // still no outdoor unit to offer.
            statements << "INSERT INTO \"_INDEX\" VALUES ('IDU', 'Duct', 'P1', 'R410A', 'IN', 'VRF')";
        }
        CreateFixtureDatabase(path, statements);
    }
    ScriptedMessageSink sink;
    CHexlonCore core;
    QVERIFY(!core.ConnectCatalogueAtStartUp());
    QVERIFY(!core.m_Connection.IsOpen());
    const QString advice = "Install Lumra again to restore its catalogue.";
    // Comparing the whole list also proves that the fault is told once and not repeated by a later
    // step.
    QCOMPARE(sink.messages, QStringList{"The catalogue cannot be opened:\n" + path + "\n" + cause + "\n" + advice});
    // The offer to remove a file is for the user's copy; the shipped catalogue must not bring it
    // up.
    QVERIFY(sink.questions.isEmpty());
}

void CatalogueOpeningTest::lockedCatalogue()
{
    CreateFixtureDatabase(Shipped(), kSoundCatalogue);
    {
        // The holder and its query live in an inner block because Qt wants every object that uses
        // a connection gone before removeDatabase() is called on its name.
        QSqlDatabase holder = QSqlDatabase::addDatabase("QSQLITE", "holder");
        holder.setDatabaseName(Shipped());
        QVERIFY(holder.open());
        QSqlQuery lock(holder);
        // An exclusive transaction keeps other connections from reading as well as writing, so
        // even a read-only open runs into the lock.
        QVERIFY(lock.exec("BEGIN EXCLUSIVE"));
        ScriptedMessageSink sink;
        CHexlonCore core;
        QVERIFY(!core.ConnectCatalogueAtStartUp());
        // The file is not at fault here, so the advice is to close the other program and not to
        // install again.
        QCOMPARE(sink.messages, QStringList{"The catalogue cannot be opened:\n" + Shipped()
                                            + "\nAnother program holds the database locked.\n"
                                              "Close the program that uses it, then start Lumra again."});
        QVERIFY(lock.exec("ROLLBACK"));
        holder.close();
    }
    QSqlDatabase::removeDatabase("holder");
}

void CatalogueOpeningTest::soundCatalogueOpens()
{
    CreateFixtureDatabase(Shipped(), kSoundCatalogue);
    ScriptedMessageSink sink;
    CHexlonCore core;
    QVERIFY(core.ConnectCatalogueAtStartUp());
    QVERIFY(core.m_Connection.IsOpen());
    QVERIFY(sink.messages.isEmpty());
}

void CatalogueOpeningTest::userCopyRemovedOnRequest()
{
    CreateFixtureDatabase(Shipped(), kSoundCatalogue);
    // The folder of the user's copy lies below the data folder and may not exist yet; writing the
    // file would fail without it.
    QVERIFY(QDir().mkpath(QFileInfo(UserCatalogueFile()).path()));
    WriteBytes(UserCatalogueFile(), QByteArray(4096, 'x'));
    ScriptedMessageSink sink;
    // Queues one OK for the question about removal.
    sink.okAnswers << true;
    CHexlonCore core;
    QVERIFY(core.ConnectCatalogueAtStartUp());
    QCOMPARE(sink.questions.size(), 1);
    // The start and the end of the question are checked separately, which leaves the wording
    // between them free to change.
    QVERIFY2(sink.questions[0].startsWith("The catalogue cannot be opened:\n" + UserCatalogueFile()
                                          + "\nIt is not a database.\nIt is your edited copy of the catalogue."),
             qPrintable(sink.questions[0]));
    QVERIFY(sink.questions[0].endsWith("Remove it now?"));
    QVERIFY(!QFile::exists(UserCatalogueFile()));
    // With the user's copy gone, the lookup has to fall back to the shipped file.
    QCOMPARE(ActiveCatalogueFile(), Shipped());
    QVERIFY(sink.messages.isEmpty());
}

void CatalogueOpeningTest::userCopyKeptWhenDeclined()
{
    CreateFixtureDatabase(Shipped(), kSoundCatalogue);
    QVERIFY(QDir().mkpath(QFileInfo(UserCatalogueFile()).path()));
    CreateFixtureDatabase(UserCatalogueFile(), {"CREATE TABLE \"_INDEX\" (\"Series\" TEXT)"});
    ScriptedMessageSink sink;
    // No answer is queued this time, and the test relies on the sink then declining.
    CHexlonCore core;
    // Declining must not lead to the shipped catalogue being used quietly in place of the user's:
    // the connection fails although the shipped file is sound.
    QVERIFY(!core.ConnectCatalogueAtStartUp());
    QCOMPARE(sink.questions.size(), 1);
    QVERIFY(sink.questions[0].contains("\nIt lacks the table \"_TRANSLATE\".\n"));
    QVERIFY(QFile::exists(UserCatalogueFile()));
}

QTEST_GUILESS_MAIN(CatalogueOpeningTest)
#include "tst_CatalogueOpening.moc"
