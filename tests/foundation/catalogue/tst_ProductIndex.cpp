// The product index: which rows are visible, how rows group into series records of the three
// kinds, and the exact look-up of a unit's row.
#include "support/CatalogueFixture.h"
#include "support/ScriptedMessageSink.h"
#include "foundation/CatalogueReader.h"
#include "foundation/catalogue/ProductIndex.h"

#include <QTest>

namespace {
// Loads small "_INDEX" tables into CProductIndex and checks both results: the flat list of visible
// rows and the series records grouped from them. The style selects the record list: "VRF" fills
// m_arMultiProduct, "MULTI" fills m_arMultiVariableProduct and "UNIT" fills m_arUnitary. Series
// name and refrigerant together identify a record within its list, with a case rule that depends
// on the style. The helpers Names and Tables turn records and rows into short texts, so one
// comparison shows grouping and order.
const QStringList kColumns = {"_TableName", "_ProductName", "_Contents", "_Refrigerant", "_INOROUT",
                              "_STYLE",     "_BMP",         "ISTHREEPIPE", "ISMP4",     "MAXRATIO",
                              "ISHIDE"};

// The values must follow the order of kColumns, since a table row is matched to its columns by
// position. The fixed "yes", "No" and "130%" are what rowFieldsAsRead expects back as "YES", "NO"
// and 130.
QVariantList Row(const QString& table, const QString& product, const QString& contents,
                 const QString& refrigerant, const QString& inOrOut, const QString& style,
                 const QString& hide = "NO")
{
    return {table, product, contents, refrigerant, inOrOut, style, table + ".bmp", "yes", "No",
            "130%", hide};
}

// Series names and the order of their records, e.g. "V5/R410A V5/R32".
QString Names(const auto& records)
{
    // The generic parameter lets this serve the three record lists, whose elements are pointers to
    // different record types.
    QStringList names;
    for (const auto& record : records)
        names << record->m_szName + '/' + record->m_szRefrigerant;
    return names.join(' ');
}

// Gives the table names in list order, which tells which rows reached a list and in what sequence.
QString Tables(const QList<CIndexContent>& rows)
{
    QStringList tables;
    for (const CIndexContent& row : rows)
        tables << row.m_szTableName;
    return tables.join(' ');
}
} // namespace

class TestProductIndex : public QObject {
    Q_OBJECT
private slots:
    void hiddenRowsTakeNoPart_data();
    void hiddenRowsTakeNoPart();
    void rowFieldsAsRead();
    void vrfSeriesIgnoreCaseOfName();
    void multiSeriesIgnoreCaseAndKeepLastOutdoor();
    void unitSeriesCompareExactly();
    void otherStylesStayInFlatListOnly();
    void findContentInSeriesIsExact();
    void emptyTableReadsNothingSilently();
    void walkErrorKeepsWhatWasRead();
};

void TestProductIndex::hiddenRowsTakeNoPart_data()
{
    QTest::addColumn<QString>("hide");
    QTest::addColumn<bool>("visible");
    QTest::newRow("YES") << "YES" << false;
    QTest::newRow("yes") << "yes" << false;
    QTest::newRow("Yes") << "Yes" << false;
    QTest::newRow("NO") << "NO" << true;
    QTest::newRow("empty") << "" << true;
    // The comparison ignores case but does not trim, so a trailing blank leaves the row visible.
    QTest::newRow("YES with blank") << "YES " << true;
}

void TestProductIndex::hiddenRowsTakeNoPart()
{
    QFETCH(QString, hide);
    QFETCH(bool, visible);
    CatalogueFixture fixture;
    fixture.AddTable("_INDEX", kColumns, {Row("T1", "P", "V5", "R410A", "OUT", "VRF", hide)});
    CProductIndex index;
    QVERIFY(index.Load(fixture.Connection()));
    QCOMPARE(index.m_arIndexContent.size(), visible ? 1 : 0);
    // A hidden row must not create a series either, so the record list is checked along with the
    // flat list.
    QCOMPARE(index.m_arMultiProduct.size(), visible ? 1u : 0u);
}

// Shows the conversions made while reading: the two flags are put into upper case and the ratio
// text "130%" becomes the number 130.
void TestProductIndex::rowFieldsAsRead()
{
    CatalogueFixture fixture;
    fixture.AddTable("_INDEX", kColumns, {Row("T1", "P", "V5", "R410A", "OUT", "VRF")});
    CProductIndex index;
    index.Load(fixture.Connection());
    const CIndexContent& row = index.m_arIndexContent[0];
    QCOMPARE(row.m_szTableName, QString("T1"));
    QCOMPARE(row.m_szProductName, QString("P"));
    QCOMPARE(row.m_szBmp, QString("T1.bmp"));
    QCOMPARE(row.m_szIsThreePipe, QString("YES"));
    QCOMPARE(row.m_szIsMP4, QString("NO"));
    QCOMPARE(row.m_dbMaxRatio, 130.0);
}

// T2 joins the series of T1 although it is written "v5", and the record keeps the name from its
// first row. T4 joins it too, after the R32 row in between. T5 starts a new record because "r410a"
// differs in case and the refrigerant compares exactly.
void TestProductIndex::vrfSeriesIgnoreCaseOfName()
{
    CatalogueFixture fixture;
    fixture.AddTable("_INDEX", kColumns, {
        Row("T1", "P", "V5", "R410A", "IN", "VRF"),
        Row("T2", "P", "v5", "R410A", "OUT", "VRF"),
        Row("T3", "P", "V5", "R32", "IN", "VRF"),
        Row("T4", "P", "V5", "R410A", "IN", "VRF"),
        Row("T5", "P", "V5", "r410a", "OUT", "VRF"),
    });
    CProductIndex index;
    index.Load(fixture.Connection());
    QCOMPARE(Names(index.m_arMultiProduct), QString("V5/R410A V5/R32 V5/r410a"));
    const CMultiProduct* series = index.FindMultiProduct("v5", "R410A");
    // Compares addresses, so the look-up must return the stored record itself and not an equal
    // one.
    QCOMPARE(series, index.m_arMultiProduct[0].get());
    QCOMPARE(Tables(series->m_arInContent), QString("T1 T4"));
    QCOMPARE(Tables(series->m_arOutContent), QString("T2"));
    QVERIFY(!index.FindMultiProduct("V5", "R407C"));
}

// The three rows form one record since "m1" equals "M1" here. Its outdoor product name is
// overwritten by each outdoor row, so "OutB" of T3 replaces "OutA" of T1.
void TestProductIndex::multiSeriesIgnoreCaseAndKeepLastOutdoor()
{
    CatalogueFixture fixture;
    fixture.AddTable("_INDEX", kColumns, {
        Row("T1", "OutA", "M1", "R32", "OUT", "MULTI"),
        Row("T2", "In", "m1", "R32", "IN", "MULTI"),
        Row("T3", "OutB", "M1", "R32", "OUT", "MULTI"),
    });
    CProductIndex index;
    index.Load(fixture.Connection());
    QCOMPARE(Names(index.m_arMultiVariableProduct), QString("M1/R32"));
    const CMultiVariableProduct* series = index.FindMultiVariableProduct("M1", "R32");
    QVERIFY(series);
    QCOMPARE(series->m_szOutProductName, QString("OutB"));
    QCOMPARE(Tables(series->m_arInContent), QString("T2"));
}

// For this style the name compares exactly: "u1" gets its own record and holds the indoor row T2
// alone. The two "U1" rows share a record, where the later outdoor name wins.
void TestProductIndex::unitSeriesCompareExactly()
{
    CatalogueFixture fixture;
    fixture.AddTable("_INDEX", kColumns, {
        Row("T1", "OutA", "U1", "R32", "OUT", "UNIT"),
        Row("T2", "In", "u1", "R32", "IN", "UNIT"),
        Row("T3", "OutB", "U1", "R32", "OUT", "UNIT"),
    });
    CProductIndex index;
    index.Load(fixture.Connection());
    QCOMPARE(Names(index.m_arUnitary), QString("U1/R32 u1/R32"));
    QCOMPARE(index.FindUnitary("U1", "R32")->m_szOutProductName, QString("OutB"));
    QCOMPARE(Tables(index.FindUnitary("u1", "R32")->m_arInContent), QString("T2"));
    QVERIFY(!index.FindUnitary("U1", "r32"));
}

// Style and direction compare exactly. The rows with style "vrf" and "SPLIT" make no record of the
// three kinds, yet they stay in the flat list like other visible rows.
void TestProductIndex::otherStylesStayInFlatListOnly()
{
    CatalogueFixture fixture;
    fixture.AddTable("_INDEX", kColumns, {
        Row("T1", "P", "V5", "R32", "in", "VRF"),
        Row("T2", "P", "V5", "R32", "IN", "vrf"),
        Row("T3", "P", "X", "R32", "IN", "SPLIT"),
    });
    CProductIndex index;
    index.Load(fixture.Connection());
    QCOMPARE(index.m_arIndexContent.size(), 3);
    // The "VRF" row makes its series even though its in-or-out text is neither IN nor OUT.
    QCOMPARE(index.m_arMultiProduct.size(), 1u);
    QVERIFY(index.m_arMultiProduct[0]->m_arInContent.isEmpty());
    QVERIFY(index.m_arMultiVariableProduct.empty());
    QVERIFY(index.m_arUnitary.empty());
}

// Three rows share product, series and refrigerant. The hidden one is passed over and T1 is
// returned as the first visible match, ahead of T2.
void TestProductIndex::findContentInSeriesIsExact()
{
    CatalogueFixture fixture;
    fixture.AddTable("_INDEX", kColumns, {
        Row("Hidden", "P", "V5", "R32", "IN", "VRF", "YES"),
        Row("T1", "P", "V5", "R32", "IN", "VRF"),
        Row("T2", "P", "V5", "R32", "OUT", "VRF"),
    });
    CProductIndex index;
    index.Load(fixture.Connection());
    QCOMPARE(index.FindContentInSeries("P", "V5", "R32").m_szTableName, QString("T1"));
    // A miss returns a default row with an empty table name and ratio 0, so a caller has to test
    // the name.
    const CIndexContent none = index.FindContentInSeries("p", "V5", "R32");
    QVERIFY(none.m_szTableName.isEmpty());
    QCOMPARE(none.m_dbMaxRatio, 0.0);

    QVERIFY(FindContentInSeries("P", "V5", "R32").m_szTableName.isEmpty());  // no main dialog
    CHexlonCore& core = fixture.Share();
    QVERIFY(FindContentInSeries("P", "V5", "R32").m_szTableName.isEmpty());  // not loaded yet
    // The free function searches the index held by the shared core, so it finds rows only after
    // both Share() and LoadProductIndex().
    QCOMPARE(core.LoadProductIndex(), 1);
    QCOMPARE(FindContentInSeries("P", "V5", "R32").m_szTableName, QString("T1"));
}

// Load() returns false when it reads no row, and the message sink stays empty, so an empty index
// is not reported as an error.
void TestProductIndex::emptyTableReadsNothingSilently()
{
    ScriptedMessageSink sink;
    CatalogueFixture fixture;
    fixture.AddTable("_INDEX", kColumns);
    CProductIndex index;
    QVERIFY(!index.Load(fixture.Connection()));
    QVERIFY(index.m_arIndexContent.isEmpty());
    QVERIFY(sink.messages.isEmpty());
}

// With the walk broken after one row, T1 and the series it opened remain and one message is shown.
void TestProductIndex::walkErrorKeepsWhatWasRead()
{
    ScriptedMessageSink sink;
    CatalogueFixture fixture;
    fixture.AddTable("_INDEX", kColumns, {
        Row("T1", "P", "V5", "R32", "IN", "VRF"),
        Row("T2", "P", "V5", "R32", "OUT", "VRF"),
    });
    SetCatalogueWalkFailureForTest(1);
    CProductIndex index;
    index.Load(fixture.Connection());
    // Switched off before the checks, which may return early and would otherwise pass the failure
    // on to the next test.
    SetCatalogueWalkFailureForTest(-1);
    QCOMPARE(sink.messages, QStringList{"Database Find error!"});
    QCOMPARE(Tables(index.m_arIndexContent), QString("T1"));
    QCOMPARE(index.m_arMultiProduct.size(), 1u);
}

QTEST_GUILESS_MAIN(TestProductIndex)
#include "tst_ProductIndex.moc"
