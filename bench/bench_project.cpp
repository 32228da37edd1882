// Saving and opening the 2,000-room project as the program does (CProject::SaveProject and
// LoadProject), against a floor: an atomic write (QSaveFile: temporary file, flush, rename) and
// a plain read of the same bytes; and opening alone against the plain read alone.
#include "BenchTiming.h"
#include "LargeProject.h"

#include "model/project/Project.h"
#include "model/storage/FileBytes.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <memory>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString projectPath = dir.filePath("large.csp");
    const QString plainPath = dir.filePath("plain.csp");

    auto project = std::make_unique<CProject>();
    BuildLargeProject(*project);
    const QByteArray bytes = project->ProjectImage();

    CBenchFigure both("save + open of the 2,000-room project / atomic write + plain read of its bytes", 4);
    CBenchFigure open("open of the 2,000-room project / plain read of its bytes", 8);
    bool ok = !bytes.isEmpty();
    for (int round = 0; round < kBenchRounds && ok; ++round) {
        QElapsedTimer timer;
        timer.start();
        ok = project->SaveProject(projectPath);
        const double saveMs = Milliseconds(timer);

        timer.restart();
        ok = ok && WriteFileAtomically(plainPath, bytes);
        const double writeMs = Milliseconds(timer);

        timer.restart();
        QFile file(plainPath);
        ok = ok && file.open(QIODevice::ReadOnly) && file.readAll().size() == bytes.size();
        const double readMs = Milliseconds(timer);

        project.reset();
        project = std::make_unique<CProject>();
        timer.restart();
        ok = ok && project->LoadProject(projectPath);
        const double loadMs = Milliseconds(timer);
        both.AddRound(saveMs + loadMs, writeMs + readMs);
        open.AddRound(loadMs, readMs);
    }
    QFile saved(projectPath);
    ok = ok && saved.open(QIODevice::ReadOnly) && saved.readAll() == bytes;
    if (!ok) {
        std::fprintf(stderr, "saving or opening the project failed, or the saved bytes changed\n");
        return 1;
    }
    std::printf("project of %d rooms, %lld bytes\n", kLargeProjectRooms, static_cast<long long>(bytes.size()));
    const bool bothPassed = both.Report();
    return open.Report() && bothPassed ? 0 : 1;
}
