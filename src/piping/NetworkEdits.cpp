#include "piping/NetworkEdits.h"

#include "model/network/NetworkNodes.h"
#include "model/project/Project.h"
#include "model/project/RowData.h"
#include "model/systems/DrawEditorLink.h"
#include "model/systems/UnitSystem.h"

namespace {
void DeleteRowOf(CUnitSystem& system, const CEquipmentMap* node)
{
    const auto* indoor = dynamic_cast<const CInUnitMap*>(node);
    if (!indoor || !IsDrawingDirectly())
        return;
    CRowData* row = system.FindRowByUnit(indoor->m_pUnit);
    if (!row)
        return;
    system.RemoveRow(row);
    if (CProject* project = GetCurrentProject())
        project->DeleteRow(row);
}

void RemoveBelow(CUnitSystem& system, CEquipmentMap* node)
{
    for (int s = 0; s < node->SlotCount(); ++s) {
        CEquipmentMap* child = node->GetSlot(s);
        if (child && child->m_nStyle != kEmptySlotNode && system.IndexOfEquipmentMap(child) >= 0) {
            RemoveBelow(system, child);
            node->ClearSlot(s);
            DeleteRowOf(system, child);
            system.m_arEquipment.removeAll(child);
            delete child;
        }
    }
}
} // namespace

bool IsDrawingDirectly()
{
    return IsDrawDirectMode();
}

int SlotOfChild(const CEquipmentMap* parent, const CEquipmentMap* node)
{
    if (!parent || !node)
        return -1;
    for (int s = 0; s < parent->SlotCount(); ++s)
        if (parent->GetSlot(s) == node)
            return s;
    return -1;
}

CEquipmentMap* RemoveNodeTree(CUnitSystem& system, CEquipmentMap* node)
{
    if (!node || node->m_nStyle == kOutUnitNode || system.IndexOfEquipmentMap(node) < 0)
        return nullptr;
    CEquipmentMap* parent = node->m_pParent;
    const int slot = SlotOfChild(parent, node);
    RemoveBelow(system, node);
    if (slot >= 0)
        parent->ClearSlot(slot);
    DeleteRowOf(system, node);
    system.m_arEquipment.removeAll(node);
    delete node;
    return slot >= 0 ? parent->GetSlot(slot) : nullptr;
}

void RemoveSingleNode(CUnitSystem& system, CEquipmentMap* node)
{
    if (!node || system.IndexOfEquipmentMap(node) < 0)
        return;
    system.m_arEquipment.removeAll(node);
    delete node;
}

void RemoveAllNodes(CUnitSystem& system)
{
    for (const CEquipmentMap* node : std::as_const(system.m_arEquipment))
        DeleteRowOf(system, node);
    system.DeleteAllEquipmentMaps();
}
