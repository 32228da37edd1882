#include "SubsystemPages.h"

#include "building/BuildingPages.h"
#include "selection/IUSelectionPage.h"
#include "selection/OUSelectionPage.h"
#include "shell/main/HexlonDlg.h"

void RegisterSubsystemPages(CHexlonDlg& window)
{
    RegisterBuildingPages(window);
    window.RegisterStepPage(Step::Selection, CreateIUSelectionPage);
    window.RegisterStepPage(Step::OutdoorUnits, CreateOUSelectionPage);
}
