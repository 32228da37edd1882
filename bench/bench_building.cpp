// The building page on 50 floors of 40 rooms: the tree built and NEXT passed (every room's load,
// then one indoor-unit row per room), against the load calculation alone, for the detailed
// calculation (twelve load items per room) and the estimate by area. The ratio shows what the
// page adds to the calculation; it has no limit.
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
void CalculateRooms(const CProject& project)
{
    for (const CFloor* floor : project.m_arFloor)
        for (CRoom* room : floor->m_RoomList)
            room->Calculate();
}

// Each round the load calculation, then the tree and NEXT; false when NEXT did not pass.
bool Measure(CProject& project, CLoadDialog& page, CBenchFigure& figure)
{
    bool passed = true;
    for (int round = 0; round < kBenchRounds; ++round) {
        project.DeleteRows();
        const double loads = BestMs(1, [&] { CalculateRooms(project); });
        const double pageMs = BestMs(1, [&] {
            page.RebuildTree();
            passed = page.CheckStepComplete() && passed;
        });
        passed = passed && project.m_RowList.size() == kLargeProjectRooms;
        figure.AddRound(pageMs, loads);
    }
    return passed;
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
    CBenchFigure detailed("building page (tree + NEXT) / load calculation, detailed, 12 items a room",
                          CBenchFigure::kNoLimit);
    const bool detailedPassed = Measure(project, page, detailed);

    // By area every room's load is its estimated area times its index.
    for (const CFloor* floor : std::as_const(project.m_arFloor))
        for (CRoom* room : floor->m_RoomList) {
            room->m_szEstimateArea = "24";
            room->m_szIndex = "150";
        }
    project.m_nLoadCalculation = 1;
    CBenchFigure estimate("building page (tree + NEXT) / load calculation, estimate by area", CBenchFigure::kNoLimit);
    const bool estimatePassed = Measure(project, page, estimate);
    detailed.Report();
    estimate.Report();
    if (!detailedPassed || !estimatePassed)
        std::fprintf(stderr, "NEXT did not pass or did not make one row a room\n");
    return detailedPassed && estimatePassed ? 0 : 1;
}
