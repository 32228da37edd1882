/*
 * Enters the page and panel factory functions in the registry under their steps; they are handed
 * over as functions, so nothing is created while registering.
 */
#include "selection/SelectionSubsystem.h"

#include "selection/IUGroupPage.h"
#include "selection/IUSelectionPage.h"
#include "selection/OUSelectionPage.h"
#include "selection/SystemMangerPanel.h"
#include "shell/steps/SubsystemRegistry.h"

void RegisterSelection(CSubsystemRegistry& registry)
{
    registry.RegisterStepPage(Step::Selection, CreateIUSelectionPage);
    registry.RegisterStepPage(Step::Grouping, CreateIUGroupPage);
    registry.RegisterStepPage(Step::OutdoorUnits, CreateOUSelectionPage);
    registry.RegisterSidePanel(kSystemManagerSteps, CreateSystemMangerPanel);
}
