#pragma once
// The bent line that joins two connection points of a drawing, passing beside an element's box.
#include <QList>
#include <QPoint>

// Fills points with the polyline from start to end (y grows downwards): a horizontal join is
// lifted 15 units; a vertical join going down runs beside the box, on its right when rightSide
// is set, else on its left. Any other direction leaves the list empty. boxTop and boxBottom are
// accepted for callers' symmetry and not used.
void BuildPipePolyline(QList<QPoint>& points, bool rightSide, QPoint start, int boxLeft, int boxTop,
                       int boxRight, int boxBottom, QPoint end);
