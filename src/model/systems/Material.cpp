#include "model/systems/Material.h"

#include "foundation/DiameterSign.h"
#include "foundation/Language.h"
#include "platform/NumberText.h"
#include "foundation/TextHelpers.h"
#include "model/network/NetworkNodes.h"
#include "model/systems/UnitSystem.h"
#include "model/units/OutUnit.h"

namespace {
CGasPipe* FindPipe(const QList<CGasPipe*>& pipes, const QString& size)
{
    for (CGasPipe* pipe : pipes)
        if (pipe->m_szSize == size)
            return pipe;
    return nullptr;
}

// Adds the length to every entry of each size; a size without an entry before the call gets
// one (once) when the length is above 0. newOrder gives the order of such new entries.
void AddLengthToSizes(QList<CGasPipe*>& pipes, const QStringList& sizes, const QStringList& newOrder,
                      double length)
{
    QStringList unknown;
    for (const QString& size : sizes) {
        bool found = false;
        for (CGasPipe* pipe : pipes)
            if (pipe->m_szSize == size) {
                pipe->m_dbLength += length;
                found = true;
            }
        if (!found)
            unknown.append(size);
    }
    if (length <= 0)
        return;
    for (const QString& size : newOrder) {
        if (size.isEmpty() || !unknown.contains(size))
            continue;
        if (CGasPipe* added = FindPipe(pipes, size))
            added->m_dbLength += length;   // the same size twice in one pipe
        else
            pipes.append(new CGasPipe(size, length));
    }
}
} // namespace

void CMaterial::AddPipe(const PIPE& pipe)
{
    const QString gas = NormalizeDiameterSign(pipe.m_szGasPipe);
    const QString gas1 = NormalizeDiameterSign(pipe.m_szGasPipe1);
    const QString liquid = NormalizeDiameterSign(pipe.m_szLiquitPipe);
    QStringList sizes{gas};
    if (!gas1.isEmpty())
        sizes.append(gas1);
    sizes.append(liquid);
    AddLengthToSizes(m_arPipe, sizes, {gas, liquid, gas1}, pipe.m_dbLength);
}

void CMaterial::AddPipeSizes(const QString& first, const QString& second, double length)
{
    const QStringList sizes{NormalizeDiameterSign(first), NormalizeDiameterSign(second)};
    AddLengthToSizes(m_arPipe, sizes, sizes, length);
}

void CMaterial::AddBranchJoint(const QString& name, int count)
{
    AddCountedPart(m_arBranch, name, count);
}

void CMaterial::AddMSBox(const QString& name, int count)
{
    AddCountedPart(m_arMSBox, name, count);
}

void CMaterial::AddDistributor(const QString& name, int count)
{
    AddCountedPart(m_arMP4, name, count);
}

int CMaterial::ContainsUnit(const CUnit& unit) const
{
    return HasUnitEntry(m_arUnit, unit) ? 1 : 0;
}

void CMaterial::AddUnit(const CUnit& unit, const QString& kind)
{
    if (ContainsUnit(unit))
        return;
    CMUnit* entry = NewUnitEntry(unit, kind);
    if (unit.IsOutUnit())
        entry->m_szModules = static_cast<const COutUnit&>(unit).GetModuleModels();
    m_arUnit.append(entry);
}

void CMaterial::CountUnit(const CUnit& unit)
{
    for (CMUnit* entry : m_arUnit)
        if (entry->SameUnit(unit.m_szModel, unit.m_szProductName, unit.m_szContents, unit.m_szRefrigerant))
            ++entry->m_nCount;
}

int CMaterial::BuildMaterialList()
{
    if (!m_pSystem)
        return 0;
    Clear();
    const QList<CEquipmentMap*>& nodes = m_pSystem->m_arEquipment;
    for (const CEquipmentMap* node : nodes) {
        AddPipe(node->m_Pipe);
        if (auto* joint = dynamic_cast<const CMP2Map*>(node))
            AddBranchJoint(joint->m_szModel, 1);
        else if (auto* box = dynamic_cast<const CMSMap*>(node))
            AddMSBox(box->m_szModel, 1);
        else if (auto* distributor = dynamic_cast<const CMP4Map*>(node))
            AddDistributor(distributor->m_szModel, 1);
    }

    COutUnit& outdoor = m_pSystem->m_OutUnit;
    outdoor.LoadConnectionParts();
    for (const CBranch& part : std::as_const(outdoor.m_arBranch))
        if (part.m_nCount > 0)
            AddBranchJoint(part.m_szName, 1);
    const QString* connections[3][2] = {{&outdoor.m_szPipeL1, &outdoor.m_szLengthL1},
                                        {&outdoor.m_szPipeL2, &outdoor.m_szLengthL2},
                                        {&outdoor.m_szPipeL3, &outdoor.m_szLengthL3}};
    for (const auto& connection : connections) {
        const double length = ParseLeadingNumber(*connection[1]);
        QStringList parts;
        SplitString(parts, *connection[0], QChar(','));
        if (parts.size() == 2) {
            AddPipeSizes(parts[0], parts[1], length);
        } else if (parts.size() == 3) {
            PIPE pipe;
            pipe.m_szGasPipe = parts[0];
            pipe.m_szGasPipe1 = parts[1];
            pipe.m_szLiquitPipe = parts[2];
            pipe.m_dbLength = length;
            AddPipe(pipe);
        }
    }

    int lines = 0;
    for (const CGasPipe* pipe : std::as_const(m_arPipe))
        lines += pipe->m_dbLength > 0 ? 1 : 0;
    for (const CBranch* joint : std::as_const(m_arBranch))
        lines += joint->m_nCount > 0 ? 1 : 0;
    for (const CMSBox* box : std::as_const(m_arMSBox))
        lines += box->m_nCount > 0 ? 1 : 0;
    for (const CMP4* distributor : std::as_const(m_arMP4))
        lines += distributor->m_nCount > 0 ? 1 : 0;

    const QString kinds[2] = {Translate(QStringLiteral("Outdoor Unit")), Translate(QStringLiteral("Indoor Unit"))};
    QList<const CUnit*> units;
    for (const CEquipmentMap* node : nodes) {
        if (auto* outdoor = dynamic_cast<const COutUnitMap*>(node); outdoor && outdoor->m_pUnit) {
            AddUnit(*outdoor->m_pUnit, kinds[0]);
            units.append(outdoor->m_pUnit);
        } else if (auto* indoor = dynamic_cast<const CInUnitMap*>(node); indoor && indoor->m_pUnit) {
            AddUnit(*indoor->m_pUnit, kinds[1]);
            units.append(indoor->m_pUnit);
        }
    }
    for (const CUnit* unit : std::as_const(units))
        CountUnit(*unit);
    return lines + int(m_arUnit.size());
}
