// A model's row in its series table: the first row, in stored order, whose model reads as the
// wanted text exactly (case, blanks and digits as they stand), whatever type or collation the
// catalogue stored it with; a table that holds rows but not the model reads as found nothing.
#include "support/CatalogueFixture.h"
#include "support/FixtureDatabase.h"
#include "support/ScriptedMessageSink.h"
#include "foundation/CatalogueReader.h"
#include "model/units/ModelRow.h"

#include <QTest>

namespace {
const QString kModel = QStringLiteral("Model+Model+Model");
}

class TestModelRow : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void firstExactMatch_data();
    void firstExactMatch();
    void missingOrEmptyTable();

private:
    std::unique_ptr<CatalogueFixture> m_fixture;
};

void TestModelRow::init()
{
    m_fixture = std::make_unique<CatalogueFixture>();
    // Untyped: each model keeps the type it was stored with.
    m_fixture->AddTable("Mixed", {kModel, "Cell"},
                        {{"m1", "lower"},
                         {"M1 ", "trailing blank"},
                         {"M1", "first"},
                         {"M1", "second"},
                         {123, "whole number"},
                         {2.5, "real"},
                         {QVariant(), "null"},
                         {"", "empty"}});
    m_fixture->AddTable("Empty", {kModel, "Cell"});
    const QString path = qEnvironmentVariable("LUMRA_HOME") + "/Product.db";
    CreateFixtureDatabase(path, {
        // A collation that folds case and one that drops trailing blanks.
        "create table \"Folded\" (\"Model+Model+Model\" TEXT COLLATE NOCASE, \"Cell\" TEXT)",
        "insert into \"Folded\" values ('ab', 'lower'), ('AB', 'upper'), ('Cd ', 'blank')",
        "create table \"Trimmed\" (\"Model+Model+Model\" TEXT COLLATE RTRIM, \"Cell\" TEXT)",
        "insert into \"Trimmed\" values ('X ', 'blank'), ('X', 'bare')",
        // Numeric columns turn number-like texts into numbers.
        "create table \"Numbered\" (\"Model+Model+Model\" INTEGER, \"Cell\" TEXT)",
        "insert into \"Numbered\" values ('007', 'seven'), ('X7', 'text'), ('1.50', 'one and a half')",
    });
    m_fixture->Share();
}

void TestModelRow::cleanup()
{
    m_fixture.reset();
}

void TestModelRow::firstExactMatch_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("cell");
    QTest::newRow("first of equal rows") << "Mixed" << "M1" << "first";
    QTest::newRow("case counts") << "Mixed" << "m1" << "lower";
    QTest::newRow("trailing blank counts") << "Mixed" << "M1 " << "trailing blank";
    QTest::newRow("leading blank not there") << "Mixed" << " M1" << "";
    QTest::newRow("whole number as its digits") << "Mixed" << "123" << "whole number";
    QTest::newRow("whole number, other digits") << "Mixed" << "0123" << "";
    QTest::newRow("real as printed") << "Mixed" << "2.5" << "real";
    QTest::newRow("real, other spelling") << "Mixed" << "2.50" << "";
    QTest::newRow("empty model finds the null first") << "Mixed" << "" << "null";
    QTest::newRow("null model finds the null first") << "Mixed" << QString() << "null";
    QTest::newRow("case-folding column, upper") << "Folded" << "AB" << "upper";
    QTest::newRow("case-folding column, lower") << "Folded" << "ab" << "lower";
    QTest::newRow("case-folding column, mixed") << "Folded" << "Ab" << "";
    QTest::newRow("case-folding column, blank") << "Folded" << "CD " << "";
    QTest::newRow("trimming column, bare") << "Trimmed" << "X" << "bare";
    QTest::newRow("trimming column, blank") << "Trimmed" << "X " << "blank";
    QTest::newRow("numeric column, stored number") << "Numbered" << "7" << "seven";
    QTest::newRow("numeric column, as inserted") << "Numbered" << "007" << "";
    QTest::newRow("numeric column, real") << "Numbered" << "1.5" << "one and a half";
    QTest::newRow("numeric column, text") << "Numbered" << "X7" << "text";
}

void TestModelRow::firstExactMatch()
{
    QFETCH(QString, table);
    QFETCH(QString, model);
    QFETCH(QString, cell);
    ScriptedMessageSink sink;
    QStringList cells;
    QVERIFY(ReadModelRow(table, model, [&](CAdoRecordSet& rs) { cells << FieldText(rs, "Cell"); }, "Database error"));
    QCOMPARE(cells, cell.isEmpty() ? QStringList() : QStringList({cell}));
    QCOMPARE(ReadModelCell(table, model, "Cell", "Database error"), cell);
    QVERIFY(sink.messages.isEmpty());
}

void TestModelRow::missingOrEmptyTable()
{
    ScriptedMessageSink sink;
    for (const QString table : {"Empty", "Nowhere", "Mixed\" where 1 --"}) {
        bool called = false;
        QVERIFY2(!ReadModelRow(table, "M1", [&](CAdoRecordSet&) { called = true; }, "Database error"),
                 qPrintable(table));
        QVERIFY(!called);
    }
    QVERIFY(sink.messages.isEmpty());
}

QTEST_GUILESS_MAIN(TestModelRow)
#include "tst_ModelRow.moc"
