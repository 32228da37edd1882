#pragma once
// Title cells of the selection steps' grids.
#include <QString>

class CGridCtrl;

// Writes the title into row 0 of the column. Titles wrap between words only, so a shown column
// becomes at least as wide as the title's longest word; a width of 0 keeps the column hidden.
void SetGridColumnTitle(CGridCtrl& grid, int column, const QString& title, int width);
