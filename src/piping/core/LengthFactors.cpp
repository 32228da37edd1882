#include "piping/core/LengthFactors.h"

#include <cmath>

// Fitted surfaces of the series' capacity loss over pipe length and height difference.
LengthFactors ComputeLengthFactors(double equivalentLength, double outdoorAbove)
{
    const double x = (equivalentLength - 2917.74746) / 906.82379;
    const double y = (outdoorAbove - 7592.00518) / 3873.38964;
    LengthFactors factors;
    factors.cooling = (108.2543 - 9986.44178 * std::exp(-0.5 * (x * x + y * y))) * 0.01;
    const double w = 19.37138 / (1 + std::exp(-(equivalentLength - 62.4252) / 39.33812));
    factors.heating = (104.34709 - w / (1 + std::exp(-(outdoorAbove + 6858.29339) / 142.96451))) * 0.01;
    return factors;
}
