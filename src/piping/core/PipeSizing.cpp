// Sizes of every pipe and the parts of the joints and MS boxes, from the pipe rules of the
// outdoor unit's series.
#include "piping/core/PipingCalculator.h"

#include "foundation/DiameterSign.h"
#include "platform/NumberText.h"
#include "foundation/Rating.h"
#include "foundation/catalogue/UnitConversion.h"
#include "model/network/NetworkNodes.h"
#include "model/network/PipeNetwork.h"
#include "model/systems/UnitSystem.h"

#include <QHash>
#include <QSet>

namespace {
constexpr double kWattsPerKilowatt = 1000.0;
// Indoor-unit pipes longer than this get the next size up.
constexpr double kUpsizeLength = 10.0;

struct Sizes {
    QString liquid;
    QString gas;
    QString gas1;
    QString part;
};

// The diameter in mm, whatever sign the size carries; 0 for an empty or unreadable size.
double Diameter(const QString& size)
{
    return ParseLeadingNumber(NormalizeDiameterSign(size).remove(kDiameterSign));
}

// An unreadable size has no next one and stays as it is.
QString NextSize(const QString& size)
{
    return Diameter(size) > 0 ? GetNextPipeSize(size) : size;
}

// Every size enters the pipe with the one diameter sign, so later comparisons with charge rows
// and the elbow table hold whatever the size's source.
void WriteSizes(PIPE& pipe, const Sizes& sizes)
{
    pipe.m_szLiquitPipe = NormalizeDiameterSign(sizes.liquid);
    pipe.m_szGasPipe = NormalizeDiameterSign(sizes.gas);
    pipe.m_szGasPipe1 = NormalizeDiameterSign(sizes.gas1);
}

bool IsUnsized(const CEquipmentMap& node)
{
    return node.m_Pipe.m_szLiquitPipe.isEmpty() || node.m_Pipe.m_szGasPipe.isEmpty();
}

double CoolingWatts(const CUnit* unit)
{
    return unit ? ParseLeadingNumber(unit->m_szCapacityCoolLoad) * kWattsPerKilowatt : 0;
}

// A unit's own catalogue diameters, read once per model in a sizing run.
class CUnitDiameters {
public:
    void Take(CUnit& unit, QString& liquid, QString& gas)
    {
        const QString key = unit.m_szContents + '\n' + unit.m_szProductName + '\n' + unit.m_szRefrigerant + '\n'
                          + unit.m_szModel;
        auto found = m_read.constFind(key);
        if (found == m_read.constEnd()) {
            unit.GetPipeDiameters();
            found = m_read.insert(key, {unit.m_szLiquidDiameter, unit.m_szGasDiameter});
        }
        liquid = found->first;
        gas = found->second;
    }

private:
    QHash<QString, std::pair<QString, QString>> m_read;
};

Sizes SizeIndoorUnit(const CPipeCalRule& rule, const CInUnitMap& node, CUnitDiameters& diameters)
{
    Sizes sizes;
    FindPipeRuleByLength(rule, PIPE_STYLE_OTHER, CoolingWatts(node.m_pUnit), 0, sizes.liquid, sizes.gas, sizes.gas1,
                         sizes.part);
    if ((sizes.liquid.isEmpty() || sizes.gas.isEmpty()) && node.m_pUnit)
        diameters.Take(*node.m_pUnit, sizes.liquid, sizes.gas);
    if (node.m_Pipe.m_dbLength > kUpsizeLength) {
        sizes.liquid = NextSize(sizes.liquid);
        sizes.gas = NextSize(sizes.gas);
    }
    sizes.gas1.clear();
    return sizes;
}

Sizes SizeJoint(const CPipeCalRule& rule, const CMP2Map& joint)
{
    Sizes sizes;
    const double capacity = joint.GetConnectedCapacity() * kWattsPerKilowatt;
    if (joint.HasMSBoxBelow()) {
        FindPipeRule(rule, PIPE_STYLE_MP2_MS, capacity, sizes.liquid, sizes.gas, sizes.gas1, sizes.part);
    } else {
        FindPipeRuleByLength(rule, PIPE_STYLE_MP2, capacity, 0, sizes.liquid, sizes.gas, sizes.gas1, sizes.part);
        sizes.gas1.clear();
    }
    return sizes;
}

Sizes SizeFourWay(const CPipeCalRule& rule, const CMP4Map& distributor)
{
    Sizes sizes;
    FindPipeRuleByLength(rule, PIPE_STYLE_MP2, distributor.GetConnectedCapacity() * kWattsPerKilowatt, 0,
                         sizes.liquid, sizes.gas, sizes.gas1, sizes.part);
    sizes.gas1.clear();
    return sizes;
}

Sizes SizeMSBox(const CPipeCalRule& rule, const CMSMap& box)
{
    Sizes sizes;
    FindPipeRule(rule, PIPE_STYLE_MS, box.GetConnectedCapacity() * kWattsPerKilowatt, sizes.liquid, sizes.gas,
                 sizes.gas1, sizes.part);
    return sizes;
}

// The larger of two sizes by diameter; equal diameters keep the first.
const QString& Larger(const QString& first, const QString& second)
{
    return Diameter(second) > Diameter(first) ? second : first;
}
} // namespace

void CPipingCalculator::SizePipes()
{
    SizePipes(Sizing::All);
}

void CPipingCalculator::SizePipes(Sizing sizing)
{
    if (!m_pSystem || m_pSystem->m_arEquipment.isEmpty())
        return;
    CUnitSystem& system = *m_pSystem;
    // Without sizing, only pipes that never got sizes are sized; sizes already set stay.
    QSet<const CEquipmentMap*> toSize;
    for (const CEquipmentMap* node : std::as_const(system.m_arEquipment))
        if (node->m_nStyle != kOutUnitNode && (sizing == Sizing::All || IsUnsized(*node)))
            toSize.insert(node);
    if (toSize.isEmpty())
        return;

    COutUnit& outdoor = system.m_OutUnit;
    LoadPipeRules(outdoor.m_PipeCalRule, outdoor.GetPipeCalRuleName());
    const CPipeCalRule& rule = outdoor.m_PipeCalRule;
    CUnitDiameters diameters;

    for (CEquipmentMap* node : std::as_const(system.m_arEquipment)) {
        if (!toSize.contains(node))
            continue;
        if (auto* indoor = dynamic_cast<CInUnitMap*>(node)) {
            WriteSizes(node->m_Pipe, SizeIndoorUnit(rule, *indoor, diameters));
        } else if (auto* joint = dynamic_cast<CMP2Map*>(node)) {
            const Sizes sizes = SizeJoint(rule, *joint);
            WriteSizes(node->m_Pipe, sizes);
            joint->m_szModel = sizes.part;
        } else if (auto* distributor = dynamic_cast<CMP4Map*>(node)) {
            WriteSizes(node->m_Pipe, SizeFourWay(rule, *distributor));
            distributor->m_szModel = QStringLiteral("HWN6-03");
        } else if (auto* box = dynamic_cast<CMSMap*>(node)) {
            const Sizes sizes = SizeMSBox(rule, *box);
            WriteSizes(node->m_Pipe, sizes);
            box->m_szModel = sizes.part;
        }
    }

    // The main pipe, below the outdoor unit: the larger of what the outdoor unit's rating over
    // the total length and what the connected capacity ask for.
    CEquipmentMap* main = system.m_arEquipment.first()->SlotCount() > 0
                              ? system.m_arEquipment.first()->GetSlot(COutUnitMap::kNext) : nullptr;
    if (!main || main->m_nStyle == kEmptySlotNode || !toSize.contains(main))
        return;
    Sizes byOutdoor;
    FindPipeRuleByLength(rule, PIPE_STYLE_OUT, GetHorsePower(outdoor.m_szCapacityCoolLoad),
                         CPipeNetwork(system.m_arEquipment).GetTotalPipeLength(), byOutdoor.liquid, byOutdoor.gas,
                         byOutdoor.gas1, byOutdoor.part);
    Sizes byCapacity;
    const double connected = system.SumIndoorCoolCapacity() * kWattsPerKilowatt;
    if (system.m_bIsThree)
        FindPipeRule(rule, PIPE_STYLE_MP2_MS, connected, byCapacity.liquid, byCapacity.gas, byCapacity.gas1,
                     byCapacity.part);
    else
        FindPipeRuleByLength(rule, PIPE_STYLE_MP2, connected, 0, byCapacity.liquid, byCapacity.gas, byCapacity.gas1,
                             byCapacity.part);

    Sizes sizes;
    sizes.liquid = Larger(byOutdoor.liquid, byCapacity.liquid);
    sizes.gas = Larger(byOutdoor.gas, byCapacity.gas);
    sizes.gas1 = Larger(byOutdoor.gas1, byCapacity.gas1);
    const bool capacityRules = Diameter(byCapacity.liquid) > Diameter(byOutdoor.liquid)
                            || Diameter(byCapacity.gas) > Diameter(byOutdoor.gas);
    main->m_Pipe.m_szLiquitPipe = NormalizeDiameterSign(sizes.liquid);
    main->m_Pipe.m_szGasPipe = NormalizeDiameterSign(sizes.gas);
    auto* joint = dynamic_cast<CMP2Map*>(main);
    if (!joint || sizes.liquid.isEmpty() || sizes.gas.isEmpty())
        return;
    main->m_Pipe.m_szGasPipe1 = NormalizeDiameterSign(sizes.gas1);
    // A real joint never ends without a part: when neither rule gives one, the part its own
    // capacity row gave stays.
    const QString& part = capacityRules ? byCapacity.part : byOutdoor.part;
    if (!part.isEmpty())
        joint->m_szModel = part;
}
