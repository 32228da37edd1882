/*
 * Turns two connection points into a polyline, picking the shape from the signs of dx and dy after
 * emptying the list.
 */
#include "foundation/PipePolyline.h"

void BuildPipePolyline(QList<QPoint>& points, bool rightSide, QPoint start, int boxLeft, int /*boxTop*/,
                       int boxRight, int /*boxBottom*/, QPoint end)
{
    points.clear();
    const int dx = end.x() - start.x();
    const int dy = end.y() - start.y();
    if (dy == 0 && dx > 0) {
        points << start << QPoint(start.x() + 15, start.y() - 15) << QPoint(end.x() - 15, end.y() - 15) << end;
    } else if (dy == 0 && dx < 0) {
        // Points run from the left end to the right one here too, so the list begins with end, not
        // start.
        points << end << QPoint(end.x() + 15, end.y() - 15) << QPoint(start.x() - 15, start.y() - 15) << start;
    } else if (dx == 0 && dy > 0) {
        // The left-side route mirrors the right-side one: s is +1 on the right, -1 on the left.
        const int s = rightSide ? 1 : -1;
        const int edge = rightSide ? boxRight : boxLeft;
        // With start (0,0), end (0,100) and boxRight 20, the right-side route bulges out to x = 30
        // between y = -10 and y = 80.
        points << start << QPoint(start.x() + 15 * s, start.y() - 15) << QPoint(edge + 5 * s, start.y() - 15)
               << QPoint(edge + 10 * s, start.y() - 10) << QPoint(edge + 10 * s, end.y() - 20)
               << QPoint(edge + 5 * s, end.y() - 15) << QPoint(end.x() + 15 * s, end.y() - 15) << end;
    }
}
