#pragma once
// The changes of a system's pipe network the piping editor makes beyond the model's own removal
// by node.
class CEquipmentMap;
class CUnitSystem;

// The drawn unit rows of the "Drawing Directly" mode come and go with their nodes.
bool IsDrawingDirectly();

// Removes every node; while drawing directly the indoor units' rows go too, as single deletes
// remove them.
void RemoveAllNodes(CUnitSystem& system);
// The slot of the parent that holds the node; -1 when none does.
int SlotOfChild(const CEquipmentMap* parent, const CEquipmentMap* node);
