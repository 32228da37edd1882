/*
 * Ties the result step to its page and the print command to the Word report.
 */
#include "reports/ReportsSubsystem.h"

#include "reports/OfficeReports.h"
#include "reports/ResultDlg.h"
#include "shell/steps/SubsystemRegistry.h"

void RegisterReports(CSubsystemRegistry& registry)
{
    registry.RegisterStepPage(Step::Result, CreateResultPage);
    registry.RegisterCommand(WindowCommands::kPrintReport, RunWordReport);
}
