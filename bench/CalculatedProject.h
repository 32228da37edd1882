#pragma once
// Projects of the report benchmarks: systems of eight indoor units below joints, calculated.
class CProject;

// Adds that many systems, each calculated with its pipes sized; false when one does not pass.
bool BuildCalculatedProject(CProject& project, int systems);
