// The capacity tables of an outdoor unit's models: the list of tables, the catalogue name of an
// entry, the reading of a table (quoted, never spliced into the SQL) and the runs of equal values
// the grid joins.
#include "selection/core/CapacityTable.h"

#include "support/CatalogueFixture.h"
#include "support/ScriptedMessageSink.h"

#include <QTest>

using Runs = QList<QPair<int, int>>;

class CapacityTableTest : public QObject {
    Q_OBJECT
private slots:
    void entries_data()
    {
        QTest::addColumn<QStringList>("models");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("two equal modules") << QStringList{"A1", "A1"} << QStringList{"A1_C", "A1_H"};
        QTest::newRow("three modules") << QStringList{"B", "A", "B"} << QStringList{"B_C", "B_H", "A_C", "A_H"};
        QTest::newRow("none") << QStringList() << QStringList();
    }
    void entries()
    {
        QFETCH(QStringList, models);
        QFETCH(QStringList, entries);
        QCOMPARE(CapacityTableEntries(models), entries);
    }

    void readsTheFieldsAfterTheKey()
    {
        CatalogueFixture catalogue;
        catalogue.AddTable("M_1_C", {"ID", "pre", "DB", "19TC"}, {{1, 50.0, 20.0, 24.1}, {2, 50.0, 25.0, 23.5}});
        catalogue.AddTable("EMPTY_C", {"ID", "pre", "DB"});
        catalogue.AddTable("KEY_C", {"ID"}, {{1}});
        catalogue.Share();
        ScriptedMessageSink sink;

        // An entry with "." reads the table named with "_".
        const std::optional<CCapacityTable> table = ReadCapacityTable("M.1_C");
        QVERIFY(table);
        QCOMPARE(table->m_arTitles, QStringList({"pre", "DB", "19TC"}));
        QCOMPARE(table->m_arRows, QList<QStringList>({{"50", "20", "24.1"}, {"50", "25", "23.5"}}));

        const std::optional<CCapacityTable> empty = ReadCapacityTable("EMPTY_C");
        QVERIFY(empty);
        QCOMPARE(empty->m_arTitles, QStringList({"pre", "DB"}));
        QVERIFY(empty->m_arRows.isEmpty());

        // Nothing after the key, no table, a name made to break out of its quotes.
        QVERIFY(!ReadCapacityTable("KEY_C"));
        QVERIFY(!ReadCapacityTable("MISSING_C"));
        QVERIFY(!ReadCapacityTable("M_1_C\" where 0 union select 1, 2, 3, 4 --"));
        QVERIFY(sink.messages.isEmpty());
    }

    void equalRuns_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<Runs>("runs");
        QTest::newRow("20 20 27 27 27") << QStringList{"20", "20", "27", "27", "27"} << Runs{{0, 2}, {2, 3}};
        QTest::newRow("all differ") << QStringList{"20", "27", "20"} << Runs();
        QTest::newRow("one run at the end") << QStringList{"1", "2", "2"} << Runs{{1, 2}};
        QTest::newRow("none") << QStringList() << Runs();
    }
    void equalRuns()
    {
        QFETCH(QStringList, texts);
        QFETCH(Runs, runs);
        QCOMPARE(EqualTextRuns(texts), runs);
    }
};

QTEST_GUILESS_MAIN(CapacityTableTest)
#include "tst_CapacityTable.moc"
