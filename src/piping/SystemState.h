#pragma once
// What a system's piping calculation and its pictures are made from, as bytes: two equal states
// give the same verdict, results and pictures, so a calculation need not run again for them.
#include <QByteArray>

class CUnitSystem;

// The system as the project file keeps it (its network and outdoor unit), its rows with their
// units and indoor temperatures, its label (which names its pictures), the current project's
// units and design conditions, and the language of its result lines.
QByteArray SystemState(const CUnitSystem& system);
