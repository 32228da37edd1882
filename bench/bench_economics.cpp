// The yearly energy of 100 systems, each of eight cassettes drawn directly, against a floor: the
// same year worked out in one tight loop over waves tabulated once a system (temperature, load,
// energy and cost of every hour). Two figures: the calculation alone, and the economics window's
// Calculate, its progress window and report page included (the page's Word copy is written only
// when the viewer's Word button asks for it), whose floor also writes the page's bytes again as
// the program writes a file, into the same folder: both sides wait alike for the disk. Run with
// LUMRA_HOME naming a program folder (scripts/bench does).
#include "BenchTiming.h"
#include "WrittenFiles.h"

#include "economics/EconomicsDlg.h"
#include "economics/core/AnnualEnergy.h"
#include "economics/core/DegreeHourLoadSource.h"
#include "model/project/Project.h"
#include "model/systems/UnitSystem.h"
#include "support/FixtureProjects.h"

#include <QApplication>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {
constexpr int kSystems = 100;
constexpr int kHours = 8760;
constexpr double kSummer = 35;
constexpr double kWinter = 5;
constexpr double kIndoor = 20;  // the default of systems without rooms
constexpr double kEer = 3.2;

void BuildEconomicsProject(CProject& project)
{
    project.m_nSelection = 1;  // units drawn directly: the design loads are their capacities
    project.m_szSummeryDry = QString::number(kSummer);
    project.m_szWinterDry = QString::number(kWinter);
    project.m_szLatitude = QStringLiteral("30");
    QList<double> schedule(kHours);
    QList<double> prices(kHours);
    for (int hour = 0; hour < kHours; ++hour) {
        schedule[hour] = hour % 24 >= 8 && hour % 24 < 18 ? 1.0 : 0.0;
        prices[hour] = hour % 24 >= 8 && hour % 24 < 22 ? 0.9 : 0.4;
    }
    for (int i = 0; i < kSystems; ++i) {
        CUnitSystem* system = AddVxSystem(project, QStringLiteral("S%1").arg(i + 1));
        DrawCassetteSystem(project, *system, 8);
        system->m_szEER = QString::number(kEer);
        system->m_dbSchedule = schedule;
        system->m_dbHourFactor = prices;
    }
}

// The same year written tightly: the waves tabulated, then one pass over the hours.
struct TightYear {
    double cooling = 0, heating = 0, energy = 0, cost = 0;
};

TightYear TabulatedYear(double coolLoad, double heatLoad, const QList<double>& schedule, const QList<double>& prices)
{
    const double daily = std::min(4.0, (kSummer - kWinter) / 4);
    const double annual = (kSummer - kWinter) / 2 - daily;
    const double mean = (kSummer + kWinter) / 2;
    double dayWave[24];
    for (int hour = 0; hour < 24; ++hour)
        dayWave[hour] = std::cos(2 * M_PI * (hour - 15) / 24);
    constexpr int rise = 205 - 22;
    const double coolFrom = kIndoor + 1;
    const double heatFrom = kIndoor - 1;
    TightYear year;
    for (int day = 0; day < 365; ++day) {
        const int x = (day - 22 + 365) % 365;
        const double annualWave = x <= rise ? -std::cos(M_PI * x / rise) : std::cos(M_PI * (x - rise) / (365 - rise));
        for (int h = 0; h < 24; ++h) {
            const int hour = day * 24 + h;
            const double outdoor = mean + annual * annualWave + daily * dayWave[h];
            double load = 0;
            if (outdoor > coolFrom)
                load = coolLoad * std::min(1.0, (outdoor - coolFrom) / (kSummer - coolFrom));
            else if (outdoor < heatFrom)
                load = -heatLoad * std::min(1.0, (heatFrom - outdoor) / (heatFrom - kWinter));
            if (load > 0)
                year.cooling += load;
            else
                year.heating -= load;
            const double hourEnergy = std::fabs(load) * schedule[hour] / kEer * 0.001;
            year.energy += hourEnergy;
            year.cost += hourEnergy * prices[hour];
        }
    }
    return year;
}

// Kept, so that the tight loop is not optimised away.
volatile double g_tightCost = 0;

// Each system's tight year; false when a total differs from the calculation's (as printed).
bool TightYears(const CProject& project, bool compare)
{
    bool same = true;
    double cost = 0;
    for (const CUnitSystem* system : project.m_arSystem) {
        const TightYear year = TabulatedYear(system->SumRowCoolCapacity() * 1000.0,
                                             system->SumRowHeatCapacity() * 1000.0, system->m_dbSchedule,
                                             system->m_dbHourFactor);
        cost += year.cost;
        if (compare)
            same = same && system->m_szYearCoolLoad == QString::asprintf("%.0f", year.cooling)
                && system->m_szYearPower == QString::asprintf("%.1f", year.energy)
                && system->m_szYearCost == QString::asprintf("%.0f", year.cost);
    }
    g_tightCost = cost;
    return same;
}

bool CalculateAll(CProject& project, HourlyLoadSource& source)
{
    bool calculated = true;
    for (CUnitSystem* system : project.m_arSystem)
        calculated = CalculateAnnualEnergy(*system, project, source) == AnnualEnergyOutcome::Calculated && calculated;
    return calculated;
}
} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    CProject project;
    BuildEconomicsProject(project);
    CDegreeHourLoadSource source;

    bool ok = CalculateAll(project, source) && TightYears(project, true);
    if (!ok) {
        std::fprintf(stderr, "the yearly totals differ from the tight loop's\n");
        return 1;
    }
    int status = 0;
    CBenchFigure calculation("yearly energy of 100 systems / the same year over tabulated waves, tightly", 2);
    calculation.Interleave(kBenchRounds, [&] { ok = CalculateAll(project, source) && ok; },
                           [&] { TightYears(project, false); });
    if (!ReportChecked(calculation, ok, "a system was not calculated"))
        status = 1;

    CEconomicsDlg window;
    window.SetReportViewer([](QWidget*, const QString&, const DocumentWriter&) {});
    window.resize(1024, 700);
    window.Refresh();
    window.show();
    QCoreApplication::processEvents();
    CWrittenFiles report;
    const bool recorded = report.Record([&] {
        window.OnCalculate();
        return true;
    });
    if (!recorded || report.Files() == 0) {
        std::fprintf(stderr, "the window's Calculate wrote no report\n");
        return 1;
    }
    std::printf("    the report: %d files, %lld bytes\n", int(report.Files()), static_cast<long long>(report.Bytes()));
    bool written = true;
    CBenchFigure calculate("economics window's Calculate, 100 systems, report written / the tight year of each and "
                           "the report's bytes written atomically",
                           3);
    calculate.InterleaveWriting(
        kBenchRounds, [&] { window.OnCalculate(); }, [&] { TightYears(project, false); },
        [&] { written = report.WriteCopies() && written; });
    ok = TightYears(project, true) && written;
    if (!ReportChecked(calculate, ok, "the window's totals differ from the tight loop's, or the report was not written"))
        status = 1;
    return status;
}
