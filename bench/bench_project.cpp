// Saving and opening the 2,000-room project as the program does (CProject::SaveProject and
// LoadProject), against a floor of the same work done plainly; and opening alone against its part
// of the floor alone. The save's part is the same bytes written as the program writes a file
// (WriteFileAtomically: temporary file, flush, sync, rename, folder synced). The open's part is the
// file's tree read plainly (CPlainKeyedTree): every key and value walked and added up on one
// thread, building nothing; callgrind counts 17 M instructions for it against the open's 89 M. Its
// bytes are read from the file before the timing, into the same buffer each time: a copy from the
// system's cache runs at the speed of memory, which differs twice over between machines whose
// opens take alike, and as the floor alone it moved the figure with it.
// Every timed part starts with the disk settled. The save and the write are timed once a round.
// The open and the walk, a few milliseconds and about one, are timed in turns several times a
// round, each open into a new project, and the best of each counts for the round in both figures:
// a single run that short is moved by any wake-up on the machine.
// The open's limit is the slowest median seen on a quiet machine, 3.75 in 27 runs, with a tenth of
// the limit to spare.
#include "BenchTiming.h"
#include "LargeProject.h"
#include "PlainFloors.h"
#include "SettledDisk.h"

#include "model/project/Project.h"
#include "model/storage/FileBytes.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <limits>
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

    CBenchFigure both("save + open of the 2,000-room project / atomic write + plain read of its keys and values",
                      4);
    CBenchFigure open("open of the 2,000-room project / plain read of its keys and values", 4.2);
    // Opens and reads a round: the best of these is its figure.
    constexpr int kOpenRuns = 5;
    CPlainKeyedTree plain;
    bool ok = !bytes.isEmpty();
    for (int round = 0; round < kBenchRounds && ok; ++round) {
        QElapsedTimer timer;
        ok = WaitForDiskWrites(dir.path());
        timer.start();
        ok = ok && project->SaveProject(projectPath);
        const double saveMs = Milliseconds(timer);

        ok = ok && WaitForDiskWrites(dir.path());
        timer.restart();
        ok = ok && WriteFileAtomically(plainPath, bytes);
        const double writeMs = Milliseconds(timer);

        ok = ok && WaitForDiskWrites(dir.path());
        double loadMs = std::numeric_limits<double>::infinity();
        double readMs = std::numeric_limits<double>::infinity();
        for (int run = 0; run < kOpenRuns && ok; ++run) {
            project.reset();
            project = std::make_unique<CProject>();
            timer.restart();
            ok = project->LoadProject(projectPath);
            loadMs = std::min(loadMs, Milliseconds(timer));

            ok = ok && plain.Read(plainPath);
            timer.restart();
            ok = ok && plain.Walk();
            readMs = std::min(readMs, Milliseconds(timer));
        }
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
