// The selection page's fill on a large detailed project: 300 rooms of three indoor units each.
// Refreshing every row as the fill does (each row's loads and verdict, the lines' texts) is timed
// against one load calculation of every room, the floor; the fill should cost at most 1.5 floors.
#include "BenchTiming.h"
#include "LargeProject.h"

#include "platform/NumberText.h"
#include "model/project/Floor.h"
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
constexpr int kRuns = 30;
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

    // The two are timed in turns, so that a busy machine slows both alike; the best of each counts.
    double calculation = std::numeric_limits<double>::infinity();
    double fill = calculation;
    int lines = 0;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer timer;
        timer.start();
        for (CFloor* floor : std::as_const(project.m_arFloor))
            for (CRoom* room : std::as_const(floor->m_RoomList))
                room->Calculate();
        calculation = std::min(calculation, Milliseconds(timer));
        timer.restart();
        lines = int(BuildSelectionLines(project).size());
        fill = std::min(fill, Milliseconds(timer));
    }
    const double ratio = fill / calculation;
    std::printf("rooms %d, rows %d\n", kFloors * kRoomsPerFloor, lines);
    std::printf("floor: one load calculation of every room  %.2f ms\n", calculation);
    std::printf("fill: every row refreshed, lines built     %.2f ms\n", fill);
    std::printf("ratio fill / floor: %.2f (allowed %.1f)%s\n", ratio, kAllowedRatio,
                ratio <= kAllowedRatio ? "" : "  TOO SLOW");
    return ratio <= kAllowedRatio ? 0 : 1;
}
