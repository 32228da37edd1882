// A four-way distributor below joints, sized with the delivered catalogue's VX rules: the pipes,
// joint loads and charge above it count the units in its slots.
#include "model/SystemTestBuilders.h"

#include "foundation/DiameterSign.h"
#include "foundation/HexlonCore.h"
#include "foundation/Language.h"
#include "platform/NumberText.h"
#include "piping/core/PipingCalculator.h"
#include "support/ScriptedMessageSink.h"

#include <QTest>

#include <memory>

namespace {
QString Sizes(const char* liquid, const char* gas)
{
    return NormalizeDiameterSign(QString::fromUtf8(liquid)) + '/' + NormalizeDiameterSign(QString::fromUtf8(gas));
}

QString SizesOf(const CEquipmentMap* node)
{
    return node->m_Pipe.m_szLiquitPipe + '/' + node->m_Pipe.m_szGasPipe;
}
} // namespace

class DistributorLoadsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void pipesAboveADistributorCarryItsUnits();

private:
    ScriptedMessageSink m_sink;
    CHexlonCore m_core;
    std::unique_ptr<CLanguage> m_language;
};

void DistributorLoadsTest::initTestCase()
{
    qputenv("LUMRA_HOME", LUMRA_BIN_DIR);
    SetHexlonCore(&m_core);
    QVERIFY(m_core.ConnectProductDatabase());
    m_language = std::make_unique<CLanguage>(&m_core.m_Connection, "English");
    SetLanguageObject(m_language.get());
    QCOMPARE(m_core.LoadProductIndex(), 1);
}

void DistributorLoadsTest::cleanupTestCase()
{
    SetLanguageObject(nullptr);
    SetHexlonCore(nullptr);
}

void DistributorLoadsTest::pipesAboveADistributorCarryItsUnits()
{
    CProject project;
    auto* system = new CUnitSystem(2);
    system->m_szSystemName = QStringLiteral("S1");
    system->m_szContents = QStringLiteral("LUMRA VX");
    system->m_szRefrigerant = QStringLiteral("R410A");
    COutUnit& unit = system->m_OutUnit;
    unit.m_szContents = QStringLiteral("LUMRA VX");
    unit.m_szProductName = QStringLiteral("VX Heat Pump Outdoor Unit");
    unit.m_szRefrigerant = QStringLiteral("R410A");
    unit.m_szModel = QStringLiteral("LVX-224H");
    unit.m_szCapacityCoolLoad = QStringLiteral("22.4");
    unit.m_szCapacityHeatLoad = QStringLiteral("25.0");
    project.m_arSystem.append(system);

    const auto cassette = [&](CEquipmentMap* parent, int slot, const char* model, const char* cool, double length) {
        CRowData* row = AddProjectRow(project, model, cool, "LUMRA VX", "Four-way Cassette", "R410A");
        row->m_Unit.m_nStyle = 2;
        CInUnitMap* node = AddIndoorNode(*system, parent, slot, row);
        node->m_Pipe.m_dbLength = length;
        return node;
    };
    // outdoor unit -> joint 1 -> [5.6 kW, joint 2 -> [5.6 kW, distributor -> 4 x 2.8 kW]]
    COutUnitMap* outdoor = AddOutdoorNode(*system);
    auto* first = AddLinkedNode<CMP2Map>(*system, outdoor, COutUnitMap::kNext);
    first->m_Pipe.m_dbLength = 10;
    CInUnitMap* upper = cassette(first, CMP2Map::kRight, "LV4C-056", "5.6", 5);
    auto* second = AddLinkedNode<CMP2Map>(*system, first, CMP2Map::kLeft);
    second->m_Pipe.m_dbLength = 8;
    CInUnitMap* lower = cassette(second, CMP2Map::kRight, "LV4C-056", "5.6", 4);
    auto* distributor = AddLinkedNode<CMP4Map>(*system, second, CMP2Map::kLeft);
    distributor->m_Pipe.m_dbLength = 6;
    QList<CInUnitMap*> distributed;
    for (int s = 0; s < distributor->SlotCount(); ++s)
        distributed << cassette(distributor, s, "LV4C-028", "2.8", 2);

    CPipingCalculator calculator(system);
    QCOMPARE(calculator.CalculateSystem(1), 1);
    QVERIFY2(m_sink.messages.isEmpty(), qPrintable(m_sink.messages.join('\n')));

    // Joint loads: the distributor adds its four units as a joint adds its two children.
    QCOMPARE(FormatC("%g", distributor->GetConnectedCapacity()), QStringLiteral("11.2"));
    QCOMPARE(FormatC("%g", second->GetConnectedCapacity()), QStringLiteral("16.8"));
    QCOMPARE(FormatC("%g", first->GetConnectedCapacity()), QStringLiteral("22.4"));

    // The VX rule's joint rows (W, lower end exclusive, upper end with 100 W to spare):
    // 0-5600 6.35/12.7, 5600-16800 9.52/15.88, 16800-22400 9.52/19.05, each with part LBJ-01.
    // Joint 2 at 16 800 W and the distributor at 11 200 W both fall in 5600-16800.
    QCOMPARE(SizesOf(second), Sizes("Φ9.52*0.8", "Φ15.88*1.0"));
    QCOMPARE(second->m_szModel, QStringLiteral("LBJ-01"));
    QCOMPARE(SizesOf(distributor), Sizes("Φ9.52*0.8", "Φ15.88*1.0"));
    // The main pipe: 22 400 W gives 16800-22400; the 8 HP outdoor rule under 90 m gives the same.
    QCOMPARE(SizesOf(first), Sizes("Φ9.52*0.8", "Φ19.05*1.2"));
    QCOMPARE(first->m_szModel, QStringLiteral("LBJ-01"));
    // Indoor rows: 3600-5600 W 9.52/12.7, 0-3600 W 6.35/12.7.
    for (const CInUnitMap* node : {upper, lower})
        QCOMPARE(SizesOf(node), Sizes("Φ9.52*0.8", "Φ12.7*1.0"));
    for (const CInUnitMap* node : std::as_const(distributed))
        QCOMPARE(SizesOf(node), Sizes("Φ6.35*0.8", "Φ12.7*1.0"));

    // Charge of R410A_VRF: 9.52 liquid for 10 + 8 + 6 + 5 + 4 = 33 m at 0.057 kg/m = 1.881 kg,
    // 6.35 liquid for 4 x 2 = 8 m at 0.022 kg/m = 0.176 kg; no branch parts charge: 2.057 kg.
    QCOMPARE(system->m_arResultLine.value(2), QStringLiteral("Additional Refrigerant: 2.057kg"));
}

QTEST_GUILESS_MAIN(DistributorLoadsTest)
#include "tst_DistributorLoads.moc"
