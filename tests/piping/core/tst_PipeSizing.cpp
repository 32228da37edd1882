// Pipe sizing: indoor-unit pipes by capacity and length, joints by connected capacity with the
// rule's 100 W tolerance, the main pipe by the larger of the outdoor rule and the capacity rule,
// and the sizes a calculation without sizing fills in.
#include "PipingFixture.h"

#include "foundation/DiameterSign.h"
#include "piping/core/PipingCalculator.h"

#include <QTest>

namespace {
QString Size(const char* text)
{
    return NormalizeDiameterSign(QString::fromUtf8(text));
}

QString SizesOf(const CEquipmentMap* node)
{
    return node->m_Pipe.m_szLiquitPipe + '/' + node->m_Pipe.m_szGasPipe;
}
} // namespace

class PipeSizingTest : public QObject {
    Q_OBJECT
private slots:
    void indoorUnitByLength_data();
    void indoorUnitByLength();
    void jointWithinToleranceOfARowMaximum_data();
    void jointWithinToleranceOfARowMaximum();
    void mainPipeByLengthBand_data();
    void mainPipeByLengthBand();
    void lonelyIndoorUnitTakesTheMainSizes();
    void mainJointKeepsAPart_data();
    void mainJointKeepsAPart();
    void mainPipeIsTheOutdoorUnitsSlot();
    void calculationWithoutSizingSizesOnlyUnsizedPipes();
};

void PipeSizingTest::indoorUnitByLength_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<double>("length");
    QTest::addColumn<QString>("sizes");
    QTest::newRow("rule, 10 m") << "IU-28" << 10.0 << Size("Φ6.35*0.8") + '/' + Size("Φ9.52*0.8");
    QTest::newRow("rule, 10.1 m") << "IU-28" << 10.1 << Size("Φ9.52*0.8") + '/' + Size("Φ12.7*1.0");
    // No rule row covers 3.0 kW: the unit's own catalogue sizes, written with the Greek phi.
    QTest::newRow("catalogue, 10 m") << "IU-30" << 10.0 << Size("Φ9.52*0.8") + '/' + Size("Φ15.88*1.0");
    QTest::newRow("catalogue, 10.1 m") << "IU-30" << 10.1 << Size("Φ12.7*1.0") + '/' + Size("Φ19.05*1.2");
}

void PipeSizingTest::indoorUnitByLength()
{
    QFETCH(QString, model);
    QFETCH(double, length);
    QFETCH(QString, sizes);
    PipingFixture f;
    CMP2Map* joint = f.AddJoint(f.outdoor, COutUnitMap::kNext);
    CInUnitMap* unit = f.AddUnit(joint, CMP2Map::kRight, model, length);
    f.AddUnit(joint, CMP2Map::kLeft, "IU-56");
    unit->m_Pipe.m_szGasPipe1 = QStringLiteral("stale");
    CPipingCalculator(f.system).SizePipes();
    QCOMPARE(SizesOf(unit), sizes);
    QCOMPARE(unit->m_Pipe.m_szGasPipe1, QString());
}

void PipeSizingTest::jointWithinToleranceOfARowMaximum_data()
{
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("part");
    // With IU-28: 5.65 kW lies 50 W above the first row's 5.6 kW maximum, 5.7 kW 100 W.
    QTest::newRow("50 W above a maximum") << "2.85" << "J-01";
    QTest::newRow("100 W above a maximum") << "2.9" << "J-02";
    QTest::newRow("inside the first row") << "2.7" << "J-01";
}

void PipeSizingTest::jointWithinToleranceOfARowMaximum()
{
    QFETCH(QString, second);
    QFETCH(QString, part);
    PipingFixture f;
    CMP2Map* main = f.AddJoint(f.outdoor, COutUnitMap::kNext);
    f.AddUnit(main, CMP2Map::kLeft, "IU-56");
    CMP2Map* lower = f.AddJoint(main, CMP2Map::kRight);
    f.AddUnit(lower, CMP2Map::kRight, "IU-28");
    f.AddUnit(lower, CMP2Map::kLeft, "IU-28")->m_pUnit->m_szCapacityCoolLoad = second;
    CPipingCalculator(f.system).SizePipes();
    QCOMPARE(lower->m_szModel, part);
    QCOMPARE(SizesOf(lower), part == "J-01" ? Size("Φ6.35*0.8") + '/' + Size("Φ12.7*1.0")
                                            : Size("Φ9.52*0.8") + '/' + Size("Φ15.88*1.0"));
}

void PipeSizingTest::mainPipeByLengthBand_data()
{
    QTest::addColumn<double>("leftLength");
    QTest::addColumn<QString>("sizes");
    // Total equivalent length 3.5 + 3 + left: 90 m reaches the second band, whose maximum
    // 90 m the first band excludes.
    QTest::newRow("89.99 m") << 83.49 << Size("Φ9.52*0.8") + '/' + Size("Φ15.88*1.0");
    QTest::newRow("90 m") << 83.5 << Size("Φ12.7*1.0") + '/' + Size("Φ19.05*1.2");
}

void PipeSizingTest::mainPipeByLengthBand()
{
    QFETCH(double, leftLength);
    QFETCH(QString, sizes);
    PipingFixture f;
    f.BuildTwoUnitTree();
    f.left->m_Pipe.m_dbLength = leftLength;
    CPipingCalculator(f.system).SizePipes();
    QCOMPARE(SizesOf(f.joint), sizes);
}

void PipeSizingTest::lonelyIndoorUnitTakesTheMainSizes()
{
    PipingFixture f;
    CInUnitMap* unit = f.AddUnit(f.outdoor, COutUnitMap::kNext, "IU-28");
    CPipingCalculator(f.system).SizePipes();
    QCOMPARE(SizesOf(unit), Size("Φ9.52*0.8") + '/' + Size("Φ15.88*1.0"));
}

void PipeSizingTest::mainJointKeepsAPart_data()
{
    QTest::addColumn<QString>("leftCapacity");
    QTest::addColumn<QString>("sizes");
    QTest::addColumn<QString>("part");
    // 8.4 kW: the capacity rule asks for no more than the outdoor rule, which names no part;
    // 17 kW: the capacity rule's larger sizes bring its part.
    QTest::newRow("outdoor rule decides") << "5.6" << Size("Φ9.52*0.8") + '/' + Size("Φ15.88*1.0") << "J-02";
    QTest::newRow("capacity rule decides") << "14.2" << Size("Φ12.7*1.0") + '/' + Size("Φ19.05*1.2") << "J-03";
}

void PipeSizingTest::mainJointKeepsAPart()
{
    QFETCH(QString, leftCapacity);
    QFETCH(QString, sizes);
    QFETCH(QString, part);
    PipingFixture f;
    f.BuildTwoUnitTree();
    f.left->m_pUnit->m_szCapacityCoolLoad = leftCapacity;
    CPipingCalculator(f.system).SizePipes();
    QCOMPARE(SizesOf(f.joint), sizes);
    QCOMPARE(f.joint->m_szModel, part);
}

void PipeSizingTest::mainPipeIsTheOutdoorUnitsSlot()
{
    // The joint at position 1 of the node list hangs below a joint added later, which now sits
    // in the outdoor unit's slot.
    PipingFixture f;
    f.BuildTwoUnitTree();
    f.outdoor->SetSlot(COutUnitMap::kNext, nullptr);
    CMP2Map* main = f.AddJoint(f.outdoor, COutUnitMap::kNext);
    main->SetSlot(CMP2Map::kLeft, f.joint);
    f.AddUnit(main, CMP2Map::kRight, "IU-28");
    QCOMPARE(f.system->m_arEquipment.indexOf(f.joint), 1);

    CPipingCalculator(f.system).SizePipes();
    // 11.2 kW: the capacity rule and the 4 HP outdoor rule agree on the main sizes.
    QCOMPARE(SizesOf(main), Size("Φ9.52*0.8") + '/' + Size("Φ15.88*1.0"));
    QCOMPARE(main->m_szModel, QString("J-02"));
    // 8.4 kW on its own row; the main-pipe rule never reaches it.
    QCOMPARE(SizesOf(f.joint), Size("Φ9.52*0.8") + '/' + Size("Φ15.88*1.0"));
    QCOMPARE(f.right->GetEquivalentPathLengthToFirstBranch(), 6.5);
}

void PipeSizingTest::calculationWithoutSizingSizesOnlyUnsizedPipes()
{
    PipingFixture f;
    f.BuildTwoUnitTree();
    f.right->m_Pipe.m_szLiquitPipe = Size("Φ12.7*1.0");
    f.right->m_Pipe.m_szGasPipe = Size("Φ19.05*1.2");
    CPipingCalculator calculator(f.system);
    QCOMPARE(calculator.CalculateSystem(0), 1);
    QCOMPARE(SizesOf(f.right), Size("Φ12.7*1.0") + '/' + Size("Φ19.05*1.2"));
    QCOMPARE(SizesOf(f.left), Size("Φ9.52*0.8") + '/' + Size("Φ15.88*1.0"));
    QCOMPARE(SizesOf(f.joint), Size("Φ9.52*0.8") + '/' + Size("Φ15.88*1.0"));
    // 3 m of 12.7 and 6 m of 9.52: a never-sized pipe no longer charges as nothing.
    QCOMPARE(f.system->m_arResultLine.value(2), QString("Additional Refrigerant: 0.654kg"));

    QCOMPARE(calculator.CalculateSystem(1), 1);
    QCOMPARE(SizesOf(f.right), Size("Φ6.35*0.8") + '/' + Size("Φ9.52*0.8"));
    QCOMPARE(f.system->m_arResultLine.value(2), QString("Additional Refrigerant: 0.390kg"));
}

QTEST_GUILESS_MAIN(PipeSizingTest)
#include "tst_PipeSizing.moc"
