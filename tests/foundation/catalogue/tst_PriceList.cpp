// The optional price database: rows by position, later rows replacing earlier ones, and the
// loaded flag.
#include "support/CatalogueFixture.h"
#include "support/ScriptedMessageSink.h"
#include "foundation/CatalogueReader.h"
#include "foundation/catalogue/PriceList.h"

#include <QTest>

class TestPriceList : public QObject {
    Q_OBJECT
private slots:
    void rowsByPosition();
    void fewerColumnsReadEmpty();
    void missingDatabaseSaysSoUntranslated();
    void emptyTableIsSilentAndNotLoaded();
    void reloadAddsOverOldRecords();
    void walkErrorKeepsFlag();
};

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

void TestPriceList::missingDatabaseSaysSoUntranslated()
{
    ScriptedMessageSink sink;
    CatalogueFixture fixture;  // a program folder without "Price.db"
    CPriceList list;
    list.LoadPriceList();
    list.LoadPriceList();
    QCOMPARE(sink.messages, QStringList({"Database error", "Database error"}));
    QVERIFY(!list.m_bLoaded);
    QVERIFY(list.m_mapPrice.isEmpty());
}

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
    SetCatalogueWalkFailureForTest(1);
    list.LoadPriceList();
    SetCatalogueWalkFailureForTest(-1);
    QCOMPARE(sink.messages, QStringList{"Database error"});
    QVERIFY(!list.m_bLoaded);
    QVERIFY(list.FindPrice("M1"));
    QVERIFY(!list.FindPrice("M2"));
}

QTEST_GUILESS_MAIN(TestPriceList)
#include "tst_PriceList.moc"
