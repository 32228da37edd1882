#pragma once
// The results and reports subsystem as the main window takes it: the result page at its step and
// the end page's PRINT (the Word report).
class CSubsystemRegistry;

void RegisterReports(CSubsystemRegistry& registry);
