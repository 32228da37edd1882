#include "model/systems/CombinationRatioLimit.h"

#include "foundation/Language.h"
#include "platform/NumberText.h"

namespace {
constexpr double kLowestRatio = 0.5;
constexpr double kHighestRatio = 1.3;
constexpr double kRatioSlack = 1e-9;
} // namespace

QString CheckCombinationRatio(double ratio)
{
    if (ratio >= kLowestRatio - kRatioSlack && ratio <= kHighestRatio + kRatioSlack)
        return QString();
    return FormatC("%.1f%%\n", ratio * 100) + Translate(QStringLiteral("Combination Ratio has to be between 50%-130%"));
}
