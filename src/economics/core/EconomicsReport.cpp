#include "economics/core/EconomicsReport.h"

#include "foundation/AppFolder.h"
#include "foundation/Language.h"
#include "foundation/NumberRules.h"
#include "model/project/DisplayUnits.h"
#include "model/project/Project.h"
#include "model/systems/UnitSystem.h"
#include "platform/NumberText.h"
#include "reports/core/HtmlFile.h"
#include "reports/core/HtmlTable.h"
#include "reports/core/Table.h"

#include <QDir>
#include <QFileInfo>

QString EconomicsReportPath()
{
    return GetWritableFolder() + QStringLiteral("/result/Economics Analysis.htm");
}

QString AnnualEnergyOutcomeText(AnnualEnergyOutcome outcome)
{
    switch (outcome) {
    case AnnualEnergyOutcome::Calculated: return QString();
    case AnnualEnergyOutcome::NotCalculated: return Translate(QStringLiteral("Not calculated yet."));
    case AnnualEnergyOutcome::InvalidEER:
        return Translate(QStringLiteral("Not calculated: the EER is not a number from %1 to %2."))
            .arg(FormatC("%g", RangeOf(NumberField::EER).lowest), FormatC("%g", RangeOf(NumberField::EER).highest));
    case AnnualEnergyOutcome::NoDesignLoad:
        return Translate(QStringLiteral("Not calculated: the system has neither a cooling nor a heating load."));
    case AnnualEnergyOutcome::SourceFailed:
        return Translate(QStringLiteral("Not calculated: the hourly loads could not be worked out."));
    case AnnualEnergyOutcome::Stopped: return Translate(QStringLiteral("The calculation was stopped."));
    }
    return QString();
}

bool WriteEconomicsReport(const CProject& project, const QString& path,
                          const QHash<const CUnitSystem*, AnnualEnergyOutcome>& outcomes)
{
    QDir().mkpath(QFileInfo(path).path());
    const QString title = Translate(QStringLiteral("Economics Analysis"));
    CHtmlFile page;
    if (!page.Open(path, title))
        return false;
    page.WriteHeading(title, 4, QStringLiteral("center"));
    const QString energy = GetEnergyUnitSuffix(DisplayUnitOf(&project));
    for (qsizetype i = 0; i < project.m_arSystem.size(); ++i) {
        const CUnitSystem* system = project.m_arSystem[i];
        if (!system)
            continue;
        page.WriteHeading(FormatC("%d.", int(i + 1)) + system->m_szSystemName + QLatin1Char(':'), 3,
                          QStringLiteral("left"));
        const AnnualEnergyOutcome outcome = outcomes.value(system, AnnualEnergyOutcome::NotCalculated);
        if (outcome != AnnualEnergyOutcome::Calculated) {
            page.WriteParagraph(AnnualEnergyOutcomeText(outcome), 2, QStringLiteral("left"));
            continue;
        }
        CTable grid(2, 4);
        grid.SetCell(0, 0, Translate(QStringLiteral("Power kWH")));
        grid.SetCell(0, 1, system->m_szYearPower);
        grid.SetCell(1, 0, Translate(QStringLiteral("CoolLoad")) + energy);
        grid.SetCell(1, 1, LoadToDisplayUnit(system->m_szYearCoolLoad, DisplayUnitOf(&project)));
        grid.SetCell(2, 0, Translate(QStringLiteral("HeatLoad")) + energy);
        grid.SetCell(2, 1, LoadToDisplayUnit(system->m_szYearHeatLoad, DisplayUnitOf(&project)));
        grid.SetCell(3, 0, Translate(QStringLiteral("Electric power changes")));
        grid.SetCell(3, 1, system->m_szYearCost);
        CHtmlTable table(page);
        table.SetData(grid, 0);
        page.WriteTable(table);
    }
    return page.Close() == 1;
}
