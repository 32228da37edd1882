#pragma once
// The power user's project of the benchmarks: 50 floors of 40 rooms, each with 12 load items
// (walls, windows, a roof, people, equipment, lighting, fresh air, infiltration and, from room to
// room, ground, inner wall, food or water), an indoor-unit row per room and 20 drawn systems of
// 10 rows each: about 6.5 MB saved. Inputs vary from room to room so every branch of the engine runs.
class CProject;

inline constexpr int kLargeProjectFloors = 50;
inline constexpr int kLargeProjectRoomsPerFloor = 40;
inline constexpr int kLargeProjectRooms = kLargeProjectFloors * kLargeProjectRoomsPerFloor;

// The floors and rooms alone, without rows, in the project, which must be the current one and
// empty; with fewer floors or rooms per floor, a smaller building of the same kind.
void BuildLargeBuilding(CProject& project, int floors = kLargeProjectFloors,
                        int roomsPerFloor = kLargeProjectRoomsPerFloor);
// The whole project, in the project, which must be the current one and empty.
void BuildLargeProject(CProject& project);
// One system whose indoor units hang on a single chain of two-way joints, an outdoor unit and
// `nodes` - 1 more nodes (rounded down to a joint and its unit each), with a row per unit and no
// building, in the project, which must be the current one and empty.
void BuildChainProject(CProject& project, int nodes);
