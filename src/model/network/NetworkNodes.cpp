#include "model/network/NetworkNodes.h"

COutUnitMap::COutUnitMap() : CEquipmentMap(kOutUnitNode, 56, 66, 1) {}

CInUnitMap::CInUnitMap() : CEquipmentMap(kInUnitNode, 80, 36, 0) {}

CMP2Map::CMP2Map() : CEquipmentMap(kTwoWayJointNode, 50, 24, 2) {}

CMP4Map::CMP4Map() : CEquipmentMap(kFourWayNode, 50, 24, 4) {}

CMSMap::CMSMap() : CEquipmentMap(kMSBoxNode, 24, 24, 1) {}

CNILUnitMap::CNILUnitMap(CEquipmentMap* parent) : CEquipmentMap(kEmptySlotNode, 80, 25, 0)
{
    m_pParent = parent;
}

CEntity* GetNodeChild(const CEquipmentMap* node)
{
    if (!node)
        return nullptr;
    // The kind decides which symbol is meant; a kind that does not match the node's class gives none.
    switch (node->m_nStyle) {
    case kOutUnitNode:
        if (auto* outdoor = dynamic_cast<const COutUnitMap*>(node))
            return outdoor->m_pSymbol;
        break;
    case kInUnitNode:
        if (auto* indoor = dynamic_cast<const CInUnitMap*>(node))
            return indoor->m_pSymbol;
        break;
    case kTwoWayJointNode:
        if (auto* joint = dynamic_cast<const CMP2Map*>(node))
            return joint->m_pSymbol;
        break;
    case kFourWayNode:
        if (auto* distributor = dynamic_cast<const CMP4Map*>(node))
            return distributor->m_pSymbol;
        break;
    case kMSBoxNode:
        if (auto* box = dynamic_cast<const CMSMap*>(node))
            return box->m_pSymbol;
        break;
    case kEmptySlotNode:
        if (auto* slot = dynamic_cast<const CNILUnitMap*>(node))
            return slot->m_pSymbol;
        break;
    }
    return nullptr;
}
