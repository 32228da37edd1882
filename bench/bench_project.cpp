// A large project: 50 floors of 40 rooms with one load item of each kind, one indoor-unit row
// per room. Times the load calculation, the save and the reload.
#include "LargeBuilding.h"

#include "model/project/Project.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>

namespace {
double Milliseconds(const QElapsedTimer& timer)
{
    return timer.nsecsElapsed() / 1e6;
}

double CalculateAll(CProject& project)
{
    QElapsedTimer timer;
    timer.start();
    for (CFloor* floor : std::as_const(project.m_arFloor))
        floor->Calculate();
    return Milliseconds(timer);
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath("large.csp");

    QElapsedTimer timer;
    timer.start();
    auto* project = new CProject;
    project->m_nLoadCalculation = 0;
    for (int f = 0; f < kFloors; ++f) {
        CFloor* floor = AddFloor();
        for (int r = 0; r < kRoomsPerFloor; ++r) {
            CRoom* room = floor->AddRoom();
            FillRoom(*room, f * kRoomsPerFloor + r);
            project->SetRoomRowCount(room, 1);
        }
    }
    project->SortRowList();
    std::printf("build %d rooms x 12 items: %.1f ms\n", kFloors * kRoomsPerFloor, Milliseconds(timer));
    std::printf("calculate all loads:       %.1f ms\n", CalculateAll(*project));

    timer.restart();
    const bool saved = project->SaveProject(path);
    std::printf("save (%lld bytes):     %.1f ms%s\n", static_cast<long long>(QFileInfo(path).size()),
                Milliseconds(timer), saved ? "" : "  FAILED");
    delete project;

    CProject reloaded;
    timer.restart();
    const bool loaded = reloaded.LoadProject(path);
    std::printf("load:                      %.1f ms%s\n", Milliseconds(timer), loaded ? "" : "  FAILED");
    std::printf("recalculate after load:    %.1f ms\n", CalculateAll(reloaded));
    return saved && loaded ? 0 : 1;
}
