#pragma once
// Drawn systems of the benchmarks: a catalogue outdoor unit with indoor units hung below it
// through a balanced tree of two-way joints, as the piping calculation passes them.
#include <QString>

class CEquipmentMap;
class CProject;
class CUnitSystem;

// A new system of the project, named "S<n>", with its outdoor-unit node.
CUnitSystem* AddSystem(CProject& project, const QString& model, const QString& cooling);
// Hangs the indoor units below the slot through a balanced tree of joints, 3 m of pipe each.
void HangUnits(CProject& project, CUnitSystem& system, CEquipmentMap* parent, int slot, int count);
