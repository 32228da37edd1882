#include "reports/ReportsSubsystem.h"

#include "reports/ResultDlg.h"
#include "shell/steps/SubsystemRegistry.h"

void RegisterReports(CSubsystemRegistry& registry)
{
    registry.RegisterStepPage(Step::Result, CreateResultPage);
}
