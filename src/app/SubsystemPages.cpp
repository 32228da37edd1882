#include "SubsystemPages.h"

#include "building/BuildingPages.h"
#include "selection/IUGroupPage.h"
#include "selection/IUSelectionPage.h"
#include "selection/SystemMangerPanel.h"
#include "shell/main/HexlonDlg.h"

void RegisterSubsystemPages(CHexlonDlg& window)
{
    RegisterBuildingPages(window);
    window.RegisterStepPage(Step::Selection, CreateIUSelectionPage);
    window.RegisterStepPage(Step::Grouping, CreateIUGroupPage);
    window.RegisterSidePanel(kSystemManagerSteps, CreateSystemMangerPanel);
}
