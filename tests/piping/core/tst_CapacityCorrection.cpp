// Available capacities: the performance-table look-ups with their brackets and clamps, the
// indoor units' length factors and shares, and the table names a model gives.
#include "PipingFixture.h"

#include "platform/NumberText.h"
#include "model/units/CapacityTableName.h"
#include "piping/core/CapacityTable.h"
#include "piping/core/LengthFactors.h"
#include "piping/core/PipingCalculator.h"

#include <QTest>

#include <algorithm>
#include <limits>

// The first tests call the look-up functions directly on small tables; the later ones run
// CPipingCalculator on a drawn system and read the texts and factors it leaves in the units. The
// fixture's tables follow linear formulas, so interpolated results can be worked out by hand.
class CapacityCorrectionTest : public QObject {
    Q_OBJECT
private slots:
    void bracket_data();
    void bracket();
    void lookupInterpolatesInsideTheTable_data();
    void lookupInterpolatesInsideTheTable();
    void heatingBelowSixteenReadsSixteen();
    void bracketedModelReadsItsTables();
    void missingTablesGiveNothing();
    void heatingTableWithoutValueColumnsSaysSo();
    void modelTextNeverBecomesSql();
    void lengthFactors_data();
    void lengthFactors();
    void indoorFactorsFromThePipeRun();
    void outdoorAndIndoorCapacities_data();
    void outdoorAndIndoorCapacities();
    void indoorSharesWithoutRowCapacityAreZero();
};

void CapacityCorrectionTest::bracket_data()
{
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    const QList<double> unsorted = {100, 50, 150};
    QTest::newRow("below the first") << unsorted << 20.0 << 50.0 << 50.0;
    QTest::newRow("above the last") << unsorted << 160.0 << 150.0 << 150.0;
    QTest::newRow("equal to one") << unsorted << 100.0 << 100.0 << 100.0;
    QTest::newRow("between two") << unsorted << 120.0 << 100.0 << 150.0;
    QTest::newRow("one value") << QList<double>{7} << 3.0 << 7.0 << 7.0;
}

void CapacityCorrectionTest::bracket()
{
    QFETCH(QList<double>, values);
    QFETCH(double, x);
    // Start values that no row expects, so an output left unwritten fails the comparison.
    double low = -1, high = -1;
    QVERIFY(BracketValue(values, x, low, high));
    QTEST(low, "low");
    QTEST(high, "high");
    // The list is sorted in place: 100, 50, 150 becomes 50, 100, 150. Callers see the new order,
    // and first() below is the smallest value.
    QVERIFY(std::is_sorted(values.begin(), values.end()));

    QList<double> none;
    QVERIFY(!BracketValue(none, x, low, high));
    // NaN compares false with every number and so has no place between two values; like an empty
    // list, it is refused through the return value.
    QVERIFY(!BracketValue(values, std::numeric_limits<double>::quiet_NaN(), low, high));
    QVERIFY(ContainsValue(values, values.first()));
    // Membership is exact, without a tolerance: a billionth beside a listed value is not in the
    // list.
    QVERIFY(!ContainsValue(values, values.first() + 1e-9));
}

void CapacityCorrectionTest::lookupInterpolatesInsideTheTable_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addColumn<double>("outdoor");
    QTest::addColumn<double>("indoor");
    QTest::addColumn<double>("cooling");
    // The fixture's table holds 0.1 pre + 0.2 t - 0.05 DB for pre 50..200, DB 25/35, t 16/19/22.
    QTest::newRow("on a row") << 100.0 << 35.0 << 19.0 << 12.05;
    // 7.5 + 3.5 - 1.5 = 9.5. Because the formula is linear in all three inputs, interpolation
    // between rows and columns reproduces it exactly.
    QTest::newRow("between rows and columns") << 75.0 << 30.0 << 17.5 << 9.5;
    // Inputs outside the table take its nearest edge and are not extrapolated: 20 % reads as 50 %,
    // so 5 + 3.8 - 1.75 = 7.05. The rows below do the same with 200 %, 16 C and 35 C.
    QTest::newRow("ratio below the table") << 20.0 << 35.0 << 19.0 << 7.05;
    QTest::newRow("ratio above the table") << 250.0 << 35.0 << 19.0 << 22.05;
    QTest::newRow("indoor below the columns") << 100.0 << 35.0 << 15.0 << 11.45;
    QTest::newRow("outdoor above the rows") << 100.0 << 43.0 << 19.0 << 12.05;
}

void CapacityCorrectionTest::lookupInterpolatesInsideTheTable()
{
    QFETCH(double, ratio);
    QFETCH(double, outdoor);
    QFETCH(double, indoor);
    QFETCH(double, cooling);
    PipingFixture f;
    QVERIFY(qFuzzyCompare(LookupCoolingCapacity("OU-100", ratio, outdoor, indoor), cooling));
    QVERIFY(qFuzzyCompare(LookupSensibleCapacity("OU-100", ratio, outdoor, indoor), 0.8 * cooling));
    QCOMPARE(f.sink.messages, QStringList());
}

// An indoor temperature of 15 C gives the 16 C result, 12 + 1.6 + 0.35 = 13.95, while 18 C adds
// 0.2 to it.
void CapacityCorrectionTest::heatingBelowSixteenReadsSixteen()
{
    PipingFixture f;
    // 0.12 pre + 0.1 t + 0.05 DB at 100 %, 7 C, 16 C.
    QVERIFY(qFuzzyCompare(LookupHeatingCapacity("OU-100", 100, 7, 15), 13.95));
    QVERIFY(qFuzzyCompare(LookupHeatingCapacity("OU-100", 100, 7, 16), 13.95));
    QVERIFY(qFuzzyCompare(LookupHeatingCapacity("OU-100", 100, 7, 18), 14.15));
}

void CapacityCorrectionTest::bracketedModelReadsItsTables()
{
    PipingFixture f;
    // The hyphen and both brackets of the model each become an underscore before the suffix, hence
    // the two underscores ahead of C and H.
    f.catalogue.AddTable("ABC_100_X__C", {"ID", "pre", "DB", "19TC", "19SC"}, {{QVariant(), 100.0, 35.0, 9.0, 6.0}});
    f.catalogue.AddTable("ABC_100_X__H", {"ID", "pre", "DB", "20TC"}, {{QVariant(), 100.0, 7.0, 10.0}});
    // One row and one temperature column leave nothing to interpolate, so 90 %, 30 C and 18 C all
    // clamp to the stored values.
    QCOMPARE(LookupCoolingCapacity("ABC-100(X)", 90, 30, 18), 9.0);
    QCOMPARE(LookupSensibleCapacity("ABC-100(X)", 90, 30, 18), 6.0);
    QCOMPARE(LookupHeatingCapacity("ABC-100(X)", 90, 30, 18), 10.0);
}

void CapacityCorrectionTest::missingTablesGiveNothing()
{
    PipingFixture f;
    f.catalogue.AddTable("EMPTY_C", {"ID", "pre", "DB", "19TC"});
    QCOMPARE(LookupCoolingCapacity("NONE", 100, 35, 19), 0.0);
    QCOMPARE(LookupHeatingCapacity("NONE", 100, 7, 20), 0.0);
    QCOMPARE(LookupCoolingCapacity("EMPTY", 100, 35, 19), 0.0);
    // A corner the table lacks: no row at DB 35 for 50 %.
    f.catalogue.AddTable("GAP_C", {"ID", "pre", "DB", "19TC"}, {{QVariant(), 50.0, 25.0, 5.0},
                                                                 {QVariant(), 100.0, 35.0, 9.0}});
    // Interpolating at 60 % and 30 C needs both outdoor temperatures for both ratios. With two of
    // these four rows absent the answer is 0, not a value from the remaining ones, and no message
    // appears.
    QCOMPARE(LookupCoolingCapacity("GAP", 60, 30, 19), 0.0);
    QCOMPARE(f.sink.messages, QStringList());
}

void CapacityCorrectionTest::heatingTableWithoutValueColumnsSaysSo()
{
    PipingFixture f;
    f.catalogue.AddTable("BARE_H", {"ID", "pre", "DB", "note"}, {{QVariant(), 100.0, 7.0, "x"}});
    QCOMPARE(LookupHeatingCapacity("BARE", 100, 7, 20), 0.0);
    // Unlike an absent table, one that has rows but no temperature columns is reported. The text
    // is compared letter for letter.
    QCOMPARE(f.sink.messages, QStringList{"pls check BARE_H table of prodct.mdb."});
}

void CapacityCorrectionTest::modelTextNeverBecomesSql()
{
    PipingFixture f;
    // The quote would end a quoted name and the dashes would start an SQL comment if the model
    // reached a statement as it stands. The result of 10 is the mean of 9 and 11, so both rows
    // were found by their temperatures.
    const QString model = QStringLiteral("Q\" or 1=1 --");
    f.catalogue.AddTable(CapacityTableName(model + "_C"), {"ID", "pre", "DB", "19TC"},
                         {{QVariant(), 100.0, 35.0, 9.0}, {QVariant(), 100.0, 25.0, 11.0}});
    QCOMPARE(LookupCoolingCapacity(model, 100, 30, 19), 10.0);
    QCOMPARE(f.sink.messages, QStringList());
}

void CapacityCorrectionTest::lengthFactors_data()
{
    QTest::addColumn<double>("length");
    QTest::addColumn<double>("above");
    QTest::addColumn<QString>("cooling");
    QTest::addColumn<QString>("heating");
    QTest::newRow("80 m, 20 m below") << 80.0 << 20.0 << "0.972" << "0.925";
    // Without pipe or height the heating factor is 1.011: it is not capped at 1.
    QTest::newRow("no pipe, level") << 0.0 << 0.0 << "1.000" << "1.011";
}

void CapacityCorrectionTest::lengthFactors()
{
    QFETCH(double, length);
    QFETCH(double, above);
    const LengthFactors factors = ComputeLengthFactors(length, above);
    QTEST(FormatC("%.3f", factors.cooling), "cooling");
    QTEST(FormatC("%.3f", factors.heating), "heating");
}

void CapacityCorrectionTest::indoorFactorsFromThePipeRun()
{
    PipingFixture f;
    f.BuildTwoUnitTree();
    // The height passed on is the outdoor unit's minus the indoor unit's, 5 - (-15) = 20 m, so the
    // run must give the same factors as the 80 m row of the direct test.
    f.outdoor->m_Coordinate.z = 5;
    f.right->m_Coordinate.z = -15;            // 20 m below the outdoor unit
    f.right->m_Pipe.m_dbLength = 76.5;        // 76.5 + 3 + 0.5 m of equivalent pipe
    CPipingCalculator(f.system).ComputeIndoorFactors();
    QCOMPARE(FormatC("%.3f/%.3f", f.right->m_pUnit->m_dbCoolFactor, f.right->m_pUnit->m_dbHeatFactor),
             QString("0.972/0.925"));
}

// The one-unit row at 84 %: cooling 8.4 + 3.8 - 1.7 = 10.5, sensible 0.8 of that, heating 10.08 +
// 2 + 0.3 = 12.38, shown as 12.4. For two modules 42 % clamps to 50 %, and 2 x 7.1 = 14.2.
void CapacityCorrectionTest::outdoorAndIndoorCapacities_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("leftCapacity");
    QTest::addColumn<QString>("cooling");
    QTest::addColumn<QString>("sensible");
    QTest::addColumn<QString>("heating");
    // Summer 34 C and winter 6 C, indoor 19 C and 20 C. 8.4 kW on 10 kW: 84 %.
    QTest::newRow("one unit") << "OU-100" << "5.6" << "10.5" << "8.4" << "12.4";
    // 16 kW on 10 kW is read at 150 %, not 160 %.
    QTest::newRow("ratio above 150 %") << "OU-100" << "13.2" << "17.1" << "13.7" << "20.3";
    // Two OU-100 modules: 8.4 kW on 20 kW reads the 50 % rows of each module's table.
    QTest::newRow("two modules") << "OU-200" << "5.6" << "14.2" << "11.4" << "16.6";
}

void CapacityCorrectionTest::outdoorAndIndoorCapacities()
{
    QFETCH(QString, model);
    QFETCH(QString, leftCapacity);
    PipingFixture f;
    f.BuildTwoUnitTree();
    f.project.m_szSummeryDry = QStringLiteral("34");
    f.project.m_szWinterDry = QStringLiteral("6");
    f.system->m_OutUnit.m_szModel = model;
    // The rated capacity has to change with the model, since the ratio is taken against it: 8.4 kW
    // on 20 kW is 42 %, on 10 kW 84 %.
    f.system->m_OutUnit.m_szCapacityCoolLoad = model == "OU-200" ? "20" : "10";
    f.left->m_pUnit->m_szCapacityCoolLoad = leftCapacity;
    CPipingCalculator(f.system).CorrectCapacities();
    const COutUnit& outdoor = f.system->m_OutUnit;
    QTEST(outdoor.m_szAvailableCoolLoad, "cooling");
    QTEST(outdoor.m_szAvailableSCoolLoad, "sensible");
    QTEST(outdoor.m_szAvailableHeatLoad, "heating");

    // Each unit's share of the rows' capacity, reduced by its own pipe run.
    const double ratio = std::min(f.system->GetCombinationRatio() * 100, 150.0);
    const int modules = model == "OU-200" ? 2 : 1;
    // The look-up names the module, not the combined model, and the sum is left unrounded: the
    // shares come from the exact capacity, not from the one-decimal text of the outdoor unit.
    const double cooling = modules * LookupCoolingCapacity("OU-100", ratio, 34, 19);
    const double sensible = modules * LookupSensibleCapacity("OU-100", ratio, 34, 19);
    const double heating = modules * LookupHeatingCapacity("OU-100", ratio, 6, 20);
    const CUnit& unit = *f.right->m_pUnit;
    // 3 m of main pipe, 0.5 m for the joint and 3 m of the unit's own pipe, all at one height.
    QCOMPARE(unit.m_dbCoolFactor, ComputeLengthFactors(3.5 + 3, 0).cooling);
    QCOMPARE(unit.m_szAvailableCoolLoad,
             FormatC("%.3f", unit.m_dbCoolFactor * 2.8 * cooling / (2.8 + ParseLeadingNumber(leftCapacity))));
    QCOMPARE(unit.m_szAvailableSCoolLoad,
             FormatC("%.3f", unit.m_dbCoolFactor * 2.8 * sensible / (2.8 + ParseLeadingNumber(leftCapacity))));
    // The left unit's heating capacity stays 6.3 kW in every row, because the test changes its
    // cooling capacity only.
    QCOMPARE(unit.m_szAvailableHeatLoad, FormatC("%.3f", unit.m_dbHeatFactor * 3.2 * heating / (3.2 + 6.3)));
}

void CapacityCorrectionTest::indoorSharesWithoutRowCapacityAreZero()
{
    PipingFixture f;
    f.BuildTwoUnitTree();
    // The shares divide by the capacity summed over the rows, which is now zero; the result must
    // be 0.000 and not a NaN text. The drawing keeps its units, so the outdoor unit is still read
    // at 84 % and gives 10.5.
    f.system->m_RowList.clear();
    f.project.m_szSummeryDry = QStringLiteral("34");
    CPipingCalculator(f.system).CorrectCapacities();
    QCOMPARE(f.right->m_pUnit->m_szAvailableCoolLoad, QString("0.000"));
    QCOMPARE(f.right->m_pUnit->m_szAvailableHeatLoad, QString("0.000"));
    QCOMPARE(f.system->m_OutUnit.m_szAvailableCoolLoad, QString("10.5"));
}

QTEST_GUILESS_MAIN(CapacityCorrectionTest)
#include "tst_CapacityCorrection.moc"
