// The selection page's fill on a large detailed project: 300 rooms of three indoor units each.
// Refreshing every row as the fill does (each row's loads and verdict, the lines' texts) is timed
// against one load calculation of every room, the floor; the fill should cost at most 1.5 floors.
// The floor calculates the rooms as a floor's total does, on one set of conditions: a room
// calculated on its own builds the design day's parts again, work the fill does not repeat.
#include "BenchTiming.h"
#include "LargeProject.h"

#include "platform/NumberText.h"
#include "model/project/Floor.h"
#include "model/project/LoadConditions.h"
#include "model/project/Project.h"
#include "model/project/Room.h"
#include "model/project/RowData.h"
#include "selection/core/SelectionLines.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <limits>

namespace {
constexpr int kFloors = 10;
constexpr int kRoomsPerFloor = 30;
constexpr int kRowsPerRoom = 3;
constexpr double kAllowedRatio = 1.5;

void ChooseUnits(CProject& project)
{
    int i = 0;
    for (CRowData* row : std::as_const(project.m_RowList)) {
        CUnit& unit = row->m_Unit;
        unit.m_szModel = FormatC("LVSD-%03d", 22 + i % 4);
        unit.m_szContents = "LUMRA VX";
        unit.m_szProductName = "Slim Duct";
        unit.m_szRefrigerant = "R410A";
        unit.m_nStyle = 2;
        unit.m_szCapacityCoolLoad = FormatC("%.1f", 1.5 + (i % 4) * 0.7);
        unit.m_szCapacityHeatLoad = FormatC("%.1f", 1.7 + (i % 4) * 0.8);
        row->m_szIUStyle = "iu_slim_duct.bmp";
        ++i;
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    CProject project;
    BuildLargeBuilding(project, kFloors, kRoomsPerFloor);
    for (const CFloor* floor : std::as_const(project.m_arFloor))
        for (CRoom* room : floor->m_RoomList)
            project.SetRoomRowCount(room, kRowsPerRoom);
    project.SortRowList();
    ChooseUnits(project);

    int lines = 0;
    CBenchFigure figure("selection fill, every row refreshed and lines built / one load calculation of every room",
                        kAllowedRatio);
    figure.Interleave(
        kBenchRounds, [&] { lines = int(BuildSelectionLines(project).size()); },
        [&] {
            const CProjectLoadConditions conditions(&project);
            for (CFloor* floor : std::as_const(project.m_arFloor))
                for (CRoom* room : std::as_const(floor->m_RoomList))
                    room->CalculateFor(conditions);
        },
        3);
    std::printf("rooms %d, rows %d\n", kFloors * kRoomsPerFloor, lines);
    return figure.Report() ? 0 : 1;
}
