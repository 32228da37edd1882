#pragma once
// The economics analysis as the main window takes it: the ECONOMICS command, which makes the
// economics window on its first use and shows it, maximised and refreshed, on every use.
class CSubsystemRegistry;

void RegisterEconomics(CSubsystemRegistry& registry);
