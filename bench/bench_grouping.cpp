// "By Room" on the large building: every row's group named after its room and the systems built
// again, one per room. Timed on 2,000 rooms against the same on 500 (50 floors of 10 rooms), the
// floor; four times the rooms should cost at most six times as much. Two figures: the first call
// on a project just built in a process of its own, whose systems take memory the process has not
// used yet (timed in processor time), and a call that replaces systems built before (warm
// memory).
#include "BenchTiming.h"
#include "LargeProject.h"

#include "model/project/Floor.h"
#include "model/project/Project.h"
#include "model/project/Room.h"
#include "model/project/RowData.h"
#include "selection/core/SystemGrouping.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>

#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace {
constexpr int kSmallRoomsPerFloor = 10;
constexpr int kWarmRuns = 3;
constexpr double kAllowedRatio = 6.0;

long MinorFaults()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// A project of that many rooms per floor, one row a room, every row with the same unit.
void BuildRooms(CProject& project, int roomsPerFloor)
{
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
}

// "By Room" on a project just built: the best of the calls after the first.
double WarmByRoomMs(int roomsPerFloor)
{
    CProject project;
    BuildRooms(project, roomsPerFloor);
    RegroupRows(GroupBy::Room);
    return BestMs(kWarmRuns, [] { RegroupRows(GroupBy::Room); });
}

// Milliseconds of processor time the calling thread has used.
double ThreadCpuMs()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// The child's part: the first "By Room" on a project just built, its time and page faults
// printed. The time is the thread's processor time, page faults included: on a crowded machine
// a longer call waits for the processor more often, which its own work does not explain.
int PrintFirstCall(int roomsPerFloor)
{
    CProject project;
    BuildRooms(project, roomsPerFloor);
    const long faults = MinorFaults();
    const double start = ThreadCpuMs();
    RegroupRows(GroupBy::Room);
    const double ms = ThreadCpuMs() - start;
    std::printf("%.6f %ld %lld\n", ms, MinorFaults() - faults, static_cast<long long>(project.m_arSystem.size()));
    return 0;
}

struct FirstCall {
    double ms = -1;
    long faults = 0;
};

// The first call timed in a process of its own; a negative time when that failed.
FirstCall FirstCallInOwnProcess(int roomsPerFloor)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {"--first-call", QString::number(roomsPerFloor)});
    FirstCall call;
    if (!child.waitForFinished(60000) || child.exitCode() != 0)
        return call;
    const QList<QByteArray> parts = child.readAllStandardOutput().trimmed().split(' ');
    if (parts.size() == 3) {
        call.ms = parts[0].toDouble();
        call.faults = parts[1].toLong();
    }
    return call;
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "--first-call") == 0)
        return PrintFirstCall(std::atoi(argv[2]));
    CBenchFigure first("\"By Room\" first call in a new process (processor time), 2,000 rooms / 500 rooms",
                       kAllowedRatio);
    CBenchFigure warm("\"By Room\" on warm memory, 2,000 rooms / 500 rooms", kAllowedRatio);
    CRoundValues smallFaults;
    CRoundValues largeFaults;
    // The two sizes are timed in turns, so that a busy machine slows both alike.
    for (int round = 0; round < kBenchRounds; ++round) {
        const FirstCall small = FirstCallInOwnProcess(kSmallRoomsPerFloor);
        const FirstCall large = FirstCallInOwnProcess(kLargeProjectRoomsPerFloor);
        if (small.ms < 0 || large.ms < 0) {
            std::fprintf(stderr, "the first call could not be timed in a process of its own\n");
            return 1;
        }
        first.AddRound(large.ms, small.ms);
        smallFaults.Add(double(small.faults));
        largeFaults.Add(double(large.faults));
        const double smallWarm = WarmByRoomMs(kSmallRoomsPerFloor);
        warm.AddRound(WarmByRoomMs(kLargeProjectRoomsPerFloor), smallWarm);
    }
    std::printf("page faults of the first call: %d rooms median %.0f, %d rooms median %.0f\n",
                kLargeProjectFloors * kSmallRoomsPerFloor, smallFaults.Median(), kLargeProjectRooms,
                largeFaults.Median());
    const bool firstPassed = first.Report();
    return warm.Report() && firstPassed ? 0 : 1;
}
