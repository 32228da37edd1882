#pragma once
// Registers the building subsystem's page with the main window, before its pages are made: the
// load step shows the building page, whose tree marks the part being worked on in the step's bar.
class CHexlonDlg;

void RegisterBuildingPages(CHexlonDlg& window);
