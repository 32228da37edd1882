/*
 * Hands the registry a factory that builds the piping drawing page, wrapped as a step page, under
 * the given parent.
 */
#include "piping/page/PipingSubsystem.h"

#include "piping/page/DrawingDlg.h"
#include "shell/steps/StepPageOf.h"
#include "shell/steps/SubsystemRegistry.h"

void RegisterPiping(CSubsystemRegistry& registry)
{
    registry.RegisterStepPage(Step::PipingDrawing, [](CPagesHost& host, QWidget* parent) -> CStepPage* {
        return new CStepPageOf<CDrawingDlg>(parent, host);
    });
}
