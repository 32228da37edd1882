#pragma once
// The piping subsystem's part of the main window: the piping drawing page of step 7.
class CSubsystemRegistry;

void RegisterPiping(CSubsystemRegistry& registry);
