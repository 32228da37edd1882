#pragma once
// The large building the benchmarks share: 50 floors of 40 rooms, each room with one load item of
// every kind and inputs that vary from room to room.
#include "platform/NumberText.h"
#include "model/project/Floor.h"
#include "model/project/LoadItems.h"
#include "model/project/ProjectLookups.h"
#include "model/project/Room.h"

constexpr int kFloors = 50;
constexpr int kRoomsPerFloor = 40;

inline void FillRoom(CRoom& room, int seed)
{
    room.m_szArea = "24";
    room.m_szDryTemp = "26";
    room.m_szWetTemp = "19.5";
    for (int style = kItemWall; style <= kItemAirInflitrated; ++style) {
        CParameterBase* item = CreateLoadItem(style);
        for (const LoadItemInput& input : LoadItemInputs(*item))
            *input.text = FormatC("%d", 1 + (seed + style) % 9);
        if (style == kItemWall || style == kItemWindow)
            *LoadItemInputs(*item)[2].text = "SOUTHWEST";
        room.AddItem(item);
    }
}

// The floors and rooms, in the current project, without indoor-unit rows; a smaller building of
// the same kind with fewer rooms per floor.
inline void BuildLargeBuilding(int roomsPerFloor = kRoomsPerFloor)
{
    for (int f = 0; f < kFloors; ++f) {
        CFloor* floor = AddFloor();
        for (int r = 0; r < roomsPerFloor; ++r)
            FillRoom(*floor->AddRoom(), f * roomsPerFloor + r);
    }
}
