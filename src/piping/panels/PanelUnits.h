#pragma once
// The units the panels show lengths and capacities in: the current project's choices.

#include "model/project/DisplayUnits.h"

// The project's length system: 0 metric, any other value British; metric without a project.
int ShownLengthUnit();
// The project's load unit (0 kW, 1 W, 2 Btu/h, 3 kcal/h); kW without a project.
int ShownLoadUnit();
