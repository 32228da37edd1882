/*
 * Wraps the grouping widget as a wizard step page.
 */
#include "selection/IUGroupPage.h"

#include "selection/IUGroupDlg.h"
#include "shell/steps/StepPageOf.h"

CStepPage* CreateIUGroupPage(CPagesHost& host, QWidget* parent)
{
    return new CStepPageOf<CIUGroupDlg>(parent, host);
}
