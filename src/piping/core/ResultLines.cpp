#include "piping/core/ResultLines.h"

#include "foundation/Language.h"
#include "platform/NumberText.h"
#include "model/project/DisplayUnits.h"
#include "model/project/Project.h"
#include "model/units/OutUnit.h"
#include "piping/core/PermittedLimits.h"
#include "piping/core/PipingChecks.h"

#include <cmath>

namespace {
constexpr double kFeetPerMetre = 3.280839895013099916;

QString Label(const char* key)
{
    return Translate(QString::fromUtf8(key));
}

QString LengthLine(const char* key, double value, double limit, bool british)
{
    if (british)
        return FormatC("%s: %.1fft/%.1fft", qUtf8Printable(Label(key)), value * kFeetPerMetre, limit * kFeetPerMetre);
    return FormatC("%s: %gm/%gm", qUtf8Printable(Label(key)), value, limit);
}
} // namespace

QString IndoorQuantityLine(int indoorUnits, int maxUnits)
{
    return FormatC("%s: %d/%d", qUtf8Printable(Label("IU quantity")), indoorUnits, maxUnits);
}

QString CombinationRatioLine(double ratio, RatioLineForm form)
{
    const char* format = form == RatioLineForm::Command ? "%s:%.2f%%" : "%s: %.2f%%";
    return FormatC(format, qUtf8Printable(Label("Combination Ratio")), ratio * 100);
}

QStringList ChargeAndLengthLines(double charge, const NetworkMeasures& measures, const PermittedLimits& limits,
                                 bool hasFourWay, bool british)
{
    QStringList lines;
    lines << FormatC("%s: %.3fkg", qUtf8Printable(Label("Additional Refrigerant")), charge);
    lines << LengthLine("Total pipe length", measures.totalLength, limits.totalLength, british);
    lines << LengthLine("Furthest Actual", measures.farthestActual, limits.farthestActual, british);
    lines << LengthLine("Furthest equivalent", measures.farthestEquivalent, limits.farthestEquivalent, british);
    lines << LengthLine("Drop height between IU and IU", measures.indoorDrop, limits.indoorDrop, british);
    lines << LengthLine("After first branch length", measures.afterFirstBranch, limits.afterFirstBranch, british);
    const double below = limits.BelowOutdoorLimit(hasFourWay);
    if (measures.aboveOutdoor > 0)
        lines << LengthLine("Drop height between IU and OU(Above OU)", measures.aboveOutdoor, limits.dropDown, british);
    if (measures.belowOutdoor < 0)
        lines << LengthLine("Drop height between IU and OU(Below OU)", std::abs(measures.belowOutdoor), below, british);
    if (measures.aboveOutdoor == 0 && measures.belowOutdoor == 0)
        lines << LengthLine("Drop height between IU and OU", 0, below, british);
    return lines;
}

QStringList CapacityLines(const COutUnit& outdoor, bool british)
{
    QStringList lines;
    const int unit = DisplayUnitOf(GetCurrentProject());
    const QString suffix = GetLoadUnitSuffix(unit);
    lines << FormatC("%s: %s %s", qUtf8Printable(Label("Available Capacity Cooling")),
                     qUtf8Printable(CapacityToDisplay(outdoor.m_szAvailableCoolLoad, unit)), qUtf8Printable(suffix));
    lines << FormatC("%s: %s %s", qUtf8Printable(Label("Available Capacity Heating")),
                     qUtf8Printable(CapacityToDisplay(outdoor.m_szAvailableHeatLoad, unit)), qUtf8Printable(suffix));
    lines << Label(british ? "1 branch = 1.64ft Copper pipe." : "1 branch = 0.5m Copper pipe.");
    return lines;
}
