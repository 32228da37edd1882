/*
 * Rounds coordinates to int and compares rectangles; TruncatePlusHalf rests on Truncate, which
 * keeps results inside the int range.
 */
#include "diagram/DrawRect.h"

#include <algorithm>
#include <climits>
#include <cmath>

int Truncate(double value)
{
    if (std::isnan(value))
        return 0;
    // Clamped first because casting an out-of-range double to int is undefined.
    return int(std::clamp(value, double(INT_MIN), double(INT_MAX)));
}

int TruncatePlusHalf(double value)
{
    // Negative values lean toward zero: -2.7 becomes -2.2, then -2.
    return Truncate(value + 0.5);
}

DrawRect DrawRect::Normalized() const
{
    return {std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
}

bool DrawRect::Contains(QPoint point) const
{
    return point.x() >= left && point.x() < right && point.y() >= top && point.y() < bottom;
}

bool DrawRect::Intersects(const DrawRect& other) const
{
    const DrawRect a = Normalized();
    const DrawRect b = other.Normalized();
    // The strict comparison means rectangles that share just an edge do not intersect.
    return std::max(a.left, b.left) < std::min(a.right, b.right)
        && std::max(a.top, b.top) < std::min(a.bottom, b.bottom);
}

DrawRect CentredRect(QPoint centre, int width, int height)
{
    return {centre.x() - width / 2, centre.y() - height / 2, centre.x() + width / 2, centre.y() + height / 2};
}
