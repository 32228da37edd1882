/*
 * Puts the indoor-unit dialog into a step page, handing on the host.
 */
#include "selection/IUSelectionPage.h"

#include "selection/IUSelectionDlg.h"
#include "shell/steps/StepPageOf.h"

CStepPage* CreateIUSelectionPage(CPagesHost& host, QWidget* parent)
{
    return new CStepPageOf<CIUSelectionDlg>(parent, host);
}
