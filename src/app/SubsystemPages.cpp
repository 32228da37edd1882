#include "SubsystemPages.h"

#include "building/BuildingPages.h"

void RegisterSubsystemPages(CHexlonDlg& window)
{
    RegisterBuildingPages(window);
}
