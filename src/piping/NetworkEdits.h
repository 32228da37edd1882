#pragma once
// The changes of a system's pipe network the piping editor makes, in one place: the model's
// own removal by node takes them over as it comes.
class CEquipmentMap;
class CUnitSystem;

// The drawn unit rows of the "Drawing Directly" mode come and go with their nodes.
bool IsDrawingDirectly();

// Removes the node with its subtree from the system (the outdoor unit stays): an indoor unit's
// row goes with it while drawing directly, and the parent's slot gets a new empty slot. The
// new empty slot, or none when the node had no parent.
CEquipmentMap* RemoveNodeTree(CUnitSystem& system, CEquipmentMap* node);
// Removes the one node: its empty slots go with it, its real children stay where they are.
void RemoveSingleNode(CUnitSystem& system, CEquipmentMap* node);
// Removes every node; while drawing directly the indoor units' rows go too, as single deletes
// remove them.
void RemoveAllNodes(CUnitSystem& system);
// The slot of the parent that holds the node; -1 when none does.
int SlotOfChild(const CEquipmentMap* parent, const CEquipmentMap* node);
