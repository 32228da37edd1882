#include "Subsystems.h"

#include "building/BuildingSubsystem.h"
#include "controls/ControlsSubsystem.h"
#include "reports/ReportsSubsystem.h"
#include "selection/SelectionSubsystem.h"
#include "shell/pages/CatalogueBrowserCommands.h"

void RegisterSubsystems(CSubsystemRegistry& registry)
{
    RegisterCatalogueBrowser(registry);
    RegisterBuilding(registry);
    RegisterSelection(registry);
    RegisterControls(registry);
    RegisterReports(registry);
}
