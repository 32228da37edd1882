#pragma once
// Windows of their own (a result window, a tool window) kept on the screen they open on.
#include <QPoint>
#include <QRect>

class QWidget;

// The frame (global coordinates) within the area: no larger than the area, then moved as little
// as needed to lie inside it.
QRect FrameWithinArea(const QRect& frame, const QRect& area);

// Places the window with its frame's top-left corner at the point (global coordinates), keeping
// its size, within the available area of the screen there: smaller where the area cannot hold
// it, moved where it would reach past the area's edges.
void PlaceOnScreen(QWidget& window, const QPoint& topLeft);
