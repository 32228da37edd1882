#pragma once
// Title cells of the selection subsystem's grids.
#include <QString>

class CGridCtrl;

// Writes a title into row 0 and widens its column to at least `width` pixels and its longest
// word, so titles wrap between words only.
void SetGridColumnTitle(CGridCtrl& grid, int column, const QString& title, int width);
