#pragma once
// Deleting rooms or floors, or covering a room, deletes indoor-unit rows: they leave their
// systems, and a system that loses its last row with them goes too. Systems that held no row
// before are kept, and so is every other system.
#include <functional>

class CProject;

// Runs the change, then deletes the systems it left without rows.
void DropSystemsEmptiedBy(CProject& project, const std::function<void()>& change);
