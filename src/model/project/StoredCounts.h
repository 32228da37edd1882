#pragma once
// Counts of children read from a project file. A node holds at most kMaxChildCount children,
// so any other count can only come from a damaged file; so can a count that disagrees with the
// children the list holds.
#include "model/storage/KeyedTreeLists.h"

#include <algorithm>
#include <optional>
#include <vector>

inline bool IsSoundStoredCount(int count)
{
    return count >= 0 && count <= KeyedTreeLimits::kMaxChildCount;
}

// The entries of a list read in place, by position (ListEntries), when it holds exactly as many
// children as its own value counts, named by the prefix and the positions 0 .. count - 1; none
// otherwise. A value that is no count counts none.
inline std::optional<std::vector<CNodeView>> EntriesMatchingCount(const CNodeView& list, QByteArrayView prefix)
{
    int count = 0;
    list.ReadInt(count);
    if (!IsSoundStoredCount(count) || list.ChildCount() != count)
        return std::nullopt;
    std::vector<CNodeView> entries = ListEntries(list, prefix, count);
    if (std::any_of(entries.begin(), entries.end(), [](const CNodeView& entry) { return entry.IsNull(); }))
        return std::nullopt;
    return entries;
}
