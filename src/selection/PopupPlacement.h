#pragma once
// Where a pop-up of the selection page opens beside a grid cell, kept inside the screen's
// available area.
#include <QRect>
#include <QSize>

class QWidget;

enum class PopupSide {
    Right,  // its top-left corner at the cell's top-right corner
    Below,  // its top-left corner at the cell's bottom-left corner
};

// The pop-up's rectangle (global coordinates) beside the cell: one that would reach below the
// available area opens above the cell instead (its bottom at the cell's top); then it is moved
// as little as needed to lie inside the area.
QRect PopupRectBesideCell(const QSize& popup, const QRect& cell, PopupSide side, const QRect& available);

// Sizes the pop-up to its size hint, places it beside the cell (global coordinates) on the
// screen that shows the cell, and shows it.
void ShowPopupBesideCell(QWidget& popup, const QRect& cell, PopupSide side);
