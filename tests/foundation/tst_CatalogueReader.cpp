/*
 * Reads catalogue tables row by row through a callback and checks what the caller gets back when
 * the table is sound, missing, empty or fails midway. One fixture database is built and opened for
 * the whole run, and most tests read it through the same connection. The failure switch, the
 * language object and the core are global, so they are reset after each test. Only a failed walk
 * shows a message, in the current language; a missing or empty table is reported by the return
 * value alone.
 */
#include "foundation/CatalogueReader.h"
#include "foundation/HexlonCore.h"
#include "foundation/Language.h"
#include "platform/AdoConnection.h"
#include "platform/AdoRecordSet.h"
#include "support/FixtureDatabase.h"
#include "support/ScriptedMessageSink.h"

#include <QTemporaryDir>
#include <QTest>

class CatalogueReaderTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void readsEveryRowInOrder();
    void missingOrEmptyTableIsSilent_data();
    void missingOrEmptyTableIsSilent();
    void walkErrorKeepsEarlierRows_data();
    void walkErrorKeepsEarlierRows();
    void tableNamesAreQuoted();
    void conditionWithBoundValues();
    void sharedConnection();

private:
    // Collects one model for each row visited; ok, when given, receives the reader's own verdict,
    // which an empty list alone would not tell.
    QStringList ReadModels(const QString& table, bool* ok = nullptr);

    QTemporaryDir m_dir;
    CAdoConnection m_connection;
};

void CatalogueReaderTest::initTestCase()
{
    // Series has four rows so that a walk can fail before, between and after the rows a test looks
    // at. The table name odd "name is written with its quote doubled, as SQL requires inside a
    // quoted name.
    const QString path = CreateFixtureDatabase(m_dir.filePath("Product.db"), {
        "create table \"_TRANSLATE\" (\"ID\" INTEGER, \"English\" TEXT, \"German\" TEXT)",
        "insert into \"_TRANSLATE\" values (1, 'Database error', 'Datenbankfehler'),"
        " (2, 'Database Find error!', 'Suchfehler'),"
        " (3, 'Lumra System Selection Software', 'Lumra Systemauswahl')",
        "create table \"Series\" (\"Model+Model+Model\" TEXT, \"Capacity+Cooling+kW\" TEXT)",
        "insert into \"Series\" values ('M1', '2.2'), ('M2', '2.8'), ('M3', '3.6'), ('M4', '4.5')",
        "create table \"_Empty\" (\"A\" TEXT)",
        "create table \"odd \"\"name\" (\"Model+Model+Model\" TEXT)",
        "insert into \"odd \"\"name\" values ('Q')",
        "create table \"_Rule\" (\"pre\" REAL, \"DB\" REAL, \"Model+Model+Model\" TEXT)",
        "insert into \"_Rule\" values (1.5, 10, 'R1'), (2.5, 20, 'R2'), (3.5, 30, 'R3')",
    });
    QVERIFY(m_connection.Open(FixtureConnectionString(path)));
}

// Runs after a failed test too. Without it the next test would inherit the armed failure, or a
// pointer to a language or core object that lived on the finished test's stack.
void CatalogueReaderTest::cleanup()
{
    SetCatalogueWalkFailureForTest(-1);
    SetLanguageObject(nullptr);
    SetHexlonCore(nullptr);
}

QStringList CatalogueReaderTest::ReadModels(const QString& table, bool* ok)
{
    QStringList models;
    const bool read = ReadCatalogueTable(&m_connection, table, [&](CAdoRecordSet& rs) {
        models << FieldText(rs, "Model+Model+Model");
    });
    if (ok)
        *ok = read;
    return models;
}

void CatalogueReaderTest::readsEveryRowInOrder()
{
    ScriptedMessageSink sink;
    bool ok = false;
    QCOMPARE(ReadModels("Series", &ok), QStringList({"M1", "M2", "M3", "M4"}));
    QVERIFY(ok);
    QStringList missing;
    // An unknown column reads as empty text and does not end the walk: four rows give four empty
    // strings.
    ReadCatalogueTable(&m_connection, "Series", [&](CAdoRecordSet& rs) { missing << FieldText(rs, "Nope"); });
    QCOMPARE(missing, QStringList({"", "", "", ""}));
    QVERIFY(sink.messages.isEmpty());
}

void CatalogueReaderTest::missingOrEmptyTableIsSilent_data()
{
    QTest::addColumn<QString>("table");
    QTest::newRow("missing") << "_Nothing";
    QTest::newRow("empty") << "_Empty";
}

void CatalogueReaderTest::missingOrEmptyTableIsSilent()
{
    QFETCH(QString, table);
    ScriptedMessageSink sink;
    // Starts as true so that the check below proves the reader returned false.
    bool ok = true;
    QVERIFY(ReadModels(table, &ok).isEmpty());
    QVERIFY(!ok);
    QVERIFY(sink.messages.isEmpty());
    QCOMPARE(m_connection.GetLastErrorText(), QString());  // fetched and discarded
}

// failAt counts rows from zero and is the row at which the walk breaks. The key is the message to
// show, looked up in the German column.
void CatalogueReaderTest::walkErrorKeepsEarlierRows_data()
{
    QTest::addColumn<int>("failAt");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QString>("message");
    QTest::newRow("first row") << 0 << QByteArray("Database error") << "Datenbankfehler";
    QTest::newRow("third row") << 2 << QByteArray("Database error") << "Datenbankfehler";
    QTest::newRow("reader's own key") << 3 << QByteArray("Database Find error!") << "Suchfehler";
    // This key has no row in _TRANSLATE, so the key itself is shown.
    QTest::newRow("key without translation") << 1 << QByteArray("Database search Error") << "Database search Error";
}

void CatalogueReaderTest::walkErrorKeepsEarlierRows()
{
    QFETCH(int, failAt);
    QFETCH(QByteArray, key);
    QFETCH(QString, message);
    CLanguage language(&m_connection, "German");
    SetLanguageObject(&language);
    // The translation is loaded before the failure is armed, so that the failure strikes the walk
    // over Series and nothing earlier.
    QCOMPARE(language.LoadTranslation(), 1);

    ScriptedMessageSink sink;
    SetCatalogueWalkFailureForTest(failAt);
    QStringList models;
    const bool ok = ReadCatalogueTable(&m_connection, "Series", [&](CAdoRecordSet& rs) {
        models << FieldText(rs, "Model+Model+Model");
    }, key.constData());
    QVERIFY(!ok);
    // Rows before the break stay delivered: failAt 2 leaves M1 and M2, failAt 0 leaves none.
    QCOMPARE(models, QStringList({"M1", "M2", "M3", "M4"}).mid(0, failAt));
    QCOMPARE(sink.messages, QStringList({message}));
    QCOMPARE(sink.captions, QStringList({"Lumra"}));
}

void CatalogueReaderTest::tableNamesAreQuoted()
{
    ScriptedMessageSink sink;
    QCOMPARE(ReadModels("odd \"name"), QStringList({"Q"}));
    // A name that would end the statement early reads as a missing table.
    QVERIFY(ReadModels("Series\"; drop table \"Series").isEmpty());
    // All four rows are still there, so the drop hidden in the name was not carried out.
    QCOMPARE(ReadModels("Series").size(), 4);
    QVERIFY(sink.messages.isEmpty());
}

void CatalogueReaderTest::conditionWithBoundValues()
{
    QStringList models;
    // The values fill the question marks from left to right. R1 (1.5, 10) and R2 (2.5, 20) lie
    // within 1 to 3 and 5 to 25; R3 fails on 3.5 < 3.
    const bool ok = ReadCatalogueQuery(&m_connection, "_Rule",
        "\"pre\" > ? and \"pre\" < ? and \"DB\" > ? and \"DB\" < ?", {1.0, 3.0, 5.0, 25.0},
        [&](CAdoRecordSet& rs) { models << FieldText(rs, "Model+Model+Model"); });
    QVERIFY(ok);
    QCOMPARE(models, QStringList({"R1", "R2"}));
}

void CatalogueReaderTest::sharedConnection()
{
    // The overload without a connection uses that of the registered core, and returns false while
    // there is none.
    QVERIFY(!ReadCatalogueTable("Series", [](CAdoRecordSet&) {}));  // no main dialog yet
    qputenv("LUMRA_HOME", m_dir.path().toUtf8());
    CHexlonCore core;
    SetHexlonCore(&core);
    QVERIFY(core.ConnectProductDatabase());
    int rows = 0;
    QVERIFY(ReadCatalogueTable("Series", [&](CAdoRecordSet&) { ++rows; }));
    QCOMPARE(rows, 4);
    qunsetenv("LUMRA_HOME");
}

QTEST_GUILESS_MAIN(CatalogueReaderTest)
#include "tst_CatalogueReader.moc"
