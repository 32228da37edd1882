#include "building/BuildingPages.h"

#include "building/LoadDialog.h"
#include "shell/main/HexlonDlg.h"
#include "shell/steps/StepPageOf.h"
#include "shell/steps/SubStepBar.h"

void RegisterBuildingPages(CHexlonDlg& window)
{
    window.RegisterStepPage(Step::Load, [&window](CPagesHost&, QWidget* parent) {
        auto* page = new CStepPageOf<CLoadDialog>(QStringLiteral("Room Load Calculation"), QString(), parent);
        if (CSubStepBar* bar = window.Bar(Step::Load))
            QObject::connect(&page->Inner(), &CLoadDialog::subStepChanged, bar, &CSubStepBar::SetActiveStep);
        return page;
    });
}
