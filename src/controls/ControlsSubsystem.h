#pragma once
// The controllers and wiring subsystem as the main window takes it: the controller page and the
// wiring page at their steps, and the project's controller choices under "Control".
class CSubsystemRegistry;

void RegisterControls(CSubsystemRegistry& registry);
