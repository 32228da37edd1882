#pragma once
// The composition root's one list of the subsystems the main window is made of.
class CSubsystemRegistry;

// Registers every subsystem with the window, before its pages are created.
void RegisterSubsystems(CSubsystemRegistry& registry);
