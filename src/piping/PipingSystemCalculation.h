#pragma once
// The piping page's own calculation of one system, for the pages that need a system's piping
// results and pictures without showing the piping page.
class CUnitSystem;

// Makes the system the current one, lays it out in the piping editor (a hidden one when the page
// has none yet), runs the piping calculation with or without sizing every pipe and writes the
// system's pictures to "result/image". True when the system passed this run; a failure has shown
// its message and leaves the system uncalculated.
bool CalculateSystemPiping(CUnitSystem& system, bool sizePipes);

// The step checks' calculation (without sizing every pipe): a system that passed and has not
// changed since (SystemState.h), with its pictures as that run left them, keeps its verdict
// without running again and without becoming current; any other runs CalculateSystemPiping.
bool CheckSystemPiping(CUnitSystem& system);

// A run keeping the pipes' sizes sizes only pipes without one; a run sizing every pipe leaves
// sizes that the other kind keeps.
enum class PipingRun { KeepingSizes, SizingEveryPipe };
// Whether the system passed a run that answers for that kind and nothing it is made from has
// changed since.
bool HasCurrentPipingVerdict(const CUnitSystem& system, PipingRun kind = PipingRun::KeepingSizes);
