#pragma once
// Counts of children read from a project file. A node holds at most kMaxChildCount children,
// so any other count can only come from a damaged file; so can a count that disagrees with the
// children the list holds.
#include "model/storage/KeyedTreeFile.h"

inline bool IsSoundStoredCount(int count)
{
    return count >= 0 && count <= KeyedTreeLimits::kMaxChildCount;
}

// True when the list holds exactly `count` children, named keyOf(0) .. keyOf(count - 1).
template <typename KeyOf>
bool ChildrenMatchCount(const CIDPExHandle& list, int count, KeyOf keyOf)
{
    if (!IsSoundStoredCount(count) || list.Node()->ChildCount() != count)
        return false;
    for (int i = 0; i < count; ++i)
        if (list.Node()->FindChildIndex(keyOf(i)) < 0)
            return false;
    return true;
}
