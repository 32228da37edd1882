// "By Room" on the large building: every row's group named after its room and the systems built
// again, one per room. Timed on 2,000 rooms against the same on 500 (50 floors of 10 rooms), the
// floor; four times the rooms should cost at most six times as much.
#include "BenchTiming.h"
#include "LargeProject.h"

#include "model/project/Floor.h"
#include "model/project/Project.h"
#include "model/project/Room.h"
#include "model/project/RowData.h"
#include "selection/core/SystemGrouping.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <limits>

namespace {
constexpr int kSmallRoomsPerFloor = 10;
constexpr int kRounds = 3;
constexpr int kRunsPerRound = 3;
constexpr double kAllowedRatio = 6.0;

// The best of the runs of "By Room" on a fresh project of that many rooms per floor.
double TimeByRoom(int roomsPerFloor, int& systems)
{
    CProject project;
    BuildLargeBuilding(project, kLargeProjectFloors, roomsPerFloor);
    for (CFloor* floor : std::as_const(project.m_arFloor))
        for (CRoom* room : std::as_const(floor->m_RoomList))
            project.m_RowList.append(project.CreateRowForRoom(room, 1));
    project.SortRowList();
    for (CRowData* row : std::as_const(project.m_RowList)) {
        row->m_Unit.m_szModel = "LVSD-028";
        row->m_Unit.m_szContents = "LUMRA VX";
        row->m_Unit.m_szRefrigerant = "R410A";
        row->m_Unit.m_nStyle = 2;
    }
    double best = std::numeric_limits<double>::infinity();
    for (int run = 0; run < kRunsPerRound; ++run) {
        QElapsedTimer timer;
        timer.start();
        RegroupRows(GroupBy::Room);
        best = std::min(best, Milliseconds(timer));
    }
    systems = int(project.m_arSystem.size());
    return best;
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The two sizes are timed in turns, so that a busy machine slows both alike.
    double small = std::numeric_limits<double>::infinity();
    double large = small;
    int smallSystems = 0;
    int largeSystems = 0;
    for (int round = 0; round < kRounds; ++round) {
        small = std::min(small, TimeByRoom(kSmallRoomsPerFloor, smallSystems));
        large = std::min(large, TimeByRoom(kLargeProjectRoomsPerFloor, largeSystems));
    }
    const double ratio = large / small;
    std::printf("floor: \"By Room\" on %d rooms (%d systems)   %.2f ms\n", kLargeProjectFloors * kSmallRoomsPerFloor,
                smallSystems, small);
    std::printf("large: \"By Room\" on %d rooms (%d systems)  %.2f ms\n", kLargeProjectRooms, largeSystems,
                large);
    std::printf("ratio large / floor: %.2f (allowed %.1f)%s\n", ratio, kAllowedRatio,
                ratio <= kAllowedRatio ? "" : "  TOO SLOW");
    return ratio <= kAllowedRatio ? 0 : 1;
}
