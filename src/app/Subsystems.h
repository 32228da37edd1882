#pragma once
// The composition root's one list of the pages the subsystems put at their steps.
class CHexlonDlg;

// Registers every subsystem's step page with the window, before its pages are created.
void RegisterSubsystemPages(CHexlonDlg& window);
