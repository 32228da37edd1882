#include "building/BuildingSubsystem.h"

#include "building/LoadDialog.h"
#include "shell/steps/SubsystemRegistry.h"
#include "shell/pages/PagesHost.h"
#include "shell/steps/StepPageOf.h"

void RegisterBuilding(CSubsystemRegistry& registry)
{
    registry.RegisterStepPage(Step::Load, [](CPagesHost& host, QWidget* parent) {
        auto* page = new CStepPageOf<CLoadDialog>(parent);
        QObject::connect(&page->Inner(), &CLoadDialog::subStepChanged, page,
                         [&host](int button) { host.MarkSubStep(Step::Load, button); });
        return page;
    });
}
