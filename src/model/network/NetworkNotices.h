#pragma once
// What the model tells the drawing editors about single nodes. The network is the document and a
// drawing only shows it: each editor keeps its own map from node to symbol or box and hears here
// when a node it shows goes or must be drawn anew. Whole systems are announced by the system
// focus (model/systems/SystemFocus.h).
class CEquipmentMap;

class CNetworkListener {
public:
    virtual ~CNetworkListener() = default;
    // The node (an empty slot too) is being destroyed, wherever that happens: a listener forgets
    // what shows it. Only its address and the fields of CEquipmentMap may be read in the call.
    virtual void NodeDeleting(const CEquipmentMap* node) { (void)node; }
    // The node's unit took another model: its symbol is drawn anew.
    virtual void NodeUnitChanged(CEquipmentMap* node) { (void)node; }
};

// Listeners are not owned; a listener removes itself before it goes.
void AddNetworkListener(CNetworkListener* listener);
void RemoveNetworkListener(CNetworkListener* listener);

// Called by the model.
void TellNodeDeleting(const CEquipmentMap* node);
void TellNodeUnitChanged(CEquipmentMap* node);
