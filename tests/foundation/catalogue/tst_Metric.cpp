// Conversion tables of "_Metric": reading, the exact and nearest look-ups, and the free
// conversions that reach them through the translation object.
#include "support/CatalogueFixture.h"
#include "support/ScriptedMessageSink.h"
#include "foundation/CatalogueReader.h"
#include "foundation/Language.h"
#include "foundation/Rating.h"
#include "foundation/catalogue/Metric.h"
#include "foundation/catalogue/UnitConversion.h"

#include <QTest>

namespace {
// Three independent pairs side by side: pipe size, capacity with its horse-power rating, and
// cooling load with its sensible part. One row may fill some pairs and leave others empty.
const QStringList kColumns = {"Metric", "British", "kW", "Horse", "COOLLOAD", "SCOOLLOAD"};

// Fills "_Metric" with the pipe sizes, capacity ratings and sensible loads the tests use; the
// rows are deliberately out of size order.
void AddMetricTable(CatalogueFixture& fixture)
{
    // Usable are three pipe sizes (rows 1 to 3), two ratings and two loads (rows 1 and 3). "abc"
    // with 3, 14 with 0, and 0 with 4 are dropped, as is 15.88, which has no British size.
    fixture.AddTable("_Metric", kColumns, {
        {"12.7", "1/2", "2.75", "1.1", "1.0", "0.8"},
        {"9.52", "3/8", "", "", "", ""},
        {"Ø6.35", "1/4", 5.6, 2.0, 10.0, 7.55},
        {"", "5/8", "abc", "3", "0", "4"},     // no usable pair anywhere
        {"15.88", "", "14", "0", "", ""},
    });
}
} // namespace

// Tests the conversion tables on two levels. Most slots load a CMetric straight from the fixture's
// connection, or fill its array by hand, and query it. One slot goes through the free functions
// instead, which reach the tables by way of the CLanguage object that is set at the time and fall
// back when there is none. Message sinks catch what the loading reports to the user.
class TestMetric : public QObject {
    Q_OBJECT
private slots:
    void loadsOnlyUsablePairs();
    void missingTableReadsNothingSilently();
    void walkErrorKeepsRowsAndSaysSo();
    void pipeSizeMatchIsExact();
    void nextPipeSize_data();
    void nextPipeSize();
    void horse_data();
    void horse();
    void sensibleCoolLoad_data();
    void sensibleCoolLoad();
    void temperatures_data();
    void temperatures();
    void translationObjectOwnsTheTables();
    void catalogueSignsReadAsOne();
};

void TestMetric::loadsOnlyUsablePairs()
{
    CatalogueFixture fixture;
    AddMetricTable(fixture);
    CMetric metric;
    metric.LoadMetricTable(fixture.Connection());
    QCOMPARE(metric.m_arPipeSize.size(), 3);
    // The lists keep the order of the table, so the third row is the third entry although its size
    // is the smallest.
    QCOMPARE(metric.m_arPipeSize[2].m_szMetric, QString("Ø6.35"));
    QCOMPARE(metric.m_arCapacity.size(), 2);
    QCOMPARE(metric.m_arCapacity[1].m_dbKW, 5.6);
    QCOMPARE(metric.m_arSHCoolLoad.size(), 2);
    QCOMPARE(metric.m_arSHCoolLoad[1].m_dbSCoolLoad, 7.55);
}

void TestMetric::missingTableReadsNothingSilently()
{
    // Created before the load so that any message the load sends is caught.
    ScriptedMessageSink sink;
    CatalogueFixture fixture;
    // The table exists but has no rows, which must count as nothing to read and not as an error.
    fixture.AddTable("_Metric", kColumns);  // empty
    CMetric metric;
    metric.LoadMetricTable(fixture.Connection());
    QVERIFY(metric.m_arPipeSize.isEmpty());
    // Each look-up has its own answer for "nothing found": next size and sensible load hand back
    // what was asked, the British size is empty, the rating is 0.
    QCOMPARE(metric.GetNextPipeSize("9.52"), QString("9.52"));
    QCOMPARE(metric.MetricToBritish("9.52"), QString());
    QCOMPARE(metric.GetHorse(2.8), 0.0);
    QCOMPARE(metric.GetSensibleCoolLoad("1.0"), QString("1.0"));
    QVERIFY(sink.messages.isEmpty());
}

void TestMetric::walkErrorKeepsRowsAndSaysSo()
{
    ScriptedMessageSink sink;
    CatalogueFixture fixture;
    AddMetricTable(fixture);
    // The walk breaks off after two rows. The setting belongs to no object, so it has to be put
    // back to -1 before other slots load tables; no check stands in between that could return
    // early.
    SetCatalogueWalkFailureForTest(2);
    CMetric metric;
    metric.LoadMetricTable(fixture.Connection());
    SetCatalogueWalkFailureForTest(-1);
    // Both rows read before the error hold a usable pipe size and are kept.
    QCOMPARE(metric.m_arPipeSize.size(), 2);
    QCOMPARE(sink.messages, QStringList{"Database Find error!"});
}

void TestMetric::pipeSizeMatchIsExact()
{
    CatalogueFixture fixture;
    fixture.AddTable("_Metric", kColumns, {{"9.520", "3/8", "", "", "", ""},
                                           {" 9.52", "3/8b", "", "", "", ""},
                                           {"12.7", "1/2", "", "", "", ""},
                                           {"12.70", "1/2", "", "", "", ""}});
    CMetric metric;
    metric.LoadMetricTable(fixture.Connection());
    // Sizes are compared as text: neither "9.520" nor " 9.52" with its leading blank equals
    // "9.52", though all three mean the same number.
    QCOMPARE(metric.MetricToBritish("9.52"), QString());
    QCOMPARE(metric.MetricToBritish("12.7"), QString("1/2"));
    QCOMPARE(metric.BritishToMetric("1/2"), QString("12.7"));  // the first of two rows
    QCOMPARE(metric.BritishToMetric("1/4"), QString());
}

// The next size is the smallest one that is numerically larger, whatever the row order. For "5"
// the first larger row is 12.7, but the answer is the later 6.35, returned as stored with its
// sign.
void TestMetric::nextPipeSize_data()
{
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("next");
    QTest::newRow("middle") << "9.52" << "12.7";
    QTest::newRow("largest stays") << "12.7" << "12.7";
    QTest::newRow("below all, sign kept") << "5" << "Ø6.35";
    QTest::newRow("given with sign") << "Ф6.35" << "9.52";
    // Text without a number ranks below all sizes, so the smallest is returned.
    QTest::newRow("not a number") << "abc" << "Ø6.35";
}

void TestMetric::nextPipeSize()
{
    QFETCH(QString, size);
    QFETCH(QString, next);
    CatalogueFixture fixture;
    AddMetricTable(fixture);
    CMetric metric;
    metric.LoadMetricTable(fixture.Connection());
    QCOMPARE(metric.GetNextPipeSize(size), next);
}

// A stored capacity matches when it lies less than 0.1 from the one asked, on either side; 0 means
// no match. The limit itself is outside, which needs care in binary arithmetic.
void TestMetric::horse_data()
{
    QTest::addColumn<double>("stored");
    QTest::addColumn<double>("asked");
    QTest::addColumn<double>("rating");
    QTest::newRow("0.05 below") << 2.75 << 2.8 << 1.0;
    QTest::newRow("0.05 above") << 2.85 << 2.8 << 1.0;
    // 2.8 - 2.7 is 0.0999999999999996 in binary; the pair is exactly 0.1 apart.
    QTest::newRow("exactly 0.1 below") << 2.7 << 2.8 << 0.0;
    // Here the binary difference comes out slightly above 0.1, so this side would be refused even
    // by a plain comparison.
    QTest::newRow("exactly 0.1 above") << 2.9 << 2.8 << 0.0;
    QTest::newRow("0.09 apart") << 2.71 << 2.8 << 1.0;
}

void TestMetric::horse()
{
    QFETCH(double, stored);
    QFETCH(double, asked);
    QFETCH(double, rating);
    CMetric metric;
    // Filled by hand so that the stored capacity can vary from row to row without a database.
    metric.m_arCapacity.append({stored, 1.0});
    QCOMPARE(metric.GetHorse(asked), rating);
}

// Works like the rating but with a limit of 0.2. A match is returned with two decimals, so the
// stored 0.8 becomes "0.80"; without a match the text comes back as it was given.
void TestMetric::sensibleCoolLoad_data()
{
    QTest::addColumn<QString>("load");
    QTest::addColumn<QString>("sensible");
    QTest::newRow("0.19 away") << "1.19" << "0.80";
    // 1.2 - 1.0 is 0.19999999999999996 in binary; the pair is exactly 0.2 apart.
    QTest::newRow("exactly 0.2 away") << "1.2" << "1.2";
    // The number is read from the front of the text, so the unit does no harm: 10.1 is 0.1 from
    // the stored 10.0.
    QTest::newRow("second row") << "10.1kW" << "7.55";
    QTest::newRow("no number") << "none" << "none";
}

void TestMetric::sensibleCoolLoad()
{
    QFETCH(QString, load);
    QFETCH(QString, sensible);
    CatalogueFixture fixture;
    AddMetricTable(fixture);
    CMetric metric;
    metric.LoadMetricTable(fixture.Connection());
    QCOMPARE(metric.GetSensibleCoolLoad(load), sensible);
}

// Results carry one decimal: 25 * 9 / 5 + 32 = 77.0. Text without a number counts as 0, which
// gives 32.0 one way and (0 - 32) * 5 / 9 = -17.8 the other.
void TestMetric::temperatures_data()
{
    QTest::addColumn<QString>("celsius");
    QTest::addColumn<QString>("fahrenheitOfIt");
    QTest::addColumn<QString>("fahrenheit");
    QTest::addColumn<QString>("celsiusOfIt");
    QTest::newRow("room") << "25" << "77.0" << "77" << "25.0";
    QTest::newRow("no number") << "x" << "32.0" << "x" << "-17.8";
}

void TestMetric::temperatures()
{
    QFETCH(QString, celsius);
    QFETCH(QString, fahrenheitOfIt);
    QFETCH(QString, fahrenheit);
    QFETCH(QString, celsiusOfIt);
    QCOMPARE(CelsiusToFahrenheit(celsius), fahrenheitOfIt);
    QCOMPARE(FahrenheitToCelsius(fahrenheit), celsiusOfIt);
}

void TestMetric::translationObjectOwnsTheTables()
{
    QCOMPARE(GetNextPipeSize("9.52"), QString("9.52"));  // no translation object yet
    CatalogueFixture fixture;
    AddMetricTable(fixture);
    {
        CLanguage language(fixture.Connection(), "English");
        SetLanguageObject(&language);
        // No load is called here: creating and setting the object is enough to have the tables
        // filled.
        QCOMPARE(language.m_Metric.m_arPipeSize.size(), 3);
        QCOMPARE(GetNextPipeSize("9.52"), QString("12.7"));
        QCOMPARE(GetSensibleCoolLoad("1.05"), QString("0.80"));
        // The second argument selects the unit: 1 converts to or from British sizes, 0 returns the
        // size unchanged.
        QCOMPARE(ToDisplayPipeSize("9.52", 1), QString("3/8"));
        QCOMPARE(ToDisplayPipeSize("9.52", 0), QString("9.52"));
        // 9.5 is close to 9.52 but has no row of its own, and a size without a row converts to an
        // empty text.
        QCOMPARE(ToDisplayPipeSize("9.5", 1), QString());
        QCOMPARE(ToMetricPipeSize("1/2", 1), QString("12.7"));
        QCOMPARE(ToMetricPipeSize("1/2", 0), QString("1/2"));
        // The horse-power rating asks the catalogue's table first.
        QCOMPARE(GetHorsePower("2.79"), 1.1);
        // Must be cleared while the object still exists, because the free functions would
        // otherwise use it after the closing brace.
        SetLanguageObject(nullptr);
    }
    QCOMPARE(GetHorsePower("2.79"), 1.0);  // the fixed ladder once the object is gone
}


// The sample catalogue writes sizes with the Greek capital phi, project files with "@": both
// find the same row and the next larger size.
void TestMetric::catalogueSignsReadAsOne()
{
    CatalogueFixture fixture;
    fixture.AddTable("_Metric", kColumns, {{QString::fromUtf8("\u03A69.52*0.8"), QString::fromUtf8("\u03A63/8\""), "", "", "", ""},
                                           {QString::fromUtf8("\u03A612.7*1.0"), QString::fromUtf8("\u03A61/2\""), "", "", "", ""}});
    CMetric metric;
    metric.LoadMetricTable(fixture.Connection());
    // Both the search and the answer use one sign: the row is stored with phi, asked for with "@",
    // and the result carries U+00D8. The wall thickness after "*" stays in the text but does not
    // disturb the order of sizes.
    QCOMPARE(metric.GetNextPipeSize("@9.52*0.8"), QString::fromUtf8("\u00D812.7*1.0"));
    QCOMPARE(metric.GetNextPipeSize(QString::fromUtf8("\u03A69.52*0.8")), QString::fromUtf8("\u00D812.7*1.0"));
    // Exact matching applies after the signs are made equal, so a size written with U+00D8 finds
    // the row stored with phi.
    QCOMPARE(metric.MetricToBritish(QString::fromUtf8("\u00D89.52*0.8")), QString::fromUtf8("\u00D83/8\""));
    QCOMPARE(metric.BritishToMetric(QString::fromUtf8("\u03A61/2\"")), QString::fromUtf8("\u00D812.7*1.0"));
}
QTEST_GUILESS_MAIN(TestMetric)
#include "tst_Metric.moc"
