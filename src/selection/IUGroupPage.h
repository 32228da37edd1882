#pragma once
// The grouping page as the wizard's step page, for the main window's step table.
class CPagesHost;
class CStepPage;
class QWidget;

CStepPage* CreateIUGroupPage(CPagesHost& host, QWidget* parent);
