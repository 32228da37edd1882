// Saving and opening the 2,000-room project as the program does (CProject::SaveProject and
// LoadProject), against a floor: an atomic write (QSaveFile: temporary file, flush, rename) and
// a plain read of the same bytes. Prints both times and their ratio.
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

    double saveMs = 1e300;
    double loadMs = 1e300;
    double writeMs = 1e300;
    double readMs = 1e300;
    bool ok = !bytes.isEmpty();
    // Alternated, best of each: the machine's load falls on both alike.
    for (int round = 0; round < 9 && ok; ++round) {
        QElapsedTimer timer;
        timer.start();
        ok = project->SaveProject(projectPath);
        saveMs = std::min(saveMs, Milliseconds(timer));

        timer.restart();
        ok = ok && WriteFileAtomically(plainPath, bytes);
        writeMs = std::min(writeMs, Milliseconds(timer));

        timer.restart();
        QFile file(plainPath);
        ok = ok && file.open(QIODevice::ReadOnly) && file.readAll().size() == bytes.size();
        readMs = std::min(readMs, Milliseconds(timer));

        project.reset();
        project = std::make_unique<CProject>();
        timer.restart();
        ok = ok && project->LoadProject(projectPath);
        loadMs = std::min(loadMs, Milliseconds(timer));
    }
    QFile saved(projectPath);
    ok = ok && saved.open(QIODevice::ReadOnly) && saved.readAll() == bytes;
    if (!ok) {
        std::fprintf(stderr, "saving or opening the project failed, or the saved bytes changed\n");
        return 1;
    }
    std::printf("project of %d rooms, %lld bytes: save %.1f ms + open %.1f ms = %.1f ms; atomic write %.1f ms + "
                "plain read %.1f ms = %.1f ms; ratio %.2f (at most 4)\n",
                kLargeProjectRooms, static_cast<long long>(bytes.size()), saveMs, loadMs, saveMs + loadMs, writeMs,
                readMs, writeMs + readMs, (saveMs + loadMs) / (writeMs + readMs));
    return 0;
}
