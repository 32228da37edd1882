#pragma once
// Reals read from catalogue texts carry binary rounding: 2.8 - 2.7 gives 0.0999999999999996.
// A rule such as "closer than 0.1" must still refuse that pair, so the distance is judged with
// a small tolerance that scales with the operands.

// True when |a - b| is below limit by more than rounding noise.
bool IsCloserThan(double a, double b, double limit);
