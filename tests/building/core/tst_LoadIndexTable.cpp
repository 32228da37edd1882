/*
 * Checks how load index tables are read from the catalogue: the nations a table names and the rows
 * of one nation. Apart from the last test, each fills a CatalogueFixture, shares it and only then
 * reads. Two kinds of failure are kept apart: a missing table returns false without a message,
 * while a read that breaks off returns false and shows a database error, and the output list is
 * empty after both. The last test opens the sample database on a connection of its own and checks
 * its contents.
 */
#include "building/core/LoadIndexTable.h"
#include "foundation/CatalogueReader.h"
#include "platform/NumberText.h"
#include "support/CatalogueFixture.h"
#include "support/ScriptedMessageSink.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

class LoadIndexTableTest : public QObject {
    Q_OBJECT
private slots:
    void nationsInOrderOfFirstAppearance();
    void rowsOfOneNation();
    void tableWithoutNationColumnKeepsEveryRow();
    void missingTableReadsNothingSilently();
    void failedReadShowsDatabaseError();
    void sampleCatalogueHasEveryLanguage();
};

namespace {
const QStringList kColumns{"ID", "Function of room", "Estimated Cooling load index by area",
                           "Estimated Heating load index by area", "Nation"};

void AddIndexes(CatalogueFixture& fixture)
{
    // The order of rows matters to the tests: Italy stands between two rows of China, and the last
    // nation differs from China only in its first letter's case.
    fixture.AddTable("_LoadIndex", kColumns,
                     {{1, "Office", "150", "90", "China"},
                      {2, "Shop", "200", "100", "China"},
                      {3, "Office", "135", "77", "Italy"},
                      {4, "Restaurant", "280", "130", "China"},
                      {5, "Office", "200", "30", "UAE"},
                      {6, "Office", "140", "90", "china"}});
}
} // namespace

void LoadIndexTableTest::nationsInOrderOfFirstAppearance()
{
    CatalogueFixture fixture;
    AddIndexes(fixture);
    fixture.Share();
    // The old entry shows that the reader replaces the list's contents rather than adding to them.
    QStringList nations{"left over"};
    QVERIFY(ReadLoadIndexNations("_LoadIndex", nations));
    // China stands in rows 1, 2 and 4 but is listed once, at its first place; "china" counts as a
    // nation of its own.
    QCOMPARE(nations, QStringList({"China", "Italy", "UAE", "china"}));
}

void LoadIndexTableTest::rowsOfOneNation()
{
    CatalogueFixture fixture;
    AddIndexes(fixture);
    fixture.Share();
    QList<LoadIndexRow> rows;
    QVERIFY(ReadLoadIndexRows("_LoadIndex", "China", rows));
    // Rows 1, 2 and 4 match. Ignoring case would also bring in row 6 and make four.
    QCOMPARE(rows.size(), 3);
    QCOMPARE(rows[0].function, QString("Office"));
    QCOMPARE(rows[1].cooling, QString("200"));
    QCOMPARE(rows[2].heating, QString("130"));
    // A nation the table lacks is no failure: the call returns true and clears the three rows left
    // from the call before.
    QVERIFY(ReadLoadIndexRows("_LoadIndex", "Japan", rows));
    QVERIFY(rows.isEmpty());
}

void LoadIndexTableTest::tableWithoutNationColumnKeepsEveryRow()
{
    CatalogueFixture fixture;
    fixture.AddTable("_LoadIndex", {"ID", "Function of room", "Estimated Cooling load index by area",
                                    "Estimated Heating load index by area"},
                     {{1, "Office", "150", "90"}, {2, "Shop", "200", "100"}});
    fixture.Share();
    QList<LoadIndexRow> rows;
    // With no Nation column there is nothing to filter by, so the nation asked for is disregarded
    // and both rows come back.
    QVERIFY(ReadLoadIndexRows("_LoadIndex", "China", rows));
    QCOMPARE(rows.size(), 2);
}

void LoadIndexTableTest::missingTableReadsNothingSilently()
{
    CatalogueFixture fixture;
    AddIndexes(fixture);
    fixture.Share();
    ScriptedMessageSink sink;
    QStringList nations{"left over"};
    QVERIFY(!ReadLoadIndexNations(LoadIndexTableName("Italian"), nations));
    QVERIFY(nations.isEmpty());
    // Filled beforehand, so the check below proves that a failed read clears the list as well.
    QList<LoadIndexRow> rows{{"a", "b", "c"}};
    QVERIFY(!ReadLoadIndexRows("_LoadIndex_Italian", "Italia", rows));
    QVERIFY(rows.isEmpty());
    QVERIFY(sink.messages.isEmpty());
}

void LoadIndexTableTest::failedReadShowsDatabaseError()
{
    CatalogueFixture fixture;
    AddIndexes(fixture);
    fixture.Share();
    ScriptedMessageSink sink;
    // The failure stays set for both reads below, until -1 switches it off.
    SetCatalogueWalkFailureForTest(2);
    QStringList nations;
    const bool read = ReadLoadIndexNations("_LoadIndex", nations);
    QList<LoadIndexRow> rows;
    const bool rowsRead = ReadLoadIndexRows("_LoadIndex", "China", rows);
    // Switched off before the first check, because a failing QVERIFY returns at once and would
    // leave the failure set for the tests that follow. That is why both results are kept in
    // variables.
    SetCatalogueWalkFailureForTest(-1);
    QVERIFY(!read);
    QVERIFY(!rowsRead);
    QVERIFY(nations.isEmpty());
    QVERIFY(rows.isEmpty());
    QCOMPARE(sink.messages, QStringList({"Database error", "Database error"}));
}

// The sample catalogue: a table per language and the English one, each with the same nations'
// rows, every index a plain number of W/m2 that makes sense for a room.
void LoadIndexTableTest::sampleCatalogueHasEveryLanguage()
{
    // A named connection keeps this database apart from Qt's default connection.
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "sample");
    db.setDatabaseName(LUMRA_BIN_DIR "/Product.db");
    // Read-only, so the test cannot alter the sample, and SQLite does not create an empty database
    // if the file is missing.
    db.setConnectOptions("QSQLITE_OPEN_READONLY");
    QVERIFY(db.open());
    int englishRows = -1;
    for (const char* language : {"", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish",
                                    "Polish", "Chinese", "Portuguese"}) {
        // The first entry takes the plain table, whose row count then becomes the measure for the
        // ten languages after it.
        const QString table = *language ? LoadIndexTableName(language) : QString("_LoadIndex");
        QSqlQuery query(db);
        QVERIFY2(query.exec("select * from \"" + table + "\""), qPrintable(table));
        int rows = 0;
        QSet<QString> nations;
        while (query.next()) {
            ++rows;
            nations << query.value("Nation").toString();
            QVERIFY(!query.value("Function of room").toString().isEmpty());
            const QString cooling = query.value("Estimated Cooling load index by area").toString();
            const QString heating = query.value("Estimated Heating load index by area").toString();
            // The text must already have the form TypedNumberText gives, so a comma or blanks
            // would fail. Both cooling bounds are exclusive; the heating index below may be 0.
            QVERIFY2(TypedNumberText(cooling) == cooling && ParseLeadingNumber(cooling) > 50 &&
                         ParseLeadingNumber(cooling) < 500,
                     qPrintable(table + ": " + cooling));
            QVERIFY2(TypedNumberText(heating) == heating && ParseLeadingNumber(heating) >= 0 &&
                         ParseLeadingNumber(heating) < 300,
                     qPrintable(table + ": " + heating));
        }
        QVERIFY2(nations.size() >= 5, qPrintable(table));
        if (englishRows < 0)
            englishRows = rows;
        QCOMPARE(rows, englishRows);
    }
    db.close();
    // Qt warns that a connection is still in use if a QSqlDatabase copy outlives it, so the
    // variable is emptied before the connection is removed.
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase("sample");
}

QTEST_GUILESS_MAIN(LoadIndexTableTest)
#include "tst_LoadIndexTable.moc"
