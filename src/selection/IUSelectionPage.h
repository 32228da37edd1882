#pragma once
// The indoor-unit selection page as the wizard's step page, for the main window's step table.
class CPagesHost;
class CStepPage;
class QWidget;

CStepPage* CreateIUSelectionPage(CPagesHost& host, QWidget* parent);
