#pragma once
// The building subsystem as the main window takes it: the load step shows the building page,
// whose tree marks the part being worked on in the step's bar.
class CSubsystemRegistry;

void RegisterBuilding(CSubsystemRegistry& registry);
