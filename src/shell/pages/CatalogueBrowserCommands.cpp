/*
 * Hands the registry the browser's two static entry functions, so callers reach them by command
 * name alone.
 */
#include "shell/pages/CatalogueBrowserCommands.h"

#include "shell/pages/BrowseDlg.h"
#include "shell/steps/SubsystemRegistry.h"

void RegisterCatalogueBrowser(CSubsystemRegistry& registry)
{
    registry.RegisterCommand(WindowCommands::kDatabase, &CBrowseDlg::RunBrowse);
    registry.RegisterCommand(WindowCommands::kModifyDatabase, &CBrowseDlg::RunModification);
}
