/*
 * Puts the outdoor-unit page into a step page; the host is not used.
 */
#include "selection/OUSelectionPage.h"

#include "selection/OUSelectionDlg.h"
#include "shell/steps/StepPageOf.h"

CStepPage* CreateOUSelectionPage(CPagesHost&, QWidget* parent)
{
    return new CStepPageOf<COUSelectionDlg>(parent);
}
