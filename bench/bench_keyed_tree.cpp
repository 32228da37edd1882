// Saves and loads a keyed tree of 100,000 nodes (about 10 MB) and compares the times with writing
// the saved bytes again as the program writes a file, into the same folder, and with reading them
// with plain file calls.
#include "BenchTiming.h"
#include "WrittenFiles.h"
#include "model/storage/KeyedTreeFile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kRows = 1000;
constexpr int kKeysPerRow = 99; // plus the row node itself: 100 nodes a row

// Puts one row node under RowListContent for each row and 99 text keys under each row node: 1000 x
// (1 + 99) = 100,000 nodes, RowListContent itself not counted.
void Fill(CIDPEx& store)
{
    store.SetInt("RowListContent", kRows);
    for (int row = 0; row < kRows; ++row) {
        const QString rowKey = QString("RowListContent\\Row%1").arg(row);
        // The empty text makes the row node exist before GetNode looks it up, since the result is
        // dereferenced unchecked.
        store.SetString(rowKey, "");
        // Keys are set through the row's handle, so their names are relative to the row and need
        // no full path.
        CIDPExHandle rowNode = *store.GetNode(rowKey);
        for (int key = 0; key < kKeysPerRow; ++key)
            rowNode.SetString(QString("m_szKey%1").arg(key), QString("value %1 of row %2 ......................").arg(key).arg(row));
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The folder is deleted with this object, so it has to outlive every timed save and load.
    QTemporaryDir dir;
    const QString treePath = dir.filePath("tree.csp");

    CIDPEx store;
    // Clearing first makes each run build the tree from empty instead of overwriting nodes; its
    // time is included. The last run leaves the filled tree that is saved below.
    const double fillMs = BestMs(3, [&] { store.Node()->Clear(); Fill(store); });
    CWrittenFiles saved;
    if (!saved.Record([&] { return store.Save(treePath) != 0; }) || saved.Files() == 0) {
        std::fprintf(stderr, "the tree was not saved\n");
        return 1;
    }
    QByteArray image;
    const double serializeMs = BestMs(3, [&] { store.Node()->SaveBytes(image); });
    const qint64 size = QFileInfo(treePath).size();
    CIDPEx loaded;
    (void)loaded.Load(treePath);
    // Compared before the load is timed, so that a load giving a different tree ends the run with
    // 1.
    if (!(*loaded.Node() == *store.Node())) {
        std::fprintf(stderr, "loaded tree differs from the saved one\n");
        return 1;
    }
    // Unlike the fill, each of the 99,000 texts is looked up by its full path from the root.
    const double readMs = BestMs(3, [&] {
        QString text;
        for (int row = 0; row < kRows; ++row)
            for (int key = 0; key < kKeysPerRow; ++key)
                (void)loaded.GetString(QString("RowListContent\\Row%1\\m_szKey%2").arg(row).arg(key), text);
    });

    CBenchFigure save("keyed tree save / atomic write of its bytes", CBenchFigure::kNoLimit);
    save.Interleave(kBenchRounds, [&] { (void)store.Save(treePath); }, [&] { (void)saved.WriteCopies(); });
    CBenchFigure load("keyed tree load / plain read of its bytes", CBenchFigure::kNoLimit);
    load.Interleave(kBenchRounds, [&] { (void)loaded.Load(treePath); }, [&] {
        QFile file(treePath);
        if (file.open(QIODevice::ReadOnly))
            (void)file.readAll();
    });

    std::printf("keyed tree: %d nodes, %lld bytes\n", kRows * (kKeysPerRow + 1), size);
    std::printf("  fill with setters   %8.1f ms\n", fillMs);
    std::printf("  bytes of the save   %8.1f ms\n", serializeMs);
    std::printf("  read every text     %8.1f ms\n", readMs);
    save.Report();
    load.Report();
    // The ratios have no limit, so they don't affect the exit code.
    return 0;
}
