#pragma once
// The results and reports subsystem as the main window takes it: the result page at its step.
class CSubsystemRegistry;

void RegisterReports(CSubsystemRegistry& registry);
