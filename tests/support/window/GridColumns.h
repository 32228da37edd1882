#pragma once
// Whether a grid shows its columns as a reader needs them on a screen of a given size.
#include <QString>

class CGridCtrl;

// What keeps the grid's shown columns from being read whole side by side without scrolling: a
// column narrower than its title's longest word or its texts need, or the columns together wider
// than the viewport. Empty when nothing does.
QString ColumnsOutOfSight(const CGridCtrl& grid);
