#pragma once
// The economics report: per system its yearly energy, loads and running cost, or why it has
// none, as an HTML page from the report template.
#include "economics/core/AnnualEnergy.h"

#include <QHash>
#include <QString>

class CProject;
class CUnitSystem;

// "result/Economics Analysis.htm" in the folder the program writes to.
QString EconomicsReportPath();
// The page's Word twin, written beside it: the same name ending in ".docx".
QString EconomicsWordPath(const QString& pagePath);

// Why a system has no figures, translated; empty for a calculated one.
QString AnnualEnergyOutcomeText(AnnualEnergyOutcome outcome);

// Writes the report of every system of the project, creating the result folder when missing,
// and its Word twin from the "Economics Analysis" template (none without the template; a twin
// that cannot be written is reported and left out). Figures are whole numbers with their thousands grouped, the cost with
// the currency the project's price list names. A system missing from `outcomes` counts as not
// calculated. False when the page could not be written (the report engine has then named the
// file).
bool WriteEconomicsReport(const CProject& project, const QString& path,
                          const QHash<const CUnitSystem*, AnnualEnergyOutcome>& outcomes);
