#pragma once
// A node's own keys, by its kind: the keys every node has, then those of its class. Links to
// other nodes and to rows belong to the network's storage (model/systems/NetworkStorage.h).
class CEquipmentMap;
class CNodeView;
class CUnorderedNode;

// The node must outlive the written node.
void AddNodeKeys(const CEquipmentMap& map, CUnorderedNode& node);
// Keys missing from the node leave their fields as they were; sizes and kind stay the class's.
void ReadNodeKeys(CEquipmentMap& map, const CNodeView& node);
// What a copied system's node takes of its source, a node of the same kind.
void CopyNodeKeys(CEquipmentMap& to, const CEquipmentMap& from);
