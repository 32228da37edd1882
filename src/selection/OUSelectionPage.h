#pragma once
// The outdoor-unit selection page as the wizard's step page, for the main window's step table.
class CPagesHost;
class CStepPage;
class QWidget;

CStepPage* CreateOUSelectionPage(CPagesHost& host, QWidget* parent);
