#pragma once
// Projects of the report benchmarks: systems of eight indoor units below joints, calculated.
#include "model/project/Project.h"

// Adds that many systems, each calculated with its pipes sized; false when one does not pass.
bool BuildCalculatedProject(CProject& project, int systems);

// The report benchmarks' pair of 10 and 100 systems, built in turn: the calculation works on the
// current project, which each becomes as it is made.
struct CalculatedProjects {
    CProject small;
    bool smallBuilt = BuildCalculatedProject(small, 10);
    CProject large;
    bool largeBuilt = BuildCalculatedProject(large, 100);

    // Whether both passed their calculations; says on stderr when not.
    bool Built() const;
};
