#pragma once
// Questions about where a node hangs in its pipe tree, asked by the piping editor and the
// indoor-unit panel.
class CEquipmentMap;

// For an indoor unit, joint, distributor or empty slot: the first MS box above it (written to
// box). For an MS box: whether another MS box lies above it (box is left alone). False when the
// outdoor unit comes first, and at once for the outdoor unit itself.
bool FindMSBoxAbove(const CEquipmentMap* node, const CEquipmentMap*& box);

// The first four-way distributor among the node's ancestors (the node itself does not count).
bool FindFourWayAbove(const CEquipmentMap* node, const CEquipmentMap*& distributor);

// A unit, fitting or empty slot hanging directly from a four-way distributor.
bool IsInFourWaySlot(const CEquipmentMap* node);

// Cooling capacity (kW) directly below an MS box: its indoor unit's, or its joint's connected
// capacity; 0 otherwise.
double GetMSChildCapacity(const CEquipmentMap* box);

// Units below an MS box or a joint, for the limit of units per MS box. Empty slots count as
// units, so places not yet filled count too; a distributor counts its slots in use.
int CountUnitsBelowMS(const CEquipmentMap* box);
int CountUnitsBelowJoint(const CEquipmentMap* joint);
