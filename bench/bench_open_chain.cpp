// Opening a project whose one system holds a single chain of 30,000 nodes against one of 3,000:
// the reader's work must grow with the nodes, not with the nodes times the chain's depth.
#include "BenchTiming.h"
#include "LargeProject.h"

#include "model/project/Project.h"
#include "model/systems/UnitSystem.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace {
constexpr int kLongChain = 30000;
constexpr int kShortChain = 3000;

// The chain project of that many nodes, saved; false when it could not be.
bool SaveChainProject(const QString& path, int nodes)
{
    CProject project;
    BuildChainProject(project, nodes);
    return project.SaveProject(path);
}

// Opens the file into a new project; the number of nodes read, -1 when it was refused.
qsizetype OpenedNodes(const QString& path)
{
    CProject project;
    if (!project.LoadProject(path) || project.m_arSystem.size() != 1)
        return -1;
    return project.m_arSystem.first()->m_arEquipment.size();
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString longPath = dir.filePath("long.csp");
    const QString shortPath = dir.filePath("short.csp");
    if (!SaveChainProject(longPath, kLongChain + 1) || !SaveChainProject(shortPath, kShortChain + 1)) {
        std::fprintf(stderr, "the chain projects could not be saved\n");
        return 1;
    }
    if (OpenedNodes(longPath) != kLongChain + 1 || OpenedNodes(shortPath) != kShortChain + 1) {
        std::fprintf(stderr, "a chain project did not open whole\n");
        return 1;
    }
    CBenchFigure figure("open of a 30,000-node single-system chain / of a 3,000-node one", 15);
    figure.Interleave(
        kBenchRounds, [&] { OpenedNodes(longPath); }, [&] { OpenedNodes(shortPath); }, 3);
    return figure.Report() ? 0 : 1;
}
