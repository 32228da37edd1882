/*
 * Finds which slot of a parent holds a given node, and empties a system's pipe network.
 */
#include "piping/NetworkEdits.h"

#include "model/network/NetworkNodes.h"
#include "model/systems/DrawDirectMode.h"
#include "model/systems/UnitSystem.h"

#include <QList>

#include <utility>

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

void RemoveAllNodes(CUnitSystem& system)
{
    // The indoor units go by node first, which takes their drawn rows with them.
    QList<CEquipmentMap*> indoorUnits;
    for (CEquipmentMap* node : std::as_const(system.m_arEquipment))
        if (node->m_nStyle == kInUnitNode)
            indoorUnits.append(node);
    // Working from a copy lets the removal change the system's own list, and the index check skips
    // a unit that already went with an earlier unit's tree.
    for (CEquipmentMap* node : std::as_const(indoorUnits))
        if (system.IndexOfEquipmentMap(node) >= 0)
            system.RemoveEquipmentTree(node);
    // Takes whatever nodes are left.
    system.DeleteAllEquipmentMaps();
}
