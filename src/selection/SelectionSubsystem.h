#pragma once
// The equipment selection subsystem as the main window takes it: the indoor-unit selection,
// grouping and outdoor-unit pages at their steps, and the system manager as the side panel.
class CSubsystemRegistry;

void RegisterSelection(CSubsystemRegistry& registry);
