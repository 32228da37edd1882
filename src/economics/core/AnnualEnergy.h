#pragma once
// A system's year: its hourly loads from a load source, the electric energy its running hours
// take at its EER, and what that energy costs at the hourly prices.
#include <functional>

class CProject;
class CUnitSystem;
class HourlyLoadSource;

inline constexpr int kDaysOfYear = 365;

enum class AnnualEnergyOutcome {
    NotCalculated,  // no calculation has run for the system
    Calculated,
    InvalidEER,     // the EER is not a number from 0.5 to 20 (a message named the system)
    NoDesignLoad,   // neither design load is above 0
    SourceFailed,   // the load source gave no hourly loads
    Stopped,        // the progress callback asked to stop
};

// Told after each day of the year (1 to kDaysOfYear); false stops the calculation.
using DayProgress = std::function<bool(int daysDone)>;

// Clears the system's yearly totals, then fills its hourly loads and totals: cooling and heating
// loads (sums of the hourly W, "%.0f"), energy in kWh ("%.1f") and cost ("%.0f"). Every way
// other than Calculated leaves the totals empty.
AnnualEnergyOutcome CalculateAnnualEnergy(CUnitSystem& system, const CProject& project, HourlyLoadSource& source,
                                          const DayProgress& progress = {});
