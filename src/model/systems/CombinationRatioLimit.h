#pragma once
// The range a refrigerant system's combination ratio (its indoor units' cooling capacity over
// its outdoor unit's, as a fraction) must lie in: 50 % to 130 %, both ends included.
#include <QString>

// The translated refusal of a ratio outside the range, led by the ratio in per cent; empty within
// it. Sums of catalogue texts carry binary rounding (29.12 / 22.4 is not exactly 1.3, yet it is
// 130 %), so the ends allow for it; a ratio that is not a number is refused.
QString CheckCombinationRatio(double ratio);
