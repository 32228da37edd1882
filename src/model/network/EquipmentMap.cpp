#include "model/network/EquipmentMap.h"

#include "model/network/NetworkNodes.h"

CEquipmentMap::CEquipmentMap(qint32 style, qint32 width, qint32 height, int slotCount)
    : m_nWidth(width), m_nHeight(height), m_nStyle(style)
{
    m_arSlots.resize(slotCount);
    for (int i = 0; i < slotCount; ++i)
        ClearSlot(i);
}

CEquipmentMap::~CEquipmentMap()
{
    for (int i = 0; i < m_arSlots.size(); ++i)
        ReleaseSlot(i);
}

void CEquipmentMap::ReleaseSlot(int index)
{
    Slot& slot = m_arSlots[index];
    if (slot.ownsNode)
        delete slot.node;
    slot = Slot();
}

void CEquipmentMap::SetSlot(int index, CEquipmentMap* node)
{
    if (m_arSlots.at(index).node == node)
        return;
    ReleaseSlot(index);
    Slot& slot = m_arSlots[index];
    slot.node = node;
    slot.ownsNode = dynamic_cast<CNILUnitMap*>(node) != nullptr;
    if (node)
        node->m_pParent = this;
}

void CEquipmentMap::ClearSlot(int index)
{
    SetSlot(index, new CNILUnitMap(this));
}
