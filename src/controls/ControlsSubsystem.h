#pragma once
// The controllers and wiring subsystem as the main window takes it: the controller page and the
// wiring page at their steps, and the project's controller choices under "Control".
#include "model/project/ProjectParts.h"

class CSubsystemRegistry;

void RegisterControls(CSubsystemRegistry& registry);

// The central and BMS choices of the controller catalogue as the project file's "Control" part;
// a cleared project takes the catalogue's own values again. Read, it also gives the units of the
// project's systems their controllers' draw flags, which the file does not keep.
ProjectPart ControlChoicesPart();
