#pragma once
// The power user's project of the benchmarks: 50 floors of 40 rooms, each with 12 load items
// (walls, windows, a roof, people, equipment, lighting, fresh air, infiltration and, from room to
// room, ground, inner wall, food or water), an indoor-unit row per room and 20 drawn systems of
// 10 rows each: about 6.5 MB saved. Inputs vary from room to room so every branch of the engine runs.
class CProject;

inline constexpr int kLargeProjectRooms = 2000;

// Fills the current project; it must be empty.
void BuildLargeProject(CProject& project);
