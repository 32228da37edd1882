#pragma once
// The catalogue browser as the START menu's "Database" and "Modify database" commands.
class CSubsystemRegistry;

void RegisterCatalogueBrowser(CSubsystemRegistry& registry);
