#pragma once
// The piping page's own calculation of one system, for the pages that need a system's piping
// results and pictures without showing the piping page.
class CUnitSystem;

// Makes the system the current one, lays it out in the piping editor (a hidden one when the page
// has none yet), runs the piping calculation with or without sizing every pipe and writes the
// system's pictures to "result/image". True when the system passed this run; a failure has shown
// its message and leaves the system uncalculated.
bool CalculateSystemPiping(CUnitSystem& system, bool sizePipes);
