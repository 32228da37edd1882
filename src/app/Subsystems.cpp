#include "SubsystemPages.h"

#include "building/BuildingPages.h"
#include "selection/IUGroupPage.h"
#include "selection/IUSelectionPage.h"
#include "selection/OUSelectionPage.h"
#include "selection/SystemMangerPanel.h"
#include "shell/main/HexlonDlg.h"

void RegisterSubsystemPages(CHexlonDlg& window)
{
    RegisterBuildingPages(window);
    window.RegisterStepPage(Step::Selection, CreateIUSelectionPage);
    window.RegisterStepPage(Step::Grouping, CreateIUGroupPage);
    window.RegisterStepPage(Step::OutdoorUnits, CreateOUSelectionPage);
    window.RegisterSidePanel(kSystemManagerSteps, CreateSystemMangerPanel);
}
