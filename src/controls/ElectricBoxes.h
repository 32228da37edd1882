#pragma once
// The wiring boxes of a system's units: each indoor and outdoor node makes its box and refreshes
// it from its unit. The network knows nothing of the boxes; the node only notes that it has one
// (so its place in the drawing is saved), and the wiring editor keeps which box is whose.
class CElectricInEntity;
class CElectricOutEntity;
class CInUnitMap;
class COutUnitMap;

// A new box at the node's saved wiring place, showing its label, unit picture and controller.
CElectricInEntity* CreateElectricEntity(CInUnitMap& node);
// A new box at (35, 100): a combined unit (two modules or more) shows one body per module.
CElectricOutEntity* CreateElectricEntity(COutUnitMap& node);

// The box takes the node's label, picture and controller again.
void UpdateElectricEntity(const CInUnitMap& node, CElectricInEntity& box);
void UpdateElectricEntity(const COutUnitMap& node, CElectricOutEntity& box);
