/*
 * Generates benchmark projects whose every value is computed from an index, so each run builds the
 * same data. BuildLargeProject makes the building, gives each room a row, sorts and fills the
 * rows, and hands slices of them to DrawnSystem. BuildChainProject skips the building and passes
 * all its rows to a single DrawnSystem call. Floors are made by AddFloor, which takes no project,
 * so the given project has to be the current one.
 */
#include "LargeProject.h"

#include "platform/NumberText.h"
#include "model/network/NetworkNodes.h"
#include "model/project/Floor.h"
#include "model/project/LoadItems.h"
#include "model/project/Project.h"
#include "model/project/ProjectLookups.h"
#include "model/project/Room.h"
#include "model/project/RowData.h"
#include "model/systems/UnitSystem.h"

namespace {
constexpr int kSystems = 20;
const char* const kDirections[] = {"EAST", "NORTHEAST", "NORTH", "NORTHWEST", "WEST", "SOUTHWEST", "SOUTH", "SOUTHEAST"};

QString Number(double value)
{
    return FormatC("%g", value);
}

void FillItem(CParameterBase& item, int room, int slot)
{
    // Twelve slots a room make the seed different for every item: room 1, slot 2 gives 14.
    const int seed = room * 12 + slot;
    const LoadItemInputList inputs = LoadItemInputs(item);
    // Every input first gets a number from 0.5 to 29.75 in steps of 0.75. With seed 14, input 0 is
    // 0.5 + 18 * 0.75 = 14 and input 1 is 16.25.
    for (qsizetype i = 0; i < inputs.size(); ++i)
        *inputs[i].text = Number(0.5 + (seed * 7 + i * 3) % 40 * 0.75);
    // These kinds then have some inputs overwritten, so this must follow the loop above. A wall
    // with seed 14 gets 0.4 + 5 * 0.35 = 2.15 in input 1 and SOUTH in input 2, which holds a
    // direction and not a number.
    switch (item.m_nStyle) {
    case kItemWall:
    case kItemWindow:
        *inputs[1].text = Number(0.4 + (seed % 9) * 0.35);
        *inputs[2].text = kDirections[seed % 8];
        if (item.m_nStyle == kItemWindow)
            *inputs[3].text = Number(0.55 + (seed % 5) * 0.1);
        break;
    case kItemNewAir:
        *inputs[0].text = Number(60 + seed % 13 * 15);
        break;
    case kItemAirInflitrated:
        *inputs[0].text = Number(0.3 + seed % 4 * 0.2);
        break;
    default:
        break;
    }
    // Items without a schedule give null and are skipped. Seed 14 sets hours 8 to 19 to 80 and the
    // other hours to 10.
    if (double* schedule = LoadItemSchedule(item))
        for (int h = 0; h < kHoursPerDay; ++h)
            schedule[h] = h >= 8 + seed % 2 && h <= 17 + seed % 3 ? 100.0 - seed % 4 * 10 : 5.0 * (seed % 3);
}

void FillRoom(CRoom& room, int index)
{
    room.m_szRoomName = FormatC("Office %d", index);
    room.m_szArea = Number(18 + index % 24);
    room.m_szHeight = Number(2.8 + index % 3 * 0.2);
    room.m_szDryTemp = Number(24 + index % 4 * 0.5);
    room.m_szWetTemp = Number(18 + index % 3 * 0.5);
    static const int kExtras[] = {kItemWall, kItemGround, kItemInWall, kItemFood, kItemWater, kItemRoof};
    // The last two kinds come from entries three apart in kExtras, so they always differ: room 1
    // gets ground and water, room 2 inner wall and roof.
    const int kinds[12] = {kItemWall, kItemWall, kItemWindow, kItemWindow, kItemRoof, kItemBody, kItemEquipment,
                           kItemLight, kItemNewAir, kItemAirInflitrated, kExtras[index % 6], kExtras[(index + 3) % 6]};
    for (int slot = 0; slot < 12; ++slot) {
        CParameterBase* item = CreateLoadItem(kinds[slot]);
        FillItem(*item, index, slot);
        room.AddItem(item);
    }
}

void FillRow(CRowData& row, int index)
{
    row.m_szIUStyle = FormatC("duct%d.bmp", index % 7);
    row.m_szTemperature = "19";
    row.m_szRH = "55";
    // Model and capacities share index % 9, so a model name always goes with the same loads: index
    // 10 gives IU-28 with 2.8 cooling and 3.2 heating.
    row.m_Unit.m_szModel = FormatC("IU-%d", 22 + index % 9 * 6);
    row.m_Unit.m_szCapacityCoolLoad = Number(2.2 + index % 9 * 0.6);
    row.m_Unit.m_szCapacityHeatLoad = Number(2.5 + index % 9 * 0.7);
    row.m_Unit.m_szCapacitySCoolLoad = Number(1.7 + index % 9 * 0.45);
    row.m_Unit.m_szContents = "VRF";
    row.m_Unit.m_szProductName = "Duct";
    row.m_Unit.m_szRefrigerant = "R410A";
    row.m_Unit.m_nStyle = 1 + index % 4;
    // The row's own loads repeat its unit's, so they are set after the capacities.
    row.m_szUnitCoolLoad = row.m_Unit.m_szCapacityCoolLoad;
    row.m_szUnitHeatLoad = row.m_Unit.m_szCapacityHeatLoad;
}

// An outdoor unit with its rows hung on a chain of two-way joints.
CUnitSystem* DrawnSystem(int index, const QList<CRowData*>& rows)
{
    auto* system = new CUnitSystem(2);
    system->m_szSystemName = FormatC("System %d", index);
    system->m_szContents = "VRF";
    system->m_szRefrigerant = "R410A";
    system->m_OutUnit.m_szModel = FormatC("OU-%d", 450 + index % 5 * 56);
    system->m_OutUnit.m_szCapacityCoolLoad = "45";
    system->m_OutUnit.m_nMaxInUnitCount = 26;
    auto* outdoor = new COutUnitMap;
    outdoor->m_pUnit = &system->m_OutUnit;
    system->AddEquipmentMap(outdoor);
    CEquipmentMap* parent = outdoor;
    int slot = COutUnitMap::kNext;
    // Each row adds a joint and an indoor node, so 10 rows make 21 nodes with the outdoor one. The
    // indoor node goes to the joint's right slot and the left slot takes the next joint, which
    // makes the depth grow with every row.
    for (qsizetype i = 0; i < rows.size(); ++i) {
        auto* joint = new CMP2Map;
        joint->m_szModel = "J-02";
        joint->m_Pipe.m_szGasPipe = "15.88";
        joint->m_Pipe.m_szLiquitPipe = "9.52";
        joint->m_Pipe.m_dbLength = 2.5 + i % 4;
        parent->SetSlot(slot, joint);
        system->AddEquipmentMap(joint);
        auto* indoor = new CInUnitMap;
        // The node points at the unit inside the row, so the row has to outlive the node.
        indoor->m_pUnit = &rows[i]->m_Unit;
        indoor->m_Pipe.m_szGasPipe = "12.7";
        indoor->m_Pipe.m_szLiquitPipe = "6.35";
        indoor->m_Pipe.m_dbLength = 1.5 + i % 3;
        joint->SetSlot(CMP2Map::kRight, indoor);
        system->AddEquipmentMap(indoor);
        system->m_RowList.append(rows[i]);
        parent = joint;
        slot = CMP2Map::kLeft;
    }
    return system;
}
} // namespace

void BuildLargeBuilding(CProject& project, int floors, int roomsPerFloor)
{
    project.m_nLoadCalculation = 0;
    // Runs on across floors, so rooms on different floors differ too: with 40 rooms a floor, the
    // third floor starts at 80.
    int index = 0;
    for (int f = 0; f < floors; ++f) {
        CFloor* floor = AddFloor();
        floor->m_szArea = Number(900 + f);
        for (int r = 0; r < roomsPerFloor; ++r, ++index)
            FillRoom(*floor->AddRoom(), index);
    }
}

void BuildLargeProject(CProject& project)
{
    project.m_szProjectName = "Harbour Towers";
    BuildLargeBuilding(project);
    for (const CFloor* floor : std::as_const(project.m_arFloor))
        for (CRoom* room : floor->m_RoomList)
            project.SetRoomRowCount(room, 1);
    // Sorted before filling, so that the index given to FillRow and the slices taken below both
    // follow the final order.
    project.SortRowList();
    for (qsizetype i = 0; i < project.m_RowList.size(); ++i)
        FillRow(*project.m_RowList[i], int(i));
    const qsizetype perSystem = 10;
    // Only full slices become systems: 25 rows would give two and leave five undrawn. The slice
    // copies pointers, so project and system share the same rows.
    for (int s = 0; s < kSystems && (s + 1) * perSystem <= project.m_RowList.size(); ++s)
        project.m_arSystem.append(DrawnSystem(s, project.m_RowList.mid(s * perSystem, perSystem)));
}

void BuildChainProject(CProject& project, int nodes)
{
    project.m_szProjectName = "Long Chain";
    QList<CRowData*> rows;
    // The outdoor unit takes one node and each row two: 21 and 22 nodes both give 10 rows, and 1
    // gives none.
    for (int i = 0; i < (nodes - 1) / 2; ++i) {
        auto* row = new CRowData;
        FillRow(*row, i);
        row->m_szRoomName = FormatC("Room%d", i + 1);
        project.m_RowList.append(row);
        rows.append(row);
    }
    project.m_arSystem.append(DrawnSystem(0, rows));
}
