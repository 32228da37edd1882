#include "selection/SystemMangerPanel.h"

#include "selection/SystemMangerDlg.h"
#include "shell/steps/StepPageOf.h"

CStepPage* CreateSystemMangerPanel(CPagesHost& host, QWidget* parent)
{
    // The panel carries its own heading and fills its rectangle.
    auto* panel = new CStepPageOf<CSystemMangerDlg>(parent, host);
    panel->setObjectName(QStringLiteral("System Manager"));
    panel->layout()->setContentsMargins(QMargins());
    panel->layout()->setSpacing(0);
    return panel;
}
