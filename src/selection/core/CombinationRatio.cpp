#include "selection/core/CombinationRatio.h"

#include "foundation/Language.h"
#include "foundation/Messages.h"
#include "model/project/Project.h"
#include "model/systems/UnitSystem.h"
#include "platform/NumberText.h"

namespace {
constexpr double kLowestRatio = 0.5;
constexpr double kHighestRatio = 1.3;
// Sums of catalogue texts carry binary rounding: 29.12 / 22.4 is not exactly 1.3, yet it is 130 %.
constexpr double kRatioSlack = 1e-9;

QString RatioRefusal(double ratio)
{
    return FormatC("%.1f%%\n", ratio * 100)
        + Translate(QStringLiteral("Combination Ratio has to be between 50%-130%"));
}

QString UnitCountRefusal(const CUnitSystem& system, int maximum)
{
    return FormatC("%s,%s%d\n", qUtf8Printable(system.m_szSystemName),
                   qUtf8Printable(Translate(QStringLiteral("Max.IU quantity of OU connected is:"))), maximum)
        + Translate(QStringLiteral("IU quantity exceed the max.quantity of OU connected"));
}
} // namespace

double RowCombinationRatio(const CUnitSystem& system)
{
    const double outdoor = ParseLeadingNumber(system.m_OutUnit.m_szCapacityCoolLoad);
    return outdoor > 0 ? system.SumRowCoolCapacity() / outdoor : 0.0;
}

int CheckCombinationRatio()
{
    CProject* project = GetCurrentProject();
    if (!project)
        return 1;
    for (CUnitSystem* system : std::as_const(project->m_arSystem)) {
        const double ratio = RowCombinationRatio(*system);
        if (ratio < kLowestRatio - kRatioSlack || ratio > kHighestRatio + kRatioSlack) {
            ShowMessage(RatioRefusal(ratio));
            return 0;
        }
        const int maximum = system->m_OutUnit.GetMaxIndoorUnitCount();
        if (system->m_RowList.size() > maximum) {
            ShowMessage(UnitCountRefusal(*system, maximum));
            return 0;
        }
    }
    return 1;
}
