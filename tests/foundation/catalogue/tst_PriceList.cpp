// The optional price database: rows by position, later rows replacing earlier ones, the loaded
// flag, and a file that cannot be read named with its cause.
#include "support/CatalogueFixture.h"
#include "support/ScriptedMessageSink.h"
#include "foundation/AppFolder.h"
#include "foundation/CatalogueReader.h"
#include "foundation/catalogue/PriceList.h"

#include <QFile>
#include <QTest>

// Puts a small "Price.db" into the program folder, loads it with CPriceList and checks the
// records, the loaded flag and the fault text. Records are taken by column position and keyed by
// the model in the fourth column, so a later row with the same model replaces the earlier one. The
// flag is set after a walk that read rows and ended without an error. An unreadable file is
// reported in m_szFault, while a broken walk goes to the message sink.
class TestPriceList : public QObject {
    Q_OBJECT
private slots:
    void rowsByPosition();
    void fewerColumnsReadEmpty();
    void unreadableDatabaseIsNamed_data();
    void unreadableDatabaseIsNamed();
    void emptyTableIsSilentAndNotLoaded();
    void reloadAddsOverOldRecords();
    void walkErrorKeepsFlag();
};

// The first and third rows share the model "M1", so three rows leave two records and M1 ends with
// "C1b", 120 and 95. The numeric cell 250.5 reads as text, the seventh column does no harm, and
// the look-up respects case.
void TestPriceList::rowsByPosition()
{
    CatalogueFixture fixture;
    fixture.AddTable("Price.db", "Price", {"ID", "Series", "Code", "Model", "Price", "Net", "Note"}, {
        {1, "S", "C1", "M1", "100", "90", "x"},
        {2, "S", "C2", "M2", 250.5, "200", "y"},
        {3, "S", "C1b", "M1", "120", "95", "z"},
    });
    CPriceList list;
    list.LoadPriceList();
    QVERIFY(list.m_bLoaded);
    QCOMPARE(list.m_mapPrice.size(), 2);
    const CPriceInfo* m1 = list.FindPrice("M1");
    QVERIFY(m1);
    QCOMPARE(m1->m_szField2, QString("C1b"));
    QCOMPARE(m1->m_szField4, QString("120"));
    QCOMPARE(m1->m_szField5, QString("95"));
    QCOMPARE(list.FindPrice("M2")->m_szField4, QString("250.5"));
    QVERIFY(!list.FindPrice("m1"));
}

// The table ends after the fifth column. The sixth field then reads as empty text and the load
// still counts as successful.
void TestPriceList::fewerColumnsReadEmpty()
{
    CatalogueFixture fixture;
    fixture.AddTable("Price.db", "Price", {"ID", "Series", "Code", "Model", "Price"},
                     {{1, "S", "C1", "M1", "100"}});
    CPriceList list;
    list.LoadPriceList();
    QVERIFY(list.m_bLoaded);
    QCOMPARE(list.FindPrice("M1")->m_szField4, QString("100"));
    QCOMPARE(list.FindPrice("M1")->m_szField5, QString());
}

void TestPriceList::unreadableDatabaseIsNamed_data()
{
    QTest::addColumn<QByteArray>("bytes");  // of "Price.db"; none for a missing file
    QTest::addColumn<bool>("withoutTable");
    QTest::addColumn<QString>("cause");
    QTest::newRow("missing") << QByteArray() << false << "The file does not exist.";
    // An empty but non-null QByteArray makes the test write a file of zero bytes, whereas the null
    // one in the "missing" row writes no file.
    QTest::newRow("empty") << QByteArray("") << false << "The file is empty.";
    QTest::newRow("not a database") << QByteArray(4096, 'x') << false << "It is not a database.";
    QTest::newRow("no price table") << QByteArray() << true << "It lacks the table \"Price\".";
}

// The file, the cause and what to do, kept for whoever wanted the prices; no bare message.
void TestPriceList::unreadableDatabaseIsNamed()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, withoutTable);
    QFETCH(QString, cause);
    ScriptedMessageSink sink;
    CatalogueFixture fixture;  // a program folder without "Price.db"
    const QString path = GetAppFolder() + "/Price.db";
    // A readable database that holds some other table tests the table check apart from the file
    // checks. For the "missing" row neither branch runs.
    if (withoutTable)
        fixture.AddTable("Price.db", "Other", {"ID"}, {{1}});
    else if (!bytes.isNull()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    CPriceList list;
    list.LoadPriceList();
    // The second load shows that the fault text is set afresh: had it been appended, the
    // comparison below would find it twice.
    list.LoadPriceList();
    QVERIFY(sink.messages.isEmpty());
    QVERIFY(!list.m_bLoaded);
    QVERIFY(list.m_mapPrice.isEmpty());
    QCOMPARE(list.m_szFault, path + "\n" + cause + "\nInstall Lumra again to restore its price list.");
}

// A table without rows is no fault: the flag stays false and nothing is shown.
void TestPriceList::emptyTableIsSilentAndNotLoaded()
{
    ScriptedMessageSink sink;
    CatalogueFixture fixture;
    fixture.AddTable("Price.db", "Price", {"ID", "Series", "Code", "Model", "Price", "Net"}, {});
    CPriceList list;
    list.LoadPriceList();
    QVERIFY(!list.m_bLoaded);
    QVERIFY(sink.messages.isEmpty());
}

void TestPriceList::reloadAddsOverOldRecords()
{
    CatalogueFixture fixture;
    fixture.AddTable("Price.db", "Price", {"ID", "Series", "Code", "Model", "Price", "Net"},
                     {{1, "S", "C1", "M1", "100", "90"}});
    CPriceList list;
    list.LoadPriceList();
    // Adds a record that the table does not hold. It survives the second load because the map is
    // not cleared first, while M1 is replaced under its own key, which makes two records.
    list.m_mapPrice.insert("Dropped", CPriceInfo{"", "Dropped", "1", "1"});
    list.LoadPriceList();
    QCOMPARE(list.m_mapPrice.size(), 2);
    QVERIFY(list.FindPrice("Dropped"));
}

void TestPriceList::walkErrorKeepsFlag()
{
    ScriptedMessageSink sink;
    CatalogueFixture fixture;
    fixture.AddTable("Price.db", "Price", {"ID", "Series", "Code", "Model", "Price", "Net"},
                     {{1, "S", "C1", "M1", "100", "90"}, {2, "S", "C2", "M2", "1", "1"}});
    CPriceList list;
    // Breaks the walk after the first row. M1 stays in the map, M2 is missing, and the flag stays
    // false, so a partly read list does not pass as loaded.
    SetCatalogueWalkFailureForTest(1);
    list.LoadPriceList();
    // Reset ahead of the checks, since a failing one would return and leave the failure on for
    // later tests.
    SetCatalogueWalkFailureForTest(-1);
    QCOMPARE(sink.messages, QStringList{"Database error"});
    QVERIFY(!list.m_bLoaded);
    QVERIFY(list.FindPrice("M1"));
    QVERIFY(!list.FindPrice("M2"));
}

QTEST_GUILESS_MAIN(TestPriceList)
#include "tst_PriceList.moc"
