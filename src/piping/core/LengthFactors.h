#pragma once
// How much of its capacity an indoor unit keeps at the end of its pipe run.

struct LengthFactors {
    double cooling = 1.0;
    double heating = 1.0;
};

// From the equivalent pipe length (m) to the outdoor unit and the height (m) of the outdoor
// unit above the indoor unit: 80 m and 20 m give 0.972 and 0.925.
LengthFactors ComputeLengthFactors(double equivalentLength, double outdoorAbove);
