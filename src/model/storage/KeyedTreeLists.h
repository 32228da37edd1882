#pragma once
// Lists of records in a keyed tree file: a node holding the number of entries as its integer
// value, with one child per entry named by a prefix and the entry's position ("Row0", "Row1",
// ...; "0", "1", ... with no prefix). The file keeps children in name order, so "Row10" comes
// before "Row2".
#include "model/storage/KeyedTreeView.h"
#include "model/storage/KeyedTreeWriter.h"

#include "model/storage/DataNode.h"

#include <vector>

// The positions 0 .. count - 1 in the order their names sort: 0, 1, 10, 11, ..., 2, 20, ...
std::vector<int> PositionsInNameOrder(int count);

// The name of the entry at a position: the prefix and the position in decimal.
class CListEntryName {
public:
    explicit CListEntryName(QLatin1StringView prefix);
    QLatin1StringView Of(int position);

private:
    char m_text[KeyedTreeLimits::kMaxNameBytes + 12];
    qsizetype m_prefixSize;
};

// The list node: its count and its entries' names, then writeEntry(position, name) for each
// entry in name order, which writes the entry's whole node.
template <typename WriteEntry>
void WriteList(CKeyedTreeWriter& file, QLatin1StringView prefix, int count, WriteEntry&& writeEntry)
{
    const std::vector<int> order = PositionsInNameOrder(count);
    CListEntryName name(prefix);
    file.BeginInt(count, count);
    for (const int position : order)
        file.Name(name.Of(position));
    for (const int position : order)
        writeEntry(position, name.Of(position));
    file.End();
}

// The entries of a list node by position, for positions below count; a position without its
// child gives a null view. Children of other names are passed over.
std::vector<CNodeView> ListEntries(const CNodeView& list, QByteArrayView prefix, int count);
