/*
 * Answers questions by walking the tree, upward along m_pParent or downward through the slots,
 * without changing it. The upward searches write their result pointer only when they find
 * something to report, so a caller must test the return value before using it. The downward ones
 * return 0 for a null node or one of the wrong kind.
 */
#include "model/network/NetworkTreeQueries.h"

#include "platform/NumberText.h"
#include "model/network/NetworkNodes.h"
#include "model/units/Unit.h"

namespace {
bool IsKind(const CEquipmentMap* node, int kind)
{
    return node && node->m_nStyle == kind;
}
} // namespace

bool FindMSBoxAbove(const CEquipmentMap* node, const CEquipmentMap*& box)
{
    if (!node || node->m_nStyle == kOutUnitNode)
        return false;
    const bool startsAtBox = node->m_nStyle == kMSBoxNode;
    for (const CEquipmentMap* walk = node->m_pParent; walk; walk = walk->m_pParent) {
        if (walk->m_nStyle == kOutUnitNode)
            return false;
        if (walk->m_nStyle == kMSBoxNode) {
            if (!startsAtBox)
                box = walk;
            return true;
        }
    }
    // The chain ended without an outdoor unit, as in a subtree that is not linked to a root.
    return false;
}

bool FindFourWayAbove(const CEquipmentMap* node, const CEquipmentMap*& distributor)
{
    if (!node || node->m_nStyle == kOutUnitNode)
        return false;
    for (const CEquipmentMap* walk = node->m_pParent; walk; walk = walk->m_pParent) {
        if (walk->m_nStyle == kOutUnitNode)
            return false;
        if (walk->m_nStyle == kFourWayNode) {
            distributor = walk;
            return true;
        }
    }
    return false;
}

bool IsInFourWaySlot(const CEquipmentMap* node)
{
    return node && node->m_nStyle != kOutUnitNode && IsKind(node->m_pParent, kFourWayNode);
}

double GetMSChildCapacity(const CEquipmentMap* box)
{
    // A null child fails both casts below, so a wrong kind of node ends at 0.
    const CEquipmentMap* child = IsKind(box, kMSBoxNode) ? box->GetSlot(CMSMap::kNext) : nullptr;
    if (auto* indoor = dynamic_cast<const CInUnitMap*>(child))
        return indoor->m_pUnit ? ParseLeadingNumber(indoor->m_pUnit->m_szCapacityCoolLoad) : 0;
    if (auto* joint = dynamic_cast<const CMP2Map*>(child))
        return joint->GetConnectedCapacity();
    return 0;
}

int CountUnitsBelowMS(const CEquipmentMap* box)
{
    const CEquipmentMap* child = IsKind(box, kMSBoxNode) ? box->GetSlot(CMSMap::kNext) : nullptr;
    if (IsKind(child, kInUnitNode) || IsKind(child, kEmptySlotNode))
        return 1;
    if (IsKind(child, kTwoWayJointNode))
        return CountUnitsBelowJoint(child);
    return 0;
}

int CountUnitsBelowJoint(const CEquipmentMap* joint)
{
    if (!IsKind(joint, kTwoWayJointNode))
        return 0;
    int count = 0;
    // A left joint holding one unit and one empty slot gives 2, and a right distributor with
    // m_nCount 3 gives 3, so the result is 5. A null child adds nothing.
    for (int slot : {CMP2Map::kLeft, CMP2Map::kRight}) {
        const CEquipmentMap* child = joint->GetSlot(slot);
        if (IsKind(child, kInUnitNode) || IsKind(child, kEmptySlotNode))
            count += 1;
        else if (auto* distributor = dynamic_cast<const CMP4Map*>(child))
            count += distributor->m_nCount;
        else if (IsKind(child, kTwoWayJointNode))
            count += CountUnitsBelowJoint(child);
    }
    return count;
}
