// The refrigerant charged on site on top of the outdoor unit's factory charge: kilograms per
// metre of liquid pipe of each size and per branch part.
#include "piping/core/PipingCalculator.h"

#include "foundation/DiameterSign.h"
#include "foundation/Language.h"
#include "platform/NumberText.h"
#include "foundation/TextHelpers.h"
#include "foundation/catalogue/PipeFillLoadData.h"
#include "model/network/NetworkNodes.h"
#include "model/systems/UnitSystem.h"

// Runs the checks in order and reports only the first that stops, returning 0. Otherwise it sums
// value times metres over the liquid rows and value times count over the branch rows: a liquid row
// of 0.05 with 20 m adds 1.0, a branch row of 0.3 with two parts adds 0.6.
double CPipingCalculator::CalculateAdditionalCharge()
{
    if (!m_pSystem)
        return 0;
    CUnitSystem& system = *m_pSystem;
    PipingCheck stop;
    // A single node has nothing connected to it, so there is no piping to charge.
    if (system.m_arEquipment.size() <= 1)
        stop = PipingStop{Translate("Pls collocate equipment firstly")};
    if (!stop)
        stop = CheckPipeLengths(system);
    if (!stop)
        stop = CheckHeightAgainstLength(system);
    if (stop) {
        Report(*stop);
        return 0;
    }

    COutUnit& outdoor = system.m_OutUnit;
    const CPipeFillLoadData rules(outdoor.GetAdditionalChargeName());
    // Called ahead of both sums, which read the connection pipes and m_arBranch of this same unit.
    outdoor.LoadConnectionParts();
    double charge = 0;
    for (const CFillLoadItem& row : rules._Fill_LIQUID)
        charge += ParseLeadingNumber(row.m_szVal) * GetLiquidPipeLength(row.m_szPipeType);
    for (const CFillLoadItem& row : rules._Fill_BRANCH)
        charge += ParseLeadingNumber(row.m_szVal) * CountBranchParts(row.m_szPipeType);
    return charge;
}

double CPipingCalculator::GetLiquidPipeLength(const QString& size) const
{
    if (!m_pSystem)
        return 0;
    // Both sides of the comparison are normalised, so sizes that differ only in how the diameter
    // sign is written still match.
    const QString wanted = NormalizeDiameterSign(size);
    double length = 0;
    // The outdoor node is passed over here; the outdoor unit's own pipes are added from its three
    // connections below.
    for (const CEquipmentMap* node : m_pSystem->m_arEquipment)
        if (node->m_nStyle != kOutUnitNode && NormalizeDiameterSign(node->m_Pipe.m_szLiquitPipe) == wanted)
            length += node->m_Pipe.m_dbLength;

    // A connection pipe's size text is "gas,liquid".
    const COutUnit& outdoor = m_pSystem->m_OutUnit;
    const std::pair<const QString*, const QString*> connections[] = {{&outdoor.m_szPipeL1, &outdoor.m_szLengthL1},
                                                                    {&outdoor.m_szPipeL2, &outdoor.m_szLengthL2},
                                                                    {&outdoor.m_szPipeL3, &outdoor.m_szLengthL3}};
    for (const auto& [sizes, lengthText] : connections) {
        const double connection = ParseLeadingNumber(*lengthText);
        QStringList parts;
        SplitString(parts, *sizes, ',');
        // Sizes "28.6,15.9" with length "3" add 3 m to size 15.9. A text that does not split into
        // exactly two parts adds nothing.
        if (connection > 0 && parts.size() == 2 && NormalizeDiameterSign(parts[1]) == wanted)
            length += connection;
    }
    return length;
}

// Names must match exactly. Each matching joint in the network counts once, and a matching part of
// the outdoor unit adds its own quantity: two joints and a part with m_nCount 1 give 3.
int CPipingCalculator::CountBranchParts(const QString& name) const
{
    if (!m_pSystem)
        return 0;
    int count = 0;
    for (const CEquipmentMap* node : m_pSystem->m_arEquipment)
        if (auto* joint = dynamic_cast<const CMP2Map*>(node); joint && joint->m_szModel == name)
            ++count;
    for (const CBranch& part : m_pSystem->m_OutUnit.m_arBranch)
        if (part.m_szName == name)
            count += part.m_nCount;
    return count;
}
