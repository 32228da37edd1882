// A model's row in its series table: the first row, in stored order, whose model reads as the
// wanted text exactly (case, blanks and digits as they stand), whatever type or collation the
// catalogue stored it with; a table that holds rows but not the model reads as found nothing.
// The same with the rows kept for a report, which reads each table once.
#include "support/CatalogueFixture.h"
#include "support/FixtureDatabase.h"
#include "support/ScriptedMessageSink.h"
#include "foundation/CatalogueReader.h"
#include "model/units/ModelRow.h"

#include <QTest>

#include <optional>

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
    void keptRowsReadEachTableOnce();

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
    QTest::addColumn<bool>("kept");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("cell");
    struct Case {
        const char* name;
        QString table;
        QString model;
        QString cell;
    };
    const Case cases[] = {
        {"first of equal rows", "Mixed", "M1", "first"},
        {"case counts", "Mixed", "m1", "lower"},
        {"trailing blank counts", "Mixed", "M1 ", "trailing blank"},
        {"leading blank not there", "Mixed", " M1", ""},
        {"whole number as its digits", "Mixed", "123", "whole number"},
        {"whole number, other digits", "Mixed", "0123", ""},
        {"real as printed", "Mixed", "2.5", "real"},
        {"real, other spelling", "Mixed", "2.50", ""},
        {"empty model finds the null first", "Mixed", "", "null"},
        {"null model finds the null first", "Mixed", QString(), "null"},
        {"case-folding column, upper", "Folded", "AB", "upper"},
        {"case-folding column, lower", "Folded", "ab", "lower"},
        {"case-folding column, mixed", "Folded", "Ab", ""},
        {"case-folding column, blank", "Folded", "CD ", ""},
        {"trimming column, bare", "Trimmed", "X", "bare"},
        {"trimming column, blank", "Trimmed", "X ", "blank"},
        {"numeric column, stored number", "Numbered", "7", "seven"},
        {"numeric column, as inserted", "Numbered", "007", ""},
        {"numeric column, real", "Numbered", "1.5", "one and a half"},
        {"numeric column, text", "Numbered", "X7", "text"},
    };
    for (const bool kept : {false, true})
        for (const Case& c : cases)
            QTest::addRow("%s%s", c.name, kept ? ", rows kept" : "") << kept << c.table << c.model << c.cell;
}

void TestModelRow::firstExactMatch()
{
    QFETCH(bool, kept);
    std::optional<CModelRowCache> rows;
    if (kept)
        rows.emplace();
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
    for (const bool kept : {false, true}) {
        std::optional<CModelRowCache> rows;
        if (kept)
            rows.emplace();
        for (const QString table : {"Empty", "Nowhere", "Mixed\" where 1 --"}) {
            bool called = false;
            QVERIFY2(!ReadModelRow(table, "M1", [&](CAdoRecordSet&) { called = true; }, "Database error"),
                     qPrintable(table));
            QVERIFY(!called);
        }
    }
    QVERIFY(sink.messages.isEmpty());
}

// Rows kept for a report come from one read of the table: a row added meanwhile shows only to
// look-ups after the report; a scope inside another uses the outer one's rows.
void TestModelRow::keptRowsReadEachTableOnce()
{
    const QString path = qEnvironmentVariable("LUMRA_HOME") + "/Product.db";
    const auto cell = [](const QString& model) { return ReadModelCell("Mixed", model, "Cell", "Database error"); };
    {
        CModelRowCache report;
        QCOMPARE(cell("M1"), QString("first"));
        CreateFixtureDatabase(path, {"insert into \"Mixed\" values ('M9', 'added')"});
        QCOMPARE(cell("M9"), QString());
        CModelRowCache inner;
        QCOMPARE(CModelRowCache::Active(), &report);
        QCOMPARE(cell("M9"), QString());
    }
    QCOMPARE(CModelRowCache::Active(), nullptr);
    QCOMPARE(cell("M9"), QString("added"));
}

QTEST_GUILESS_MAIN(TestModelRow)
#include "tst_ModelRow.moc"
