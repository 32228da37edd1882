/*
 * Hooks the two pages and the project part into the registry. The part keeps no state of its own:
 * saving, loading and resetting all work on the one catalogue from GetControlCatalogue.
 */
#include "controls/ControlsSubsystem.h"

#include "controls/ElectricDrawDlg.h"
#include "controls/ElectricSelectionDlg.h"
#include "controls/core/ControlCatalogue.h"
#include "controls/core/ControllerDrawFlags.h"
#include "model/project/Project.h"
#include "model/storage/KeyedTreeFile.h"
#include "shell/steps/StepPageOf.h"
#include "shell/steps/SubsystemRegistry.h"

void RegisterControls(CSubsystemRegistry& registry)
{
    // The factories capture nothing and get host and parent with each call, so registering builds
    // no page.
    registry.RegisterStepPage(Step::Controllers, [](CPagesHost& host, QWidget* parent) -> CStepPage* {
        return new CStepPageOf<CElectricSelectionDlg>(parent, host);
    });
    registry.RegisterStepPage(Step::Wiring, [](CPagesHost& host, QWidget* parent) -> CStepPage* {
        return new CStepPageOf<CElectricDrawDlg>(parent, host);
    });
    registry.RegisterProjectPart(QStringLiteral("Control"), ControlChoicesPart());
}

ProjectPart ControlChoicesPart()
{
    return ProjectPart{[](CIDPExHandle& node) { GetControlCatalogue().SaveSelection(node); },
                       [](const CIDPExHandle& node) {
                           // The choices are loaded before the draw flags are taken from the same
                           // catalogue. Without a current project the flags are skipped, and the
                           // list from LoadSelection is returned either way.
                           QStringList damaged = GetControlCatalogue().LoadSelection(node);
                           // Read after the systems: their units' controllers are drawn again.
                           if (const CProject* project = GetCurrentProject())
                               TakeControllerDrawFlags(project->m_arSystem, GetControlCatalogue());
                           return damaged;
                       },
                       [] { GetControlCatalogue().ResetChoices(); }};
}
