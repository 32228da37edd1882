/*
 * Takes one byte array through a round trip: load, read the keys, save, compare with the input,
 * then load the saved bytes and compare the trees. A refusal by the first load ends the check and
 * is no failure in itself, as long as the store is left empty.
 */
#include "KeyedTreeImageCheck.h"

#include "model/storage/KeyedTreeFile.h"
#include "model/storage/KeyedTreeLayout.h"

namespace {

// Filler bytes of the header, which the reader ignores and the writer zeroes.
constexpr qsizetype kFillerStart = KeyedTreeLayout::kHeaderTextSize;
constexpr qsizetype kFillerEnd = KeyedTreeLayout::kScrambledHeaderSize;

void ReadEveryKey(const CIDPExHandle& handle)
{
    const CDataNode* node = handle.Node();
    for (int i = 0; i < node->ChildCount(); ++i) {
        QString key = node->ChildName(i);
        if (key.isEmpty() || key.contains('\\'))
            continue; // not reachable by a key path
        QString text;
        qint32 whole = 0;
        double real = 0;
        QPoint point;
        double x = 0, y = 0, z = 0;
        // Each getter is called whatever kind of value the key holds; the results are dropped
        // because only the reading is under test.
        handle.GetString(key, text);
        handle.GetInt(key, whole);
        handle.GetDouble(key, real);
        handle.GetPoint(key, point);
        handle.GetPoint3(key, x, y, z);
        ReadEveryKey(*handle.GetNode(key));
    }
}

} // namespace

QString CheckKeyedTreeImage(const QByteArray& file)
{
    CIDPEx store;
    if (!store.Node()->LoadBytes(file)) {
        if (store.Node()->ChildCount() != 0 || !store.Node()->Value().isEmpty())
            return "a refused file left a tree behind";
        return {};
    }
    ReadEveryKey(store);

    QByteArray written;
    if (!store.Node()->SaveBytes(written))
        return "an accepted tree could not be written";
    // left and mid together cover all bytes except those from kFillerStart up to kFillerEnd, which
    // may differ.
    if (written.size() != file.size() || written.left(kFillerStart) != file.left(kFillerStart)
        || written.mid(kFillerEnd) != file.mid(kFillerEnd))
        return "the written file differs from the one read";

    CIDPEx again;
    if (!again.Node()->LoadBytes(written))
        return "the written file was refused";
    if (!(*again.Node() == *store.Node()))
        return "the written file reads as another tree";
    return {};
}
