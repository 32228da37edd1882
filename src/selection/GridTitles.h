#pragma once
// Title cells and the common frame of the selection steps' grids.
#include <QString>

#include <span>

class CGridCtrl;

// Writes the title into row 0 of the column. Titles wrap between words only, so a shown column
// becomes at least as wide as the title's longest word; a width of 0 keeps the column hidden.
void SetGridColumnTitle(CGridCtrl& grid, int column, const QString& title, int width);

// A grid column's title key, its width until the grid is fitted to its contents (0: hidden) and
// whether the load unit follows the title.
struct GridColumnTitle {
    const char* key;
    int width;
    bool unitSuffix;
};

// Writes the translated titles of every column but the first (the marks) into row 0, the load
// unit after those that carry it, and fits the title row's height to them.
void SetGridColumnTitles(CGridCtrl& grid, std::span<const GridColumnTitle> titles);

// Height of a line of the selection steps' grids: room for a type picture.
inline constexpr int kSelectionLineHeight = 40;

// The frame the selection steps' grids share: a column per title, the fixed title row and mark
// column in the title colour, lines of kSelectionLineHeight, the mark column as wide as its title.
void SetUpSelectionGrid(CGridCtrl& grid, std::span<const GridColumnTitle> titles);
