#pragma once
// A system's pipe network in the project file: one "Equipment%d" child per node, the links
// between nodes written as positions in the node list.
#include <QList>

#include <functional>

class CEquipmentMap;
class CKeyedTreeWriter;
class CNodeView;
class CUnit;
class COutUnit;
class CUnitSystem;
class CUnorderedNode;
class NetworkDamage;

// What a saved network refers to outside itself.
struct NetworkContext {
    // Save: "InUnitIndex" of an indoor unit's unit (-1 when no row of the system embeds it).
    std::function<int(const CUnit*)> rowPositionOfUnit;
    // Load: the unit of the row saved at that position, or null when the position names none.
    std::function<CUnit*(int)> unitOfRowPosition;
    COutUnit* outUnit = nullptr;   // the outdoor-unit node's unit
    CUnitSystem* owner = nullptr;
    // Only three-pipe systems keep a second gas size; others read it empty.
    bool keepSecondGasPipe = true;
};

// The "EquipmentAr" node of the system being written: the node count, each node below it.
void WriteNetwork(CKeyedTreeWriter& file, const QList<CEquipmentMap*>& nodes, const NetworkContext& context);

// Reads the nodes below "EquipmentAr" into `nodes` (emptied first) and links them into a tree
// rooted at the outdoor unit. What the file does not describe soundly is left out and told in
// `damage`: a node of unknown kind, an indoor unit without its
// row, a link to a missing node, to itself, to the outdoor unit or to a node linked already, and
// whatever then hangs from no node (a cycle, a node below one left out); a first node that is not
// the outdoor unit leaves the whole drawing out; a row position an earlier entry names is a row
// without its unit. Lengths, positions and counts missing, wrongly typed, not finite or out of
// their range take a new node's values and are told too. False only for a node count no file can
// hold.
bool LoadNetwork(const CNodeView& systemNode, const NetworkContext& context, QList<CEquipmentMap*>& nodes,
                 NetworkDamage* damage = nullptr);

// The keys of one node (its own, NodeKeys.h, and its links); links are positions in `nodes`.
// The map must outlive the node.
void SaveNodeKeys(CUnorderedNode& node, const CEquipmentMap& map, const QList<CEquipmentMap*>& nodes,
                  const NetworkContext& context);
// The keys of one node that do not link it to others. Sizes stay those of the node's kind, and
// numbers that are not finite leave the defaults.
void LoadNodeKeys(const CNodeView& node, CEquipmentMap& map, bool keepSecondGasPipe);

// A four-way distributor whose count of slots in use lies outside 1..4 gets the smallest count
// that keeps every slot holding a unit or fitting; any other node is left alone.
void SettleFourWayCount(CEquipmentMap& map);

// A new node of a real kind (0 to 4); null for any other kind.
CEquipmentMap* CreateNetworkNode(int kind);

// The saved names of a node's child slots, in slot order (none for indoor units and empty slots).
QList<const char*> SlotKeysOfKind(int kind);
