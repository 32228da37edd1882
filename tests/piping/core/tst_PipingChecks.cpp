// The checks of the piping calculation: each stop's exact message, the order they run in for
// both entry points, the node singled out and the calculated flag a stop leaves.
#include "PipingFixture.h"

#include "piping/core/PermittedLimits.h"
#include "piping/core/PipingCalculator.h"
#include "piping/core/PipingChecks.h"

#include <QTest>

#include <cmath>
#include <limits>

namespace {
// Ways to spoil the fixture's two-unit drawing, each caught by one check.
enum Fault {
    OutdoorAlone,
    ZeroLength,
    EmptyJointSlot,
    HeightAbovePath,
    NotANumberHeight,
    FourWayUnsupported,
    MSBoxUnsupported,
    TooManyUnits,
    SeriesShareExceeded,
    TotalLengthAboveLimit,
    RatioAboveRange,
    RatioBelowRange,
};

// Applies the fault to the fixture; the node the stop should single out, or null.
CEquipmentMap* Spoil(PipingFixture& f, int fault)
{
    if (fault == OutdoorAlone)
        return nullptr;
    f.BuildTwoUnitTree();
    switch (fault) {
    case ZeroLength:
        f.left->m_Pipe.m_dbLength = 0;
        return f.left;
    case EmptyJointSlot:
        f.joint->ClearSlot(CMP2Map::kLeft);
        f.system->RemoveEquipmentMap(f.left);
        f.left = nullptr;
        return f.joint;
    case HeightAbovePath:
        // 3 m + 6.9 m of pipe up to a unit 10 m above the outdoor unit.
        f.right->m_Coordinate.z = 10;
        f.right->m_Pipe.m_dbLength = 6.9;
        return f.right;
    case NotANumberHeight:
        f.right->m_Coordinate.z = std::numeric_limits<double>::quiet_NaN();
        return f.right;
    case FourWayUnsupported: {
        f.system->m_OutUnit.m_szProductName = QStringLiteral("Outdoor3");
        f.system->m_OutUnit.m_szContents = QStringLiteral("P3");
        f.joint->SetSlot(CMP2Map::kLeft, nullptr);
        f.system->m_arEquipment.removeAll(f.left);
        auto* distributor = AddLinkedNode<CMP4Map>(*f.system, f.joint, CMP2Map::kLeft);
        distributor->m_nCount = 1;
        distributor->SetSlot(0, f.left);
        f.system->m_arEquipment.append(f.left);
        return nullptr;
    }
    case MSBoxUnsupported: {
        f.joint->SetSlot(CMP2Map::kLeft, nullptr);
        f.system->m_arEquipment.removeAll(f.left);
        auto* box = AddLinkedNode<CMSMap>(*f.system, f.joint, CMP2Map::kLeft);
        box->SetSlot(CMSMap::kNext, f.left);
        f.system->m_arEquipment.append(f.left);
        return nullptr;
    }
    case TooManyUnits:
        f.system->m_OutUnit.m_szModel = QStringLiteral("OU-101");
        return nullptr;
    case SeriesShareExceeded:
        f.left->m_pUnit->m_szProductName = QStringLiteral("Fresh");
        return nullptr;
    case TotalLengthAboveLimit:
        // 3.5 + 8 + 8.51 m against the 20 m of the tight rule.
        f.system->m_OutUnit.m_szModel = QStringLiteral("OU-100T");
        f.right->m_Pipe.m_dbLength = 8;
        f.left->m_Pipe.m_dbLength = 8.51;
        return nullptr;
    case RatioAboveRange:
        f.left->m_pUnit->m_szCapacityCoolLoad = QStringLiteral("10.201");
        return nullptr;
    case RatioBelowRange:
        f.left->m_pUnit->m_szCapacityCoolLoad = QStringLiteral("2.19");
        return nullptr;
    }
    return nullptr;
}
} // namespace

class PipingChecksTest : public QObject {
    Q_OBJECT
private slots:
    void stops_data();
    void stops();
    void passes_data();
    void passes();
    void unwrittenPicturesFailTheRun_data();
    void unwrittenPicturesFailTheRun();
    void lengthBeforeCollocation();
    void commandTestsSeriesBeforeLengths();
    void commandRemindsOfUnusedDistributorSlots();
    void fittingSlotsInUseMustBeFilled_data();
    void fittingSlotsInUseMustBeFilled();
    void noNodeSaysNothing();
    void ruleNames_data();
    void ruleNames();
    void limits_data();
    void limits();
    void firstLimitInTableOrderWins();
};

void PipingChecksTest::stops_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("message");
    QTest::newRow("outdoor unit alone") << int(OutdoorAlone) << "Pls finish the piping drawing firstly";
    QTest::newRow("length 0") << int(ZeroLength) << "Pls input pipe length";
    QTest::newRow("joint slot empty") << int(EmptyJointSlot) << "IU haven't been collocated fully";
    QTest::newRow("10 m up on 9.9 m of pipe") << int(HeightAbovePath)
                                              << "The pipe length less than height between IU and OU";
    QTest::newRow("height not a number") << int(NotANumberHeight)
                                         << "The pipe length less than height between IU and OU";
    QTest::newRow("four-way not in series") << int(FourWayUnsupported) << "This series isn't support MP4.";
    QTest::newRow("MS box not in series") << int(MSBoxUnsupported) << "This series isn't support three pipe.";
    QTest::newRow("more units than the outdoor unit takes")
        << int(TooManyUnits) << "Max.IU quantity of OU connected is:1\nIU quantity exceed the max.quantity of OU connected";
    QTest::newRow("series share") << int(SeriesShareExceeded) << "P1,Fresh 's capacity exceed max ratio(30.0%) of System";
    QTest::newRow("total length 0.01 m above")
        << int(TotalLengthAboveLimit)
        << "Total pipe length:20.01m\nLimited length:20m\nTotal pipe length exceed the limit";
    QTest::newRow("ratio 1.3001") << int(RatioAboveRange)
                                  << "130.0%\nCombination Ratio has to be between 50%-130%";
    QTest::newRow("ratio 0.499") << int(RatioBelowRange) << "49.9%\nCombination Ratio has to be between 50%-130%";
}

void PipingChecksTest::stops()
{
    QFETCH(int, fault);
    QFETCH(QString, message);
    PipingFixture f;
    CEquipmentMap* offending = Spoil(f, fault);
    f.system->SetCalculated(true);
    f.system->m_arResultLine = QStringList{"kept"};
    FakePipingView view;
    CPipingCalculator calculator(f.system, &view);
    QCOMPARE(calculator.CalculateSystem(1), 0);
    QCOMPARE(f.sink.messages, QStringList{message});
    QCOMPARE(calculator.GetOffendingNode(), offending);
    // The windows are told of a node only where a stop blames one.
    QCOMPARE(view.singledOut, offending ? QList<CEquipmentMap*>{offending} : QList<CEquipmentMap*>{});
    // A failed system never shows as calculated, and keeps the lines of its last complete run.
    QVERIFY(!f.system->IsCalculated());
    QCOMPARE(f.system->m_arResultLine, QStringList{"kept"});
    QVERIFY(view.listRefreshes > 0);
    QVERIFY(view.picturePaths.isEmpty());
    QVERIFY(view.managerTexts.isEmpty());
}

void PipingChecksTest::passes_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<double>("rightLength");
    QTest::addColumn<double>("leftLength");
    QTest::addColumn<double>("rightHeight");
    QTest::addColumn<QString>("leftCapacity");
    QTest::newRow("length 0.01") << "OU-100" << 0.01 << 3.0 << 0.0 << "5.6";
    QTest::newRow("10 m up on 10 m of pipe") << "OU-100" << 7.0 << 3.0 << 10.0 << "5.6";
    // 3.5 + 8 + 8.5 m: exactly the tight rule's 20 m.
    QTest::newRow("total length equal to its limit") << "OU-100T" << 8.0 << 8.5 << 0.0 << "5.6";
    QTest::newRow("ratio exactly 0.5") << "OU-100" << 3.0 << 3.0 << 0.0 << "2.2";
    QTest::newRow("ratio exactly 1.3") << "OU-100" << 3.0 << 3.0 << 0.0 << "10.2";
}

void PipingChecksTest::passes()
{
    QFETCH(QString, model);
    QFETCH(double, rightLength);
    QFETCH(double, leftLength);
    QFETCH(double, rightHeight);
    QFETCH(QString, leftCapacity);
    PipingFixture f;
    f.BuildTwoUnitTree();
    f.system->m_OutUnit.m_szModel = model;
    f.right->m_Pipe.m_dbLength = rightLength;
    f.left->m_Pipe.m_dbLength = leftLength;
    f.right->m_Coordinate.z = rightHeight;
    f.left->m_pUnit->m_szCapacityCoolLoad = leftCapacity;
    FakePipingView view;
    CPipingCalculator calculator(f.system, &view);
    QCOMPARE(calculator.CalculateSystem(1), 1);
    QCOMPARE(f.sink.messages, QStringList());
    QVERIFY(f.system->IsCalculated());
    QCOMPARE(view.picturePaths.size(), 1);
}

void PipingChecksTest::unwrittenPicturesFailTheRun_data()
{
    QTest::addColumn<bool>("written");
    QTest::addColumn<int>("verdict");
    QTest::newRow("written") << true << 1;
    QTest::newRow("not written") << false << 0;
}

void PipingChecksTest::unwrittenPicturesFailTheRun()
{
    QFETCH(bool, written);
    QFETCH(int, verdict);
    PipingFixture f;
    f.BuildTwoUnitTree();
    FakePipingView view;
    view.picturesWritten = written;
    CPipingCalculator calculator(f.system, &view);
    QCOMPARE(calculator.CalculateSystem(1), verdict);
    QCOMPARE(int(f.system->IsCalculated()), verdict);
    // The system never shows as calculated before its pictures are there.
    QCOMPARE(view.verdictsAtPicture, QList<int>{0});
    calculator.OnCalculate();
    QCOMPARE(int(f.system->IsCalculated()), verdict);
}

void PipingChecksTest::lengthBeforeCollocation()
{
    PipingFixture f;
    Spoil(f, EmptyJointSlot);
    f.right->m_Pipe.m_dbLength = 0;
    CPipingCalculator calculator(f.system);
    QCOMPARE(calculator.CalculateSystem(0), 0);
    QCOMPARE(f.sink.messages, QStringList{"Pls input pipe length"});
}

void PipingChecksTest::commandTestsSeriesBeforeLengths()
{
    PipingFixture f;
    Spoil(f, FourWayUnsupported);
    f.right->m_Pipe.m_dbLength = 0;
    CPipingCalculator(f.system).CalculateSystem(1);
    CPipingCalculator(f.system).OnCalculate();
    QCOMPARE(f.sink.messages, (QStringList{"Pls input pipe length", "This series isn't support MP4."}));
    QVERIFY(!f.system->IsCalculated());
}

void PipingChecksTest::commandRemindsOfUnusedDistributorSlots()
{
    PipingFixture f;
    Spoil(f, FourWayUnsupported);
    f.system->m_OutUnit.m_szProductName = QStringLiteral("Outdoor");
    f.system->m_OutUnit.m_szContents = QStringLiteral("P1");
    FakePipingView view;
    CPipingCalculator calculator(f.system, &view);
    QCOMPARE(calculator.CalculateSystem(1), 1);
    QCOMPARE(f.sink.messages, QStringList());
    calculator.OnCalculate();
    QCOMPARE(f.sink.messages,
             QStringList{"The indoor units below the Four divergence box are less than foursets,theun-connected "
                         "inlet pipe needs to be sealed up when installation."});
    QVERIFY(f.system->IsCalculated());
    QCOMPARE(view.picturePaths.size(), 2);
}

void PipingChecksTest::fittingSlotsInUseMustBeFilled_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("filledSlots");
    QTest::addColumn<int>("result");
    QTest::newRow("count 2, slot 2 empty") << 2 << 1 << 0;
    QTest::newRow("count 2, slots 3 and 4 empty") << 2 << 2 << 1;
    QTest::newRow("count 4, slot 4 empty") << 4 << 3 << 0;
}

void PipingChecksTest::fittingSlotsInUseMustBeFilled()
{
    QFETCH(int, count);
    QFETCH(int, filledSlots);
    QFETCH(int, result);
    PipingFixture f;
    auto* distributor = AddLinkedNode<CMP4Map>(*f.system, f.outdoor, COutUnitMap::kNext);
    distributor->m_nCount = count;
    for (int s = 0; s < filledSlots; ++s)
        f.AddUnit(distributor, s, "IU-28");
    CPipingCalculator calculator(f.system);
    QCOMPARE(calculator.CalculateSystem(1), result);
    if (!result) {
        QCOMPARE(f.sink.messages, QStringList{"IU haven't been collocated fully"});
        QCOMPARE(calculator.GetOffendingNode(), distributor);
    }
}

void PipingChecksTest::noNodeSaysNothing()
{
    PipingFixture f;
    f.system->DeleteAllEquipmentMaps();
    f.system->SetCalculated(true);
    CPipingCalculator calculator(f.system);
    QCOMPARE(calculator.CalculateSystem(1), 0);
    QVERIFY(f.system->IsCalculated());
    calculator.OnCalculate();
    QVERIFY(!f.system->IsCalculated());
    QCOMPARE(CPipingCalculator().CalculateSystem(1), 0);
    QCOMPARE(f.sink.messages, QStringList());
}

void PipingChecksTest::ruleNames_data()
{
    QTest::addColumn<QString>("rule");
    QTest::addColumn<double>("capacity");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("R22_J6 at 13") << "R22_J6" << 13.0 << "R22_J6_10";
    QTest::newRow("R22_J6 at 14.9") << "R22_J6" << 14.9 << "R22_J6_14";
    QTest::newRow("R22_J6 at 15") << "R22_J6" << 15.0 << "R22_J6";
    QTest::newRow("R22_J6 at 16") << "R22_J6" << 16.0 << "R22_J6";
    QTest::newRow("R410A_W8 at 13") << "R410A_W8" << 13.0 << "R22_J6_10";
    QTest::newRow("R410A_W8 at 16") << "R410A_W8" << 16.0 << "R22_J6_10";
    QTest::newRow("R410A_W8 at 16.1") << "R410A_W8" << 16.1 << "R410A_W8";
    QTest::newRow("other rule") << "LVX_R410A" << 5.0 << "LVX_R410A";
}

void PipingChecksTest::ruleNames()
{
    QFETCH(QString, rule);
    QFETCH(double, capacity);
    QFETCH(QString, chosen);
    QCOMPARE(ChoosePermittedRuleName(rule, capacity), chosen);
}

void PipingChecksTest::limits_data()
{
    QTest::addColumn<int>("measure");
    QTest::addColumn<bool>("fourWay");
    QTest::addColumn<QString>("message");
    QTest::newRow("total") << 0 << false << "Total pipe length:20.01m\nLimited length:20m\nTotal pipe length exceed the limit";
    QTest::newRow("farthest actual") << 1 << false
                                     << "Farthest pipe actual length:12.01m\nLimited length:12m\nFarthest pipe length exceed limit";
    QTest::newRow("farthest equivalent")
        << 2 << false << "Farthest pipe equivalent length:14.01m\nLimited length:14m\nFarthest pipe length exceed limit";
    QTest::newRow("between indoor units") << 3 << false
                                          << "IU drop height:3.01m\nMax.drop height:3m\nIU drop height exceed the limit";
    QTest::newRow("after the first branch")
        << 4 << false
        << "Equivalent pipe length from 1st distributor to the farthest one:9.01m\nMax.pipe length:9m\nPipe length exceed limit";
    QTest::newRow("above the outdoor unit") << 5 << false << "OU lower than IU:5.01m\nMax.drop height:5m\n";
    QTest::newRow("below the outdoor unit") << 6 << false << "OU higher than IU:4.01m\nMax.drop height:4m\n";
    QTest::newRow("below, with a four-way distributor") << 6 << true << "";
}

void PipingChecksTest::limits()
{
    QFETCH(int, measure);
    QFETCH(bool, fourWay);
    QFETCH(QString, message);
    PermittedLimits limits;
    limits.totalLength = 20;
    limits.farthestActual = 12;
    limits.farthestEquivalent = 14;
    limits.indoorDrop = 3;
    limits.afterFirstBranch = 9;
    limits.dropDown = 5;
    limits.dropUp = 4;
    NetworkMeasures measures;
    double* values[] = {&measures.totalLength, &measures.farthestActual, &measures.farthestEquivalent,
                        &measures.indoorDrop, &measures.afterFirstBranch, &measures.aboveOutdoor,
                        &measures.belowOutdoor};
    const double limit[] = {20, 12, 14, 3, 9, 5, -4};
    const double sign = measure == 6 ? -1 : 1;

    *values[measure] = limit[measure];
    QVERIFY(!CheckPermittedLimits(measures, limits, fourWay, 0));
    *values[measure] = limit[measure] + sign * 0.01;
    const PipingCheck stop = CheckPermittedLimits(measures, limits, fourWay, 0);
    QCOMPARE(stop ? stop->message : QString(), message);
    *values[measure] = std::numeric_limits<double>::quiet_NaN();
    QVERIFY(CheckPermittedLimits(measures, limits, false, 0));
}

void PipingChecksTest::firstLimitInTableOrderWins()
{
    PermittedLimits limits;
    NetworkMeasures measures;
    measures.belowOutdoor = -2000;
    measures.farthestEquivalent = 1000.5;
    const PipingCheck stop = CheckPermittedLimits(measures, limits, false, 0);
    QVERIFY(stop);
    QVERIFY(stop->message.startsWith("Farthest pipe equivalent length:1000.5m\n"));
}

QTEST_GUILESS_MAIN(PipingChecksTest)
#include "tst_PipingChecks.moc"
