// The additional refrigerant charge: kilograms per metre of liquid pipe of each size and per
// branch part, the outdoor unit's connection pipes and parts included, and the checks it repeats.
#include "PipingFixture.h"

#include "foundation/DiameterSign.h"
#include "piping/core/PipingCalculator.h"

#include <QTest>

namespace {
// Brings a size written in this source to the form the calculator stores, so that whole texts can
// be compared. The literal arrives as UTF-8 bytes and the diameter sign is not ASCII, hence
// fromUtf8.
QString Size(const char* text)
{
    return NormalizeDiameterSign(QString::fromUtf8(text));
}

// Sets a node's pipe by hand instead of through SizePipes, so that a test knows the sizes and
// metres it charges. The gas size is one fixed value because gas pipes add nothing to the charge.
// The liquid size is stored as given, which lets a test pass an unusual diameter sign.
void SetLiquid(CEquipmentMap* node, const QString& size, double length)
{
    node->m_Pipe.m_szLiquitPipe = size;
    node->m_Pipe.m_szGasPipe = Size("Φ15.88*1.0");
    node->m_Pipe.m_dbLength = length;
}
} // namespace

// The tests set pipes by hand or let SizePipes choose them, then compare the charge with the
// fixture's rates: 0.022 kg/m for 6.35, 0.054 for 9.52 and 0.11 for 12.7. Each test builds its own
// fixture, so sizes and messages do not carry over.
class AdditionalChargeTest : public QObject {
    Q_OBJECT
private slots:
    void liquidPipesOfOneSize();
    void sizeWrittenWithAnySignIsCounted();
    void catalogueSizeOfAnIndoorUnitIsCharged();
    void branchPartsCountByExactName();
    void connectionLengthsTypedForTheModelCount();
    void chargeIsLinearInLength_data();
    void chargeIsLinearInLength();
    void incompleteDrawingChargesNothing_data();
    void incompleteDrawingChargesNothing();
};

void AdditionalChargeTest::liquidPipesOfOneSize()
{
    PipingFixture f;
    f.BuildTwoUnitTree();
    SetLiquid(f.joint, Size("Φ22.23*1.2"), 3);
    SetLiquid(f.right, Size("Φ9.52*0.8"), 12);
    SetLiquid(f.left, Size("Φ9.52*0.8"), 8);
    // Neither J-02 nor the 3 m of 22.23 adds to the expected sum: 12 + 8 = 20 m of 9.52 at 0.054
    // kg/m make the whole 1.08 kg.
    f.joint->m_szModel = QStringLiteral("J-02");
    CPipingCalculator calculator(f.system);
    QCOMPARE(calculator.GetLiquidPipeLength(QStringLiteral("Φ9.52*0.8")), 20.0);
    QVERIFY(qFuzzyCompare(calculator.CalculateAdditionalCharge(), 1.08));
}

void AdditionalChargeTest::sizeWrittenWithAnySignIsCounted()
{
    PipingFixture f;
    f.BuildTwoUnitTree();
    // Greek phi, Cyrillic ef and the at sign are stored without normalizing: 3 + 4 + 5 = 12 m
    // comes out only if the three spellings count as one size.
    SetLiquid(f.joint, QStringLiteral("Φ9.52*0.8"), 3);
    SetLiquid(f.right, QStringLiteral("Ф9.52*0.8"), 4);
    SetLiquid(f.left, QStringLiteral("@9.52*0.8"), 5);
    QCOMPARE(CPipingCalculator(f.system).GetLiquidPipeLength(Size("Φ9.52*0.8")), 12.0);
}

void AdditionalChargeTest::catalogueSizeOfAnIndoorUnitIsCharged()
{
    // IU-30 takes its catalogue sizes, written with the Greek phi, and meets its charge row.
    PipingFixture f;
    CMP2Map* joint = f.AddJoint(f.outdoor, COutUnitMap::kNext);
    CInUnitMap* unit = f.AddUnit(joint, CMP2Map::kRight, "IU-30", 7);
    f.AddUnit(joint, CMP2Map::kLeft, "IU-28", 3);
    CPipingCalculator calculator(f.system);
    calculator.SizePipes();
    QCOMPARE(unit->m_Pipe.m_szLiquitPipe, Size("Φ9.52*0.8"));
    // 7 m of IU-30 and the 3 m main pipe of 9.52; 3 m of 6.35 to IU-28.
    QCOMPARE(calculator.GetLiquidPipeLength(QStringLiteral("Φ9.52*0.8")), 10.0);
    QVERIFY(qFuzzyCompare(calculator.CalculateAdditionalCharge(), 10 * 0.054 + 3 * 0.022));
}

void AdditionalChargeTest::branchPartsCountByExactName()
{
    PipingFixture f;
    f.BuildTwoUnitTree();
    CMP2Map* second = f.AddJoint(f.joint, CMP2Map::kRight);
    // The new joint now holds the first joint's right slot, so the unit that hung there is hung
    // again below it.
    second->SetSlot(CMP2Map::kRight, f.right);
    f.AddUnit(second, CMP2Map::kLeft, "IU-28");
    f.joint->m_szModel = QStringLiteral("J-01");
    second->m_szModel = QStringLiteral("J-01 ");
    // The outdoor unit's parts count together with the joints: one joint and these two give 3 for
    // J-01. The trailing space makes the second joint a different part, and LOJ-01 does not match
    // although it ends in J-01.
    f.system->m_OutUnit.m_arBranch = {{QStringLiteral("J-01"), 2}, {QStringLiteral("LOJ-01"), 1}};
    CPipingCalculator calculator(f.system);
    QCOMPARE(calculator.CountBranchParts(QStringLiteral("J-01")), 3);
    QCOMPARE(calculator.CountBranchParts(QStringLiteral("J-01 ")), 1);
}

void AdditionalChargeTest::connectionLengthsTypedForTheModelCount()
{
    PipingFixture f;
    f.BuildTwoUnitTree();
    for (CEquipmentMap* node : {static_cast<CEquipmentMap*>(f.joint), static_cast<CEquipmentMap*>(f.right),
                                static_cast<CEquipmentMap*>(f.left)})
        SetLiquid(node, Size("Φ6.35*0.8"), 3);
    COutUnit& outdoor = f.system->m_OutUnit;
    outdoor.m_szModel = QStringLiteral("OU-200");
    outdoor.SetConnectionLengths(QStringLiteral("0.5"), QStringLiteral("0.5"), QStringLiteral("0.5"));
    CPipingCalculator calculator(f.system);
    // 9 m of 6.35 liquid, the 0.5 m connection pipe of 9.52 liquid, one LOJ-01.
    const double expected = 9 * 0.022 + 0.5 * 0.054 + 0.5;
    QVERIFY(qFuzzyCompare(calculator.CalculateAdditionalCharge(), expected));
    // Calculating again must neither reset nor add to the typed length: 0.198 + 0.027 + 0.5 =
    // 0.725 kg both times.
    QVERIFY(qFuzzyCompare(calculator.CalculateAdditionalCharge(), expected));
    QCOMPARE(outdoor.m_szLengthL1, QString("0.5"));
    QCOMPARE(outdoor.m_szPipeL1, Size("Φ15.88*1.0") + ',' + Size("Φ9.52*0.8"));

    // Another model starts again from 1 m.
    outdoor.m_szModel = QStringLiteral("OU-100");
    // The result is not used, but the run is needed: the calculator has to meet the other model
    // for the typed 0.5 m to be dropped. Back at OU-200 the pipe counts 1 m, which gives 0.198 +
    // 0.054 + 0.5 = 0.752 kg.
    calculator.CalculateAdditionalCharge();
    outdoor.m_szModel = QStringLiteral("OU-200");
    QVERIFY(qFuzzyCompare(calculator.CalculateAdditionalCharge(), 9 * 0.022 + 1.0 * 0.054 + 0.5));
}

void AdditionalChargeTest::chargeIsLinearInLength_data()
{
    QTest::addColumn<double>("scale");
    QTest::newRow("half") << 0.5;
    QTest::newRow("double") << 2.0;
    QTest::newRow("seven times") << 7.0;
}

void AdditionalChargeTest::chargeIsLinearInLength()
{
    QFETCH(double, scale);
    PipingFixture f;
    CMP2Map* main = f.AddJoint(f.outdoor, COutUnitMap::kNext);
    f.AddUnit(main, CMP2Map::kRight, "IU-56");
    CMP2Map* second = f.AddJoint(main, CMP2Map::kLeft);
    f.AddUnit(second, CMP2Map::kRight, "IU-28");
    f.AddUnit(second, CMP2Map::kLeft, "IU-28");
    CPipingCalculator calculator(f.system);
    calculator.SizePipes();
    QCOMPARE(second->m_szModel, QString("J-01"));

    // Parts: one J-01 joint at 0.1 kg. Pipes: kg per metre of each size times its metres.
    const double parts = 0.1;
    // Unscaled, this is 9 m of 6.35 and 6 m of 9.52, so 0.198 + 0.324 = 0.522 kg of pipes and
    // 0.622 kg with the joint.
    const double charge = calculator.CalculateAdditionalCharge();
    const double pipes = 0.022 * calculator.GetLiquidPipeLength(Size("Φ6.35*0.8"))
                       + 0.054 * calculator.GetLiquidPipeLength(Size("Φ9.52*0.8"))
                       + 0.11 * calculator.GetLiquidPipeLength(Size("Φ12.7*1.0"));
    QVERIFY(pipes > 0);
    QVERIFY(qFuzzyCompare(charge, pipes + parts));

    // SizePipes must not run again after this. At seven times, an IU-28 pipe is 21 m long, past
    // the 10 m up to which it takes 6.35, and a larger size would break the proportion.
    for (CEquipmentMap* node : f.system->m_arEquipment)
        node->m_Pipe.m_dbLength *= scale;
    QVERIFY(qFuzzyCompare(calculator.CalculateAdditionalCharge(), scale * pipes + parts));

    // Gas sizes, elbows, oil traps and heights do not weigh.
    for (int i = 1; i < f.system->m_arEquipment.size(); ++i) {
        CEquipmentMap* node = f.system->m_arEquipment[i];
        node->m_Pipe.m_szGasPipe = Size("Φ28.58*1.2");
        node->m_Pipe.m_nBowCount = 3;
        node->m_Pipe.m_nOilElbowCount = 2;
        // Heights stay within 2 m, so even at half scale, with 3 m of pipe to the nearest unit,
        // the check of height against path still passes.
        node->m_Coordinate.z = -(i % 3);
    }
    QVERIFY(qFuzzyCompare(calculator.CalculateAdditionalCharge(), scale * pipes + parts));
}

void AdditionalChargeTest::incompleteDrawingChargesNothing_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("message");
    QTest::newRow("outdoor unit alone") << 0 << "Pls collocate equipment firstly";
    QTest::newRow("length 0") << 1 << "Pls input pipe length";
    QTest::newRow("height above the path") << 2 << "The pipe length less than height between IU and OU";
}

void AdditionalChargeTest::incompleteDrawingChargesNothing()
{
    QFETCH(int, fault);
    QFETCH(QString, message);
    PipingFixture f;
    CEquipmentMap* offending = nullptr;
    if (fault > 0) {
        f.BuildTwoUnitTree();
        for (CEquipmentMap* node : f.system->m_arEquipment)
            SetLiquid(node, Size("Φ9.52*0.8"), 3);
        offending = f.right;
        // The path to this unit is 3 + 3 = 6 m of pipe, so the other fault's height of 6.5 m lies
        // beyond it.
        if (fault == 1)
            f.right->m_Pipe.m_dbLength = 0;
        else
            f.right->m_Coordinate.z = 6.5;
    }
    CPipingCalculator calculator(f.system);
    QCOMPARE(calculator.CalculateAdditionalCharge(), 0.0);
    QCOMPARE(f.sink.messages, QStringList{message});
    // With the outdoor unit alone there is no node to blame, and null is expected.
    QCOMPARE(calculator.GetOffendingNode(), offending);
}

QTEST_GUILESS_MAIN(AdditionalChargeTest)
#include "tst_AdditionalCharge.moc"
