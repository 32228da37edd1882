#include "SubsystemPages.h"

#include "building/BuildingPages.h"
#include "selection/IUSelectionPage.h"
#include "shell/main/HexlonDlg.h"

void RegisterSubsystemPages(CHexlonDlg& window)
{
    RegisterBuildingPages(window);
    window.RegisterStepPage(Step::Selection, CreateIUSelectionPage);
}
