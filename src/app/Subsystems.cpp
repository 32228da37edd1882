#include "Subsystems.h"

#include "building/BuildingSubsystem.h"
#include "economics/EconomicsSubsystem.h"
#include "reports/ReportsSubsystem.h"
#include "selection/SelectionSubsystem.h"
#include "shell/pages/CatalogueBrowserCommands.h"

void RegisterSubsystems(CSubsystemRegistry& registry)
{
    RegisterCatalogueBrowser(registry);
    RegisterBuilding(registry);
    RegisterSelection(registry);
    RegisterReports(registry);
    RegisterEconomics(registry);
}
