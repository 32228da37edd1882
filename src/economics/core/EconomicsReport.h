#pragma once
// The economics report: per system its yearly energy, loads and running cost, or why it has
// none, as an HTML page from the report template.
#include "economics/core/AnnualEnergy.h"
#include "reports/core/DocumentWriter.h"

#include <QHash>
#include <QString>

class CProject;
class CUnitSystem;

// "result/Economics Analysis.htm" in the folder the program writes to.
QString EconomicsReportPath();

// Why a system has no figures, translated; empty for a calculated one.
QString AnnualEnergyOutcomeText(AnnualEnergyOutcome outcome);

// Writes the report of every system of the project, creating the result folder when missing.
// Figures are whole numbers with their thousands grouped, the cost with the currency the
// project's price list names. A system missing from `outcomes` counts as not calculated. False
// when the page could not be written (the report engine has then named the file). With
// `document`, that gets what writes the page's Word copy from the "Economics Analysis" template,
// holding the same texts, when asked; none without the template.
bool WriteEconomicsReport(const CProject& project, const QString& path,
                          const QHash<const CUnitSystem*, AnnualEnergyOutcome>& outcomes,
                          DocumentWriter* document = nullptr);
