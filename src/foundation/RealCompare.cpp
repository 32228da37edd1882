/*
 * Compares strictly against a limit reduced by a slack of at least 1e-9.
 */
#include "foundation/RealCompare.h"

#include <algorithm>
#include <cmath>

bool IsCloserThan(double a, double b, double limit)
{
    const double slack = 1e-9 * std::max({1.0, std::fabs(a), std::fabs(b)});
    return std::fabs(a - b) < limit - slack;
}
