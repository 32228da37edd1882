#include "selection/OUSelectionPage.h"

#include "selection/OUSelectionDlg.h"
#include "shell/steps/StepPageOf.h"

CStepPage* CreateOUSelectionPage(CPagesHost&, QWidget* parent)
{
    return new CStepPageOf<COUSelectionDlg>(QStringLiteral("OutDoor Unit"), QStringLiteral("OU Selection.html"), parent);
}
