#include "SubsystemPages.h"

#include "building/LoadStepPage.h"
#include "shell/main/HexlonDlg.h"
#include "shell/steps/StepPageOf.h"

void RegisterSubsystemPages(CHexlonDlg& window)
{
    window.RegisterStepPage(Step::Load, [](CPagesHost&, QWidget* parent) {
        return new CStepPageOf<CLoadStepPage>(QStringLiteral("Room Load Calculation"), QString(), parent);
    });
}
