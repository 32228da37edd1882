/*
 * Turns the outcomes and yearly totals of a project's systems into a report page. BuildSections
 * first makes one list of finished, translated texts; the HTML page is written from it at once,
 * and the same list is kept in a callback that can write the Word copy later. Both forms therefore
 * show the same figures, even if the project changes in between. The totals are read back from the
 * text the yearly calculation stored in each system.
 */
#include "economics/core/EconomicsReport.h"

#include "foundation/AppFolder.h"
#include "foundation/FileWriteFailure.h"
#include "foundation/Language.h"
#include "foundation/NumberRules.h"
#include "foundation/OfficeFiles.h"
#include "model/project/DisplayUnits.h"
#include "model/project/Project.h"
#include "model/systems/UnitSystem.h"
#include "platform/NumberText.h"
#include "platform/WordDocument.h"
#include "reports/core/HtmlFile.h"
#include "reports/core/HtmlTable.h"
#include "reports/core/Table.h"

#include <QDir>
#include <QFileInfo>

namespace {
// One system's part of the report: its heading, then its figures or why it has none.
struct EconomicsSection {
    QString heading;
    // Filled only when the system was not calculated; rows is then empty, which is what both
    // writers test to choose between a paragraph and a table.
    QString reason;
    QList<QStringList> rows;  // label, figure
};

// A whole number with its thousands grouped: "57,501,100".
QString WholeGrouped(double value)
{
    QString digits = FormatC("%.0f", value);
    // The commas go in from the right, so places further left stay valid: "57501100" gets one at
    // 5, then at 2. Starting after a minus sign keeps "-123456" from becoming "-,123,456".
    const qsizetype first = digits.startsWith(QLatin1Char('-')) ? 1 : 0;
    for (qsizetype at = digits.size() - 3; at > first; at -= 3)
        digits.insert(at, QLatin1Char(','));
    return digits;
}

QList<EconomicsSection> BuildSections(const CProject& project,
                                      const QHash<const CUnitSystem*, AnnualEnergyOutcome>& outcomes)
{
    const int unit = DisplayUnitOf(&project);
    const QString energy = GetEnergyUnitSuffix(unit);
    const QString currency = project.m_PriceList.m_szCurrency;
    QList<EconomicsSection> sections;
    for (qsizetype i = 0; i < project.m_arSystem.size(); ++i) {
        const CUnitSystem* system = project.m_arSystem[i];
        if (!system)
            continue;
        EconomicsSection section;
        // The number is the system's place in the project's list, so a null entry leaves a gap in
        // the numbering.
        section.heading = FormatC("%d.", int(i + 1)) + system->m_szSystemName + QLatin1Char(':');
        const AnnualEnergyOutcome outcome = outcomes.value(system, AnnualEnergyOutcome::NotCalculated);
        if (outcome != AnnualEnergyOutcome::Calculated) {
            section.reason = AnnualEnergyOutcomeText(outcome);
            sections.append(section);
            continue;
        }
        // Converts from the stored W to the display unit before rounding, to match the unit suffix
        // put on the label.
        const auto load = [unit](const QString& watts) {
            return WholeGrouped(ParseLeadingNumber(watts) * GetLoadUnitFactor(unit));
        };
        QString cost = WholeGrouped(ParseLeadingNumber(system->m_szYearCost));
        if (!currency.isEmpty())
            cost += QLatin1Char(' ') + currency;
        section.rows = {
            {Translate(QStringLiteral("Power kWH")), WholeGrouped(ParseLeadingNumber(system->m_szYearPower))},
            {Translate(QStringLiteral("CoolLoad")) + energy, load(system->m_szYearCoolLoad)},
            {Translate(QStringLiteral("HeatLoad")) + energy, load(system->m_szYearHeatLoad)},
            {Translate(QStringLiteral("Electric power changes")), cost},
        };
        sections.append(section);
    }
    return sections;
}

// The same sections as a Word document from the template, as a DocumentWriter writes it.
bool WriteEconomicsDocument(const QString& templatePath, const QString& title, const QList<EconomicsSection>& sections,
                            const QString& path, QString* error)
{
    CWordDocument document;
    if (!document.Open(templatePath)) {
        *error = document.ErrorText();
        return false;
    }
    document.TypeText(title + QLatin1Char('\n'), QStringLiteral("TITLE 2"));
    for (const EconomicsSection& section : sections) {
        document.TypeText(section.heading + QLatin1Char('\n'), QStringLiteral("TITLE 2"));
        if (section.rows.isEmpty()) {
            document.TypeText(section.reason + QLatin1Char('\n'), QStringLiteral("TEXT"));
            continue;
        }
        // Word cells are counted from 1 and the section's rows from 0, hence the + 1 on both
        // indexes below.
        CWordTable table = document.AddTable(int(section.rows.size()), 2);
        for (int row = 0; row < section.rows.size(); ++row)
            for (int column = 0; column < 2; ++column)
                table.SetCellText(row + 1, column + 1, section.rows[row][column]);
        table.FitColumnsToText();
    }
    if (!document.Save(path)) {
        *error = WriteFailureOr(document.ErrorText(), document.Written().error);
        return false;
    }
    *error = FileNotMadePermanentText(path, document.Written());
    // True with a text in error is possible: the file was written, and the text set just above is
    // a notice about it, so callers should look at both.
    return true;
}
} // namespace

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
        // The limits come from the number rules for the EER field, so the message follows when
        // that range changes.
        return Translate(QStringLiteral("Not calculated: the EER is not a number from %1 to %2."))
            .arg(FormatC("%g", RangeOf(NumberField::EER).lowest), FormatC("%g", RangeOf(NumberField::EER).highest));
    case AnnualEnergyOutcome::NoDesignLoad:
        return Translate(QStringLiteral("Not calculated: the system has neither a cooling nor a heating load."));
    case AnnualEnergyOutcome::SourceFailed:
        return Translate(QStringLiteral("Not calculated: the hourly loads could not be worked out."));
    case AnnualEnergyOutcome::Stopped: return Translate(QStringLiteral("The calculation was stopped."));
    }
    // Reached only by a value outside the enum; the switch has no default, which lets a compiler
    // warn when a new outcome is not handled.
    return QString();
}

bool WriteEconomicsReport(const CProject& project, const QString& path,
                          const QHash<const CUnitSystem*, AnnualEnergyOutcome>& outcomes, DocumentWriter* document)
{
    // The result is not checked here: if the folder cannot be made, opening the page fails below
    // and the function returns false.
    QDir().mkpath(QFileInfo(path).path());
    const QString title = Translate(QStringLiteral("Economics Analysis"));
    const QList<EconomicsSection> sections = BuildSections(project, outcomes);
    // Cleared before anything can fail, so a caller never keeps a writer from an earlier report.
    if (document)
        *document = nullptr;
    CHtmlFile page;
    if (!page.Open(path, title))
        return false;
    page.WriteHeading(title, 4, QStringLiteral("center"));
    for (const EconomicsSection& section : sections) {
        page.WriteHeading(section.heading, 3, QStringLiteral("left"));
        if (section.rows.isEmpty()) {
            page.WriteParagraph(section.reason, 2, QStringLiteral("left"));
            continue;
        }
        // The column count comes first here, unlike in the Word table, while SetCell takes the row
        // first and counts from 0.
        CTable grid(2, int(section.rows.size()));
        for (int row = 0; row < section.rows.size(); ++row)
            for (int column = 0; column < 2; ++column)
                grid.SetCell(row, column, section.rows[row][column]);
        CHtmlTable table(page);
        table.SetData(grid, 0);
        page.WriteTable(table);
    }
    // The page counts as written only when Close returns 1, and no Word writer is handed out
    // before that.
    if (page.Close() != 1)
        return false;
    // Written when asked for, from this page's texts: most Calculates never want it. An
    // installation without the template has no Word copy, and its viewer no Word button.
    const QString templatePath = FindWordTemplate(QStringLiteral("Economics Analysis"));
    // Captured by value, because the callback may run long after this function and its local texts
    // are gone.
    if (document && !templatePath.isEmpty())
        *document = [templatePath, title, sections](const QString& target, QString* error) {
            return WriteEconomicsDocument(templatePath, title, sections, target, error);
        };
    return true;
}
