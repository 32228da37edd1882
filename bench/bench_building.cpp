// The building page on 50 floors of 40 rooms: the tree built and NEXT passed (every room's load,
// then one indoor-unit row per room), against the load calculation alone, for the detailed
// calculation (twelve load items per room) and the estimate by area. Best of five runs each; the
// ratio shows what the page adds to the calculation.
#include "BenchTiming.h"
#include "LargeProject.h"

#include "building/LoadDialog.h"
#include "model/project/Floor.h"
#include "model/project/Project.h"
#include "model/project/Room.h"
#include "model/project/RowData.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>

namespace {
constexpr int kRuns = 5;

double CalculateRooms(const CProject& project)
{
    QElapsedTimer timer;
    timer.start();
    for (const CFloor* floor : project.m_arFloor)
        for (CRoom* room : floor->m_RoomList)
            room->Calculate();
    return Milliseconds(timer);
}

struct Timings {
    double loads = 1e300;
    double tree = 1e300;
    double next = 1e300;
    bool passed = true;
};

Timings Measure(CProject& project, CLoadDialog& page)
{
    Timings best;
    for (int run = 0; run < kRuns; ++run) {
        project.DeleteRows();
        best.loads = std::min(best.loads, CalculateRooms(project));
        QElapsedTimer timer;
        timer.start();
        page.RebuildTree();
        const double tree = Milliseconds(timer);
        timer.restart();
        const bool passed = page.CheckStepComplete();
        best.next = std::min(best.next, Milliseconds(timer));
        best.tree = std::min(best.tree, tree);
        best.passed = best.passed && passed && project.m_RowList.size() == kLargeProjectRooms;
    }
    return best;
}

void Print(const char* method, const Timings& t)
{
    const double page = t.tree + t.next;
    std::printf("%s: tree %.1f ms + NEXT %.1f ms = %.1f ms; load calculation alone %.1f ms; ratio %.2f%s\n", method,
                t.tree, t.next, page, t.loads, page / t.loads, t.passed ? "" : "  FAILED");
}
} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    CProject project;
    BuildLargeBuilding(project);
    CLoadDialog page;
    page.resize(1000, 640);
    page.show();
    std::printf("%d floors x %d rooms\n", kLargeProjectFloors, kLargeProjectRoomsPerFloor);

    project.m_nLoadCalculation = 0;
    const Timings detailed = Measure(project, page);
    Print("detailed, 12 items a room", detailed);

    // By area every room's load is its estimated area times its index.
    for (const CFloor* floor : std::as_const(project.m_arFloor))
        for (CRoom* room : floor->m_RoomList) {
            room->m_szEstimateArea = "24";
            room->m_szIndex = "150";
        }
    project.m_nLoadCalculation = 1;
    const Timings estimate = Measure(project, page);
    Print("estimate by area         ", estimate);
    return detailed.passed && estimate.passed ? 0 : 1;
}
