/*
 * Gives each node kind its size and slot count, and answers questions about what hangs below a
 * node. Capacity and row counts are recursive: a fitting asks the helpers about each slot's
 * content, and the helpers choose by m_nStyle and call back into that child's own method until
 * they reach a unit or an empty slot. Nothing is cached, so the answers follow the links as they
 * are now. Copying fills nodes that already exist and never builds or relinks any.
 */
#include "model/network/NetworkNodes.h"

#include "foundation/CatalogueReader.h"
#include "platform/NumberText.h"
#include "foundation/TextHelpers.h"
#include "model/project/Project.h"
#include "model/project/Room.h"
#include "model/units/CatalogueEntry.h"
#include "model/units/ModelRow.h"
#include "model/units/OutUnit.h"

COutUnitMap::COutUnitMap() : CEquipmentMap(kOutUnitNode, 56, 66, 1) {}

CInUnitMap::CInUnitMap() : CEquipmentMap(kInUnitNode, 80, 36, 0) {}

CMP2Map::CMP2Map() : CEquipmentMap(kTwoWayJointNode, 50, 24, 2) {}

CMP4Map::CMP4Map() : CEquipmentMap(kFourWayNode, 50, 24, 4) {}

CMSMap::CMSMap() : CEquipmentMap(kMSBoxNode, 24, 24, 1) {}

CNILUnitMap::CNILUnitMap(CEquipmentMap* parent) : CEquipmentMap(kEmptySlotNode, 80, 25, 0)
{
    // Only the upward link is set here. The parent's slot does not hold this node until the parent
    // links it.
    m_pParent = parent;
}

namespace {
// Cooling capacity (kW) a slot's content adds to the fitting above it: every unit below it, a
// distributor's as well as a joint's, since the pipe up from the slot carries them all.
double CapacityOf(const CEquipmentMap* node)
{
    if (!node)
        return 0;
    switch (node->m_nStyle) {
    case kInUnitNode:
        // The capacity is kept as text, so its leading number is parsed. A node that has no unit
        // yet adds 0.
        if (auto* indoor = dynamic_cast<const CInUnitMap*>(node); indoor && indoor->m_pUnit)
            return ParseLeadingNumber(indoor->m_pUnit->m_szCapacityCoolLoad);
        return 0;
    case kTwoWayJointNode:
        if (auto* joint = dynamic_cast<const CMP2Map*>(node))
            return joint->GetConnectedCapacity();
        return 0;
    case kFourWayNode:
        if (auto* distributor = dynamic_cast<const CMP4Map*>(node))
            return distributor->GetConnectedCapacity();
        return 0;
    case kMSBoxNode:
        if (auto* box = dynamic_cast<const CMSMap*>(node))
            return box->GetConnectedCapacity();
        return 0;
    // An empty slot adds no capacity, though it does take a drawing row.
    default:
        return 0;
    }
}

// Drawing rows a slot's content occupies.
int RowsOf(const CEquipmentMap* node)
{
    if (!node)
        return 1;
    switch (node->m_nStyle) {
    case kInUnitNode:
    case kEmptySlotNode:
        return 1;
    case kTwoWayJointNode:
        if (auto* joint = dynamic_cast<const CMP2Map*>(node))
            return joint->CountRows();
        return 0;
    // A distributor takes four rows whatever m_nCount says and whatever hangs in its slots.
    case kFourWayNode:
        return 4;
    case kMSBoxNode:
        if (auto* box = dynamic_cast<const CMSMap*>(node))
            return box->CountRows();
        return 0;
    default:
        return 0;
    }
}

// Each slot's node takes the data of the other node's slot.
void CopySlotNodes(CEquipmentMap& target, const CEquipmentMap& source)
{
    // The shorter slot list sets the limit. This goes one level deep: Copy leaves links alone, so
    // nodes further down keep their own data.
    for (int s = 0; s < target.SlotCount() && s < source.SlotCount(); ++s)
        if (CEquipmentMap* node = target.GetSlot(s); node && source.GetSlot(s))
            node->Copy(*source.GetSlot(s));
}
} // namespace

bool COutUnitMap::GetModulePictures(QStringList& pictures) const
{
    if (!m_pUnit)
        return false;
    const QString seriesTable = FindCatalogueEntry(m_pUnit).m_szTableName;
    // The word must come after at least one other character: indexOf gives -1 when it is missing
    // and 0 when the name starts with it, and both are refused.
    if (seriesTable.indexOf(QLatin1String("COMBINATION")) < 1)
        return false;
    QString modules;
    const bool read = WalkCatalogueTable(CutTableName(seriesTable), [&](CAdoRecordSet& rs) {
        // The last equal row counts.
        if (FieldText(rs, "Model+Model+Model") == m_pUnit->m_szModel)
            modules = FieldText(rs, "_Model");
    }, "Database search Error");
    // Returning before the loop leaves the caller's list untouched when the table cannot be read.
    if (!read)
        return false;
    QStringList models;
    SplitString(models, modules, '+');
    // A row whose "_Model" is "A+B" gives two pictures, A's first. They are appended to whatever
    // the list already holds.
    for (const QString& model : std::as_const(models)) {
        // The picture name is asked of a temporary unit that has the module's own model but the
        // product name, contents and refrigerant of the combined unit.
        COutUnit module;
        module.m_szProductName = m_pUnit->m_szProductName;
        module.m_szContents = m_pUnit->m_szContents;
        module.m_szRefrigerant = m_pUnit->m_szRefrigerant;
        module.m_szModel = model;
        pictures.append(module.GetCombinationBitmapName());
    }
    return true;
}

CInUnitMap& CInUnitMap::CopyUnit(const CInUnitMap& other)
{
    // The contents are copied into this node's own unit and the pointer stays, so the node remains
    // tied to its row. Nothing happens when either node has no unit or both share one.
    if (m_pUnit && other.m_pUnit && m_pUnit != other.m_pUnit)
        m_pUnit->CopyFrom(*other.m_pUnit);
    return *this;
}

QString CInUnitMap::GetLabel() const
{
    const CProject* project = GetCurrentProject();
    const CRoom* room = m_pUnit ? m_pUnit->m_pRoom : nullptr;
    // With no current project the room still gives the label; only m_nSelection == 1 turns it off.
    if (room && !(project && project->m_nSelection == 1)) {
        // A room with one row needs no suffix. In room 101 with two rows, the second unit is
        // labelled "101-2".
        if (room->m_RowList.size() < 2)
            return room->m_szRoomNo;
        return FormatC("%s-%d", qUtf8Printable(room->m_szRoomNo), room->GetRowNumber(m_pUnit));
    }
    if (!m_szRoomName.isEmpty())
        return m_szRoomName;
    return FormatC("IU-%d", m_nNo);
}

double CMP2Map::GetConnectedCapacity() const
{
    // With a 5.6 kW unit on the left and a joint of two 2.8 kW units on the right, the sum is
    // 11.2.
    return CapacityOf(GetSlot(kLeft)) + CapacityOf(GetSlot(kRight));
}

int CMP2Map::CountRows() const
{
    // An indoor unit on one side and a joint with two units on the other make 1 + 2 = 3 rows.
    return RowsOf(GetSlot(kRight)) + RowsOf(GetSlot(kLeft));
}

bool CMP2Map::HasMSBoxBelow() const
{
    for (const CMP2Map* joint = this; joint;) {
        const CEquipmentMap* right = joint->GetSlot(kRight);
        const CEquipmentMap* left = joint->GetSlot(kLeft);
        if ((left && left->m_nStyle == kMSBoxNode) || (right && right->m_nStyle == kMSBoxNode))
            return true;
        const CMP2Map* next = right && right->m_nStyle == kTwoWayJointNode ? dynamic_cast<const CMP2Map*>(right)
                            : left && left->m_nStyle == kTwoWayJointNode ? dynamic_cast<const CMP2Map*>(left)
                                                                         : nullptr;
        joint = next;
    }
    return false;
}

CMP2Map& CMP2Map::CopyChildren(const CMP2Map& other)
{
    CopySlotNodes(*this, other);
    m_szModel = other.m_szModel;
    return *this;
}

double CMP4Map::GetConnectedCapacity() const
{
    double sum = 0;
    for (int s = 0; s < SlotCount(); ++s)
        sum += CapacityOf(GetSlot(s));
    return sum;
}

CMP4Map& CMP4Map::CopyChildren(const CMP4Map& other)
{
    CopySlotNodes(*this, other);
    m_szModel = other.m_szModel;
    m_nCount = other.m_nCount;
    return *this;
}

double CMSMap::GetConnectedCapacity() const
{
    return CapacityOf(GetSlot(kNext));
}

int CMSMap::CountRows() const
{
    const CEquipmentMap* below = GetSlot(kNext);
    // Boxes in a chain add no rows of their own, so the walk skips to the first other node. Two
    // boxes above a joint with two units take 2 rows.
    while (below && below->m_nStyle == kMSBoxNode)
        below = below->GetSlot(kNext);
    if (!below)
        return 1;
    switch (below->m_nStyle) {
    case kInUnitNode:
    case kEmptySlotNode:
        return 1;
    case kTwoWayJointNode:
        return RowsOf(below);
    default:
        return 0;
    }
}

CMSMap& CMSMap::CopyChildren(const CMSMap& other)
{
    CopySlotNodes(*this, other);
    m_szModel = other.m_szModel;
    return *this;
}
