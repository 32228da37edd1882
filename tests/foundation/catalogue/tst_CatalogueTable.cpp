// The product table as the catalogue browser shows and edits it: shown columns and their header
// parts, merged quantity runs that never overlap, and writes that reach the right model.
#include "support/CatalogueFixture.h"
#include "foundation/catalogue/CatalogueTable.h"
#include "foundation/DatabaseConnectionString.h"
#include "platform/AdoRecordSet.h"

#include <QTest>

// Checks how a stored product table becomes shown columns, header parts and models, how equal
// quantities are grouped into runs, and what the edit, add and delete calls change. Each slot
// builds its own CatalogueFixture, so no slot depends on rows left by another. Tables are added
// first; the slots whose writes should work then reopen the connection through Writable. Their
// results are read back from the stored table with ColumnValues, so a write that only reported
// success would still fail the test.
class TestCatalogueTable : public QObject {
    Q_OBJECT
private slots:
    void twoModelsShowTwoRows();
    void quantityRuns_data();
    void quantityRuns();
    void editReachesRowAndColumn();
    void editOfHiddenOrUnknownColumnWritesNothing();
    void addNamesTheNextModel();
    void deleteRemovesTheFirstOfDuplicates();
    void hostileNamesStayIdentifiers();
    void missingTableFails();
};

namespace {
// The fixture's catalogue opened for writing, as the browser opens it in modification mode.
CAdoConnection* Writable(CatalogueFixture& fixture)
{
    CAdoConnection* connection = fixture.Connection();
    // Callers dereference the result at once, so a failed open ends the program here. QVERIFY
    // could not serve, because it leaves the function with a plain return and this one has a
    // result.
    if (!connection->Open(BuildDatabaseConnectionString("Product.db"), CAdoConnection::Writable))
        qFatal("fixture catalogue did not open for writing");
    return connection;
}

// Positions passed to ColumnValues count these stored columns from 0, hidden ones included: 1 is
// the model name, 2 the picture, 3 the capacity. "ID" and "_BMP" are the two that the browser does
// not show.
const QStringList kColumns{"ID", "Model+Model+Model", "_BMP", "Capacity+Cooling+kW"};

// Collects one column as text, top to bottom, in the order the record set delivers the rows; an
// empty table gives an empty list.
QStringList ColumnValues(CAdoConnection* connection, const QString& table, int position)
{
    CAdoRecordSet set(connection);
    set.OpenTable(table);
    QStringList values;
    for (set.MoveFirst(); !set.IsEOF(); set.MoveNext()) {
        // Declared inside the loop so that each row starts with an empty string and cannot inherit
        // the text of the row before.
        QString value;
        set.GetFieldValue(position, value);
        values.append(value);
    }
    return values;
}
} // namespace

void TestCatalogueTable::twoModelsShowTwoRows()
{
    CatalogueFixture fixture;
    fixture.AddTable("T", kColumns, {{1, "A1", "a.bmp", 2.5}, {2, "A2", "b.bmp", 3.6}});
    CCatalogueTable table;
    QVERIFY(ReadCatalogueTable(*fixture.Connection(), "T", table));
    QCOMPARE(table.m_arColumns, QStringList({"Model+Model+Model", "Capacity+Cooling+kW"}));
    // One entry per shown column, each with four parts: "Capacity+Cooling+kW" splits at the plus
    // signs into three, and the fourth stays empty.
    QCOMPARE(table.m_arHeaders, QList<QStringList>({{"Model", "Model", "Model", ""}, {"Capacity", "Cooling", "kW", ""}}));
    QCOMPARE(table.m_arModels, QList<QStringList>({{"A1", "2.5"}, {"A2", "3.6"}}));
    // The first parts, "Model" and "Capacity", differ, so there is nothing to merge.
    QVERIFY(QuantityRuns(table.m_arHeaders).isEmpty());
}

// A run holds the first and last index of neighbouring equal quantities, both inclusive: "Cap" at
// 1 and 2 gives {1, 2}. A quantity standing alone gives no run.
void TestCatalogueTable::quantityRuns_data()
{
    QTest::addColumn<QStringList>("quantities");
    QTest::addColumn<QList<CHeaderRun>>("runs");
    QTest::newRow("none") << QStringList{"Model", "A", "B"} << QList<CHeaderRun>{};
    QTest::newRow("pair") << QStringList{"Model", "Cap", "Cap", "Pow"} << QList<CHeaderRun>{{1, 2}};
    // This run is closed by the end of the list, not by a different quantity after it.
    QTest::newRow("at end") << QStringList{"Model", "Pow", "Cap", "Cap", "Cap"} << QList<CHeaderRun>{{2, 4}};
    QTest::newRow("two runs") << QStringList{"Model", "A", "A", "B", "B"} << QList<CHeaderRun>{{1, 2}, {3, 4}};
    // Row 0 is merged across its header cells; a run may not take it in too.
    QTest::newRow("row 0 left alone") << QStringList{"Model", "Model", "Model"} << QList<CHeaderRun>{{1, 2}};
    QTest::newRow("single row") << QStringList{"Model"} << QList<CHeaderRun>{};
}

void TestCatalogueTable::quantityRuns()
{
    QFETCH(QStringList, quantities);
    QFETCH(QList<CHeaderRun>, runs);
    QList<QStringList> headers;
    // The other parts are the same in every header, so only the first part can decide where a run
    // starts and ends.
    for (const QString& quantity : quantities)
        headers.append({quantity, "x", "y"});
    QCOMPARE(QuantityRuns(headers), runs);
}

void TestCatalogueTable::editReachesRowAndColumn()
{
    CatalogueFixture fixture;
    fixture.AddTable("T", kColumns, {{1, "A1", "a.bmp", 2.5}, {2, "A2", "b.bmp", 3.6}, {3, "A3", "", 4}});
    // The row is a zero-based index, not the ID: 1 means the second model, whose ID is 2. The
    // column is given by its full stored name.
    QVERIFY(WriteCatalogueCell(*Writable(fixture), "T", "Capacity+Cooling+kW", 1, "9.9"));
    QCOMPARE(ColumnValues(fixture.Connection(), "T", 3), QStringList({"2.5", "9.9", "4"}));
    // With three rows, a write to the wrong row or to all rows would show in the capacities, and
    // one to the wrong column would show here.
    QCOMPARE(ColumnValues(fixture.Connection(), "T", 1), QStringList({"A1", "A2", "A3"}));
}

void TestCatalogueTable::editOfHiddenOrUnknownColumnWritesNothing()
{
    CatalogueFixture fixture;
    fixture.AddTable("T", kColumns, {{1, "A1", "a.bmp", 2.5}});
    QVERIFY(!WriteCatalogueCell(*Writable(fixture), "T", "_BMP", 0, "x"));
    QVERIFY(!WriteCatalogueCell(*Writable(fixture), "T", "Nope", 0, "x"));
    // The column is valid here, but the table has only row 0, so row 1 must be refused.
    QVERIFY(!WriteCatalogueCell(*Writable(fixture), "T", "Capacity+Cooling+kW", 1, "x"));
    QCOMPARE(ColumnValues(fixture.Connection(), "T", 2), QStringList({"a.bmp"}));
    QCOMPARE(ColumnValues(fixture.Connection(), "T", 3), QStringList({"2.5"}));
}

void TestCatalogueTable::addNamesTheNextModel()
{
    CatalogueFixture fixture;
    QList<QVariantList> rows;
    // Twelve rows take the numbering into two digits. Row count and highest ID are both 12, so the
    // expected 13 fits either as its source; the "M1" to "M12" names play no part.
    for (int i = 1; i <= 12; ++i)
        rows.append({i, QString("M%1").arg(i), "", 1.0});
    fixture.AddTable("T", kColumns, rows);
    QVERIFY(AddCatalogueModel(*Writable(fixture), "T"));
    const QStringList names = ColumnValues(fixture.Connection(), "T", 1);
    QCOMPARE(names.size(), 13);
    QCOMPARE(names.last(), QString("Model13"));
}

void TestCatalogueTable::deleteRemovesTheFirstOfDuplicates()
{
    CatalogueFixture fixture;
    // The two "B" rows differ in capacity, which shows which of them was deleted: 1 and 3 remain,
    // so the row with 2 went.
    fixture.AddTable("T", kColumns, {{1, "A", "", 1}, {2, "B", "", 2}, {3, "B", "", 3}});
    QVERIFY(DeleteCatalogueModel(*Writable(fixture), "T", "B"));
    QCOMPARE(ColumnValues(fixture.Connection(), "T", 3), QStringList({"1", "3"}));
    // A "B" row is still there, so this fails only because names are matched with regard to case.
    QVERIFY(!DeleteCatalogueModel(*Writable(fixture), "T", "b"));
    QCOMPARE(ColumnValues(fixture.Connection(), "T", 3), QStringList({"1", "3"}));
}

void TestCatalogueTable::hostileNamesStayIdentifiers()
{
    CatalogueFixture fixture;
    // The quote and semicolon would end the identifier and start a second statement if the name
    // were put into SQL unquoted. Table "U" exists to show that no such statement ran.
    const QString table = "T\"; DROP TABLE \"U";
    fixture.AddTable(table, {"ID", "Na'me", "Cap'+x+y"}, {{1, "A", "1"}});
    fixture.AddTable("U", {"ID"}, {{1}});
    // The single quotes in the column name and in the value must likewise reach the database as
    // plain text.
    QVERIFY(WriteCatalogueCell(*Writable(fixture), table, "Cap'+x+y", 0, "2'); --"));
    QCOMPARE(ColumnValues(fixture.Connection(), table, 2), QStringList({"2'); --"}));
    QVERIFY2(AddCatalogueModel(*Writable(fixture), table), qPrintable(fixture.Connection()->GetLastErrorText()));
    QCOMPARE(ColumnValues(fixture.Connection(), "U", 0), QStringList({"1"}));
}

void TestCatalogueTable::missingTableFails()
{
    CatalogueFixture fixture;
    // The catalogue does hold a table, so the calls below fail on the name and not on an empty
    // database.
    fixture.AddTable("T", kColumns, {});
    CCatalogueTable table;
    QVERIFY(!ReadCatalogueTable(*fixture.Connection(), "Missing", table));
    QVERIFY(!AddCatalogueModel(*fixture.Connection(), "Missing"));
    fixture.Connection()->GetLastErrorText();
}

// The Q_OBJECT class is defined in this source file, so the moc output has to be included at its
// end. The guiless main creates no GUI application.
QTEST_GUILESS_MAIN(TestCatalogueTable)
#include "tst_CatalogueTable.moc"
