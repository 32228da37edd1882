// Pipe-dimension rules: loading one rule's rows and the capacity and length bands of the
// look-ups, ends included or excluded as the rules have them.
#include "support/CatalogueFixture.h"
#include "foundation/catalogue/PipeCalRule.h"

#include <QTest>

namespace {
// Row() lists its values in this order, so the two must be changed together.
const QStringList kColumns = {"PipeCalRule", "STYLE",  "Capacity_MIN", "Capacity_MAX",
                              "Liquid",      "Gas",    "Gas1",         "BranchPart",
                              "LiquidPipeLength_Min", "LiquidPipeLength_Max"};

// The three sizes are derived from one name: "ms1" gives "ms1L", "ms1G" and "ms1G1". A result
// therefore names the row it came from.
QVariantList Row(const QString& rule, const QString& style, const QVariant& minimum,
                 const QVariant& maximum, const QString& name, const QString& branch = "",
                 const QVariant& lengthMin = "", const QVariant& lengthMax = "")
{
    return {rule, style, minimum, maximum, name + "L", name + "G", name + "G1", branch,
            lengthMin, lengthMax};
}

// Rule "A" has eleven rows, and "B" and "a" one each, which shows that rule names are matched with
// regard to case. Row order matters: neighbouring bands share their ends, and the tests address
// loaded rows by index.
void AddRules(CatalogueFixture& fixture)
{
    fixture.AddTable("_PipeDimension", kColumns, {
        Row("A", "MS", "0", "14000", "ms1", "MS-A"),
        Row("A", "MS", "14000", "22400", "ms2", "MS-B"),
        Row("A", "MP2_MS", "5000", "9000", "mm1", "J1"),
        Row("A", "MP2_MS", "0", "28.01", "tiny", "J0"),
        Row("A", "OUT", "0", "20000", "o1", "", "0", "30"),
        Row("A", "OUT", "0", "20000", "o2", "", "30", "60"),
        Row("A", "OUT", "20000", "40000", "o3", "", "0", "0"),
        Row("A", "MP2", "0", "5000", "m1", "J1"),
        Row("A", "MP2", "5000", "9000", "m2", "J1"),
        Row("A", "MP2", "9000", "12000", "m3", ""),
        Row("A", "mp2", "0", "99999", "odd", "X"),
        Row("B", "MP2", "0", "99999", "b1", "JB"),
        Row("a", "MS", "0", "99999", "lower", "MS-L"),
    });
}

// The "keep" defaults tell a look-up that left its outputs alone from one that emptied them.
// Joined() puts one blank between the four texts, so four empty ones read as three blanks and an
// empty last one leaves a trailing blank.
struct Sizes {
    QString liquid = "keep", gas = "keep", gas1 = "keep", branch = "keep";
    QString Joined() const { return QStringList{liquid, gas, gas1, branch}.join(' '); }
};
} // namespace

// Covers loading one rule from "_PipeDimension" and searching its rows. The fixture must be shared
// before LoadPipeRules, which is given only the rule object and a name. The searches then use the
// loaded rows alone: FindPipeRule by style and capacity, FindPipeRuleByLength by pipe length as
// well. They differ on a miss, where the first empties the four outputs and the second leaves them
// as they were.
class TestPipeCalRule : public QObject {
    Q_OBJECT
private slots:
    void loadsOnlyTheNamedRule();
    void reloadReplacesRowsAndNames();
    void assignmentCopiesNameAndMP2PartsOnly();
    void findPipeRule_data();
    void findPipeRule();
    void findPipeRuleByLength_data();
    void findPipeRuleByLength();
    void maxMSCapacity();
    void missingRuleLooksUpNothing();
};

void TestPipeCalRule::loadsOnlyTheNamedRule()
{
    CatalogueFixture fixture;
    AddRules(fixture);
    fixture.Share();
    CPipeCalRule rule;
    LoadPipeRules(rule, "A");
    QCOMPARE(rule.m_szRuleName, QString("A"));
    QCOMPARE(rule.m_arRows.size(), 11);
    QCOMPARE(rule.m_arRows[0].m_nStyle, int(PIPE_STYLE_MS));
    QCOMPARE(rule.m_arRows[2].m_nStyle, int(PIPE_STYLE_MP2_MS));
    QCOMPARE(rule.m_arRows[4].m_nStyle, int(PIPE_STYLE_OUT));
    // Style texts are compared with regard to case too, so this row counts as neither MP2 nor
    // unusable.
    QCOMPARE(rule.m_arRows[10].m_nStyle, int(PIPE_STYLE_OTHER));  // "mp2"
    QCOMPARE(rule.m_arMSBranchParts, QStringList({"MS-A", "MS-B"}));
    // Each name once; the empty part of a row counts when loading ...
    QCOMPARE(rule.m_arMP2BranchParts, QStringList({"J1", ""}));
    // ... but not when the parts are listed from the rows.
    QStringList parts{"stale"};
    GetMP2BranchParts(rule, parts);
    QCOMPARE(parts, QStringList{"J1"});
    // This call hands out the MS parts, not the MP2 parts listed just before.
    CopyStringArray(rule, parts);
    QCOMPARE(parts, QStringList({"MS-A", "MS-B"}));
}

void TestPipeCalRule::reloadReplacesRowsAndNames()
{
    CatalogueFixture fixture;
    AddRules(fixture);
    fixture.Share();
    CPipeCalRule rule;
    LoadPipeRules(rule, "A");
    LoadPipeRules(rule, "B");
    QCOMPARE(rule.m_szRuleName, QString("B"));
    QCOMPARE(rule.m_arRows.size(), 1);
    QCOMPARE(rule.m_arMP2BranchParts, QStringList{"JB"});
    // "B" has no MS row, so any entry here would be left over from "A".
    QVERIFY(rule.m_arMSBranchParts.isEmpty());
}

void TestPipeCalRule::assignmentCopiesNameAndMP2PartsOnly()
{
    CatalogueFixture fixture;
    AddRules(fixture);
    fixture.Share();
    CPipeCalRule source;
    LoadPipeRules(source, "A");
    CPipeCalRule target;
    // Loaded with another rule first, so that what the assignment copies can be told from what the
    // target keeps.
    LoadPipeRules(target, "B");
    target = source;
    QCOMPARE(target.m_szRuleName, QString("A"));
    QCOMPARE(target.m_arMP2BranchParts, source.m_arMP2BranchParts);
    QCOMPARE(target.m_arRows.size(), 1);  // still B's row: users load the rows by name
    QVERIFY(target.m_arMSBranchParts.isEmpty());
}

// A band excludes its lower end and includes its upper one. MP2_MS rows also accept less than 100
// above the upper end: 9050 still fits the band to 9000, 9100 does not.
void TestPipeCalRule::findPipeRule_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<double>("capacity");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("sizes");
    QTest::newRow("MS upper end") << int(PIPE_STYLE_MS) << 14000.0 << true << "ms1L ms1G ms1G1 MS-A";
    // MS has no allowance. With one, 14000.5 would still match "ms1", which comes first.
    QTest::newRow("MS past the end") << int(PIPE_STYLE_MS) << 14000.5 << true << "ms2L ms2G ms2G1 MS-B";
    QTest::newRow("MS beyond all") << int(PIPE_STYLE_MS) << 22400.5 << false << "   ";
    QTest::newRow("MP2_MS 50 above") << int(PIPE_STYLE_MP2_MS) << 9050.0 << true << "mm1L mm1G mm1G1 J1";
    QTest::newRow("MP2_MS 100 above") << int(PIPE_STYLE_MP2_MS) << 9100.0 << false << "   ";
    // 5000 is the excluded lower end of "mm1" and far above the "tiny" row, so neither matches.
    QTest::newRow("MP2_MS lower end") << int(PIPE_STYLE_MP2_MS) << 5000.0 << false << "   ";
    QTest::newRow("MP2_MS inside") << int(PIPE_STYLE_MP2_MS) << 5000.1 << true << "mm1L mm1G mm1G1 J1";
    // 128.01 - 28.01 gives 99.99999999999999 in binary; the pair is exactly 100 apart.
    QTest::newRow("MP2_MS exactly 100 by rounding") << int(PIPE_STYLE_MP2_MS) << 128.01 << false << "   ";
    // Rows of this style do cover 1000; it is the style itself that this search refuses, as with
    // OUT below.
    QTest::newRow("MP2 is not looked up") << int(PIPE_STYLE_MP2) << 1000.0 << false << "   ";
    QTest::newRow("OUT is not looked up") << int(PIPE_STYLE_OUT) << 1000.0 << false << "   ";
}

void TestPipeCalRule::findPipeRule()
{
    QFETCH(int, style);
    QFETCH(double, capacity);
    QFETCH(bool, found);
    QFETCH(QString, sizes);
    CatalogueFixture fixture;
    AddRules(fixture);
    fixture.Share();
    CPipeCalRule rule;
    LoadPipeRules(rule, "A");
    Sizes out;
    QCOMPARE(FindPipeRule(rule, style, capacity, out.liquid, out.gas, out.gas1, out.branch), found);
    QCOMPARE(out.Joined(), sizes);
}

// Length bands work the other way round from capacity bands: the lower end is included and the
// upper one excluded, so 29.9 falls in the first, 30 in the second and 60 in none.
void TestPipeCalRule::findPipeRuleByLength_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<double>("capacity");
    QTest::addColumn<double>("length");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("sizes");
    QTest::newRow("first band") << int(PIPE_STYLE_OUT) << 10000.0 << 29.9 << true << "o1L o1G o1G1 ";
    QTest::newRow("band boundary") << int(PIPE_STYLE_OUT) << 10000.0 << 30.0 << true << "o2L o2G o2G1 ";
    QTest::newRow("beyond the bands") << int(PIPE_STYLE_OUT) << 10000.0 << 60.0 << false
                                      << "keep keep keep keep";
    // A band whose two ends are both 0 sets no limit on the length.
    QTest::newRow("band 0-0 holds any length") << int(PIPE_STYLE_OUT) << 30000.0 << 75.0 << true
                                               << "o3L o3G o3G1 ";
    QTest::newRow("capacity upper end") << int(PIPE_STYLE_OUT) << 20000.0 << 10.0 << true
                                        << "o1L o1G o1G1 ";
    // Without a length the capacity rule with its 100 W allowance applies; no second gas size.
    QTest::newRow("no length") << int(PIPE_STYLE_OUT) << 20050.0 << 0.0 << true << "o1L o1G  ";
    QTest::newRow("MP2 ignores length") << int(PIPE_STYLE_MP2) << 5000.0 << 45.0 << true
                                        << "m1L m1G  J1";
    // 9100.5 is past 9000 + 100, so "m2" no longer fits and "m3" is taken, which has no branch
    // part.
    QTest::newRow("MP2 past the allowance") << int(PIPE_STYLE_MP2) << 9100.5 << 0.0 << true
                                            << "m3L m3G  ";
    QTest::newRow("other style text") << int(PIPE_STYLE_OTHER) << 1.0 << 0.0 << true
                                      << "oddL oddG  X";
    // No loaded row has style 5, so the outputs keep their values.
    QTest::newRow("no row of the style") << 5 << 1.0 << 0.0 << false << "keep keep keep keep";
}

void TestPipeCalRule::findPipeRuleByLength()
{
    QFETCH(int, style);
    QFETCH(double, capacity);
    QFETCH(double, length);
    QFETCH(bool, found);
    QFETCH(QString, sizes);
    CatalogueFixture fixture;
    AddRules(fixture);
    fixture.Share();
    CPipeCalRule rule;
    LoadPipeRules(rule, "A");
    Sizes out;
    QCOMPARE(FindPipeRuleByLength(rule, style, capacity, length, out.liquid, out.gas, out.gas1,
                                  out.branch),
             found);
    QCOMPARE(out.Joined(), sizes);
}

// The result is the highest upper end of the MS rows divided by 1000: 22400 gives 22.4. Rule "B"
// has no MS row and yields the default of 14.0.
void TestPipeCalRule::maxMSCapacity()
{
    CatalogueFixture fixture;
    AddRules(fixture);
    fixture.Share();
    CPipeCalRule rule;
    LoadPipeRules(rule, "B");
    QCOMPARE(GetMaxMSCapacity(rule), 14.0);
    LoadPipeRules(rule, "A");
    QCOMPARE(GetMaxMSCapacity(rule), 22.4);
}

void TestPipeCalRule::missingRuleLooksUpNothing()
{
    CatalogueFixture fixture;
    fixture.Share();  // no "_PipeDimension" table at all
    CPipeCalRule rule;
    LoadPipeRules(rule, "A");
    QVERIFY(rule.m_arRows.isEmpty());
    Sizes out;
    QVERIFY(!FindPipeRule(rule, PIPE_STYLE_MS, 1, out.liquid, out.gas, out.gas1, out.branch));
    // The search empties its outputs even when there are no rows at all.
    QCOMPARE(out.Joined(), QString("   "));
    // The first search has emptied the texts, so they are set back to "keep" before checking that
    // the second leaves them alone.
    out = Sizes();
    QVERIFY(!FindPipeRuleByLength(rule, PIPE_STYLE_OUT, 1, 1, out.liquid, out.gas, out.gas1,
                                  out.branch));
    QCOMPARE(out.Joined(), QString("keep keep keep keep"));
}

QTEST_GUILESS_MAIN(TestPipeCalRule)
#include "tst_PipeCalRule.moc"
