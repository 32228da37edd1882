/*
 * Rates a capacity by falling through three sources: the installed lookup, the nominal ladder,
 * then a division. The one-argument overload passes the shared lookup to the other, so
 * SetHorseLookup must run before any call that should see catalogue ratings.
 */
#include "foundation/Rating.h"

#include "platform/NumberText.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {
struct LadderStep {
    double watts;
    double rating;
};

constexpr LadderStep kNominalLadder[] = {
    {2200, 0.8}, {2800, 1}, {3600, 1.2}, {4500, 1.7}, {5600, 2},
    {7100, 2.5}, {8000, 3}, {9000, 3.2}, {11200, 4}, {14000, 5},
};

constexpr double kLadderTolerance = 10;
constexpr double kWattsPerHorse = 2800;
constexpr double kMaxRating = 64;

HorseLookup& InstalledLookup()
{
    // A function-local static is built on first use, so installing a lookup does not depend on
    // static initialisation order.
    static HorseLookup lookup;
    return lookup;
}
} // namespace

void SetHorseLookup(HorseLookup lookup)
{
    InstalledLookup() = std::move(lookup);
}

double GetHorsePower(const QString& kilowatts)
{
    return GetHorsePower(kilowatts, InstalledLookup());
}

double GetHorsePower(const QString& kilowatts, const HorseLookup& lookup)
{
    const double capacity = ParseLeadingNumber(kilowatts);
    if (lookup) {
        const double catalogueRating = lookup(capacity);
        if (catalogueRating > 0)
            return catalogueRating;
    }
    const double watts = capacity * 1000;
    for (const LadderStep& step : kNominalLadder) {
        // The tolerance is strict: 2.805 kW is 5 W off the 2800 step and gives 1, while 2.81 kW
        // falls through to the division.
        if (std::fabs(watts - step.watts) < kLadderTolerance)
            return step.rating;
    }
    const double rating = std::min(watts / kWattsPerHorse, kMaxRating);
    return ParseLeadingNumber(FormatC("%.0f", rating));
}
