/*
 * Works out one system's yearly totals in a fixed order: old totals cleared, EER checked, design
 * figures taken, hourly loads fetched, then a pass over the hours, day by day. The system's own
 * schedule and price lists turn each load into energy and cost. Each early return leaves the
 * totals empty, since they are written only after the last day.
 */
#include "economics/core/AnnualEnergy.h"

#include "economics/core/DesignLoads.h"
#include "economics/core/HourlyLoadSource.h"
#include "foundation/Language.h"
#include "foundation/Messages.h"
#include "foundation/NumberRules.h"
#include "model/project/Project.h"
#include "model/systems/UnitSystem.h"
#include "platform/NumberText.h"

#include <QList>

#include <cmath>

namespace {
// The value of the hour in a list that may be shorter than the year.
double HourValue(const QList<double>& values, int hour)
{
    // Hours past the end of a short schedule or price list count as 0, so they add no energy or no
    // cost.
    return hour < values.size() ? values[hour] : 0.0;
}

HourlyLoadInputs SiteInputs(const CProject& project, const SystemDesignFigures& design)
{
    HourlyLoadInputs inputs;
    inputs.longitude = ParseLeadingNumber(project.m_szLongitude);
    // The load data always took a longitude of 35 as 34.
    if (inputs.longitude == 35.0)
        inputs.longitude = 34.0;
    // Kept as an optional: without a latitude the load source takes northern seasons, which a 0
    // put in its place would not tell apart from the equator.
    inputs.latitude = ReadLeadingNumber(project.m_szLatitude);
    inputs.summerDryBulb = ParseLeadingNumber(project.m_szSummeryDry);
    inputs.winterDryBulb = ParseLeadingNumber(project.m_szWinterDry);
    inputs.indoorCooling = design.indoorTemperature;
    inputs.indoorHeating = design.indoorTemperature;
    inputs.designCoolLoad = design.coolLoad;
    // The design figures hold the heating load as 0 or above, while the load source expects it
    // negated: 5000 W goes in as -5000.
    inputs.designHeatLoad = -design.heatLoad;
    return inputs;
}

// The system's EER read as it is typed: a file may hold any text, and a ratio near 0 gives no
// finite energy. None after a message naming the system.
std::optional<double> UsableEER(const CUnitSystem& system)
{
    const TypedNumber eer = ReadTypedNumber(system.m_szEER, NumberField::EER);
    if (eer.verdict == NumberVerdict::Taken)
        return eer.value;
    ShowMessage(Translate(QStringLiteral("The EER of this system cannot be used, so it is not calculated:"))
                + QLatin1Char('\n') + system.m_szSystemName + QLatin1Char('\n')
                + NumberRefusalText(NumberField::EER, eer.verdict));
    return std::nullopt;
}
} // namespace

AnnualEnergyOutcome CalculateAnnualEnergy(CUnitSystem& system, const CProject& project, HourlyLoadSource& source,
                                          const DayProgress& progress)
{
    system.m_szYearPower.clear();
    system.m_szYearCoolLoad.clear();
    system.m_szYearCost.clear();
    system.m_szYearHeatLoad.clear();

    const std::optional<double> eer = UsableEER(system);
    if (!eer)
        return AnnualEnergyOutcome::InvalidEER;
    // With rooms in the project this recalculates them, so it changes room figures as well as
    // reading them.
    const SystemDesignFigures design = GetSystemDesignFigures(system, project);
    if (design.coolLoad <= 0 && design.heatLoad <= 0)
        return AnnualEnergyOutcome::NoDesignLoad;

    // Filled locally, so a failed source or a list of the wrong length leaves the system's earlier
    // hourly loads in place.
    QList<double> loads;
    if (!source.GetHourlyLoads(SiteInputs(project, design), loads) || loads.size() != kHoursOfYear)
        return AnnualEnergyOutcome::SourceFailed;
    system.m_dbHourLoad = loads;

    double cooling = 0;
    double heating = 0;
    double energy = 0;
    double cost = 0;
    for (int day = 0; day < kDaysOfYear; ++day) {
        for (int hour = day * 24; hour < (day + 1) * 24; ++hour) {
            // The load totals take in every hour, even those the schedule has off; only energy and
            // cost follow the schedule. A load of 3500 W at schedule 1.0 and EER 3.5 gives 3500 /
            // 3.5 * 0.001 = 1 kWh.
            const double load = std::as_const(loads)[hour];
            if (load > 0)
                cooling += load;
            else if (load < 0)
                heating -= load;
            // kWh of the hour; cooling and heating run at the same EER.
            const double hourEnergy = std::fabs(load) * HourValue(system.m_dbSchedule, hour) / *eer * 0.001;
            energy += hourEnergy;
            cost += hourEnergy * HourValue(system.m_dbHourFactor, hour);
        }
        // Stopping here, even after the last day, keeps the new hourly loads but no totals.
        if (progress && !progress(day + 1))
            return AnnualEnergyOutcome::Stopped;
    }
    system.m_szYearCoolLoad = FormatC("%.0f", cooling);
    system.m_szYearHeatLoad = FormatC("%.0f", heating);
    system.m_szYearPower = FormatC("%.1f", energy);
    system.m_szYearCost = FormatC("%.0f", cost);
    return AnnualEnergyOutcome::Calculated;
}
