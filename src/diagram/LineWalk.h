#pragma once
// The walk along a straight line that hit tests of lines, pipes and wires share: every integer
// point from the start up to, but not including, the end, one step along the longer axis at a
// time, the other coordinate rounded. A line whose ends coincide has no point.
#include <QPoint>

#include <algorithm>
#include <cstdlib>

// Calls visit(point) for each point in order until it returns true; returns whether it did.
template <typename Visit>
bool WalkLine(QPoint start, QPoint end, Visit&& visit)
{
    const long long dx = (long long)end.x() - start.x();
    const long long dy = (long long)end.y() - start.y();
    const long long steps = std::max(std::llabs(dx), std::llabs(dy));
    // The share of a difference after i of the steps, rounded half away from zero.
    const auto share = [steps](long long difference, long long i) {
        const long long magnitude = (2 * std::llabs(difference) * i + steps) / (2 * steps);
        return difference < 0 ? -magnitude : magnitude;
    };
    for (long long i = 0; i < steps; ++i) {
        const QPoint point(int(start.x() + share(dx, i)), int(start.y() + share(dy, i)));
        if (visit(point))
            return true;
    }
    return false;
}
