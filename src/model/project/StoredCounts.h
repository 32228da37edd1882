#pragma once
// Counts of children read from a project file. A node holds at most kMaxChildCount children,
// so any other count can only come from a damaged file.
#include "model/storage/DataNode.h"

inline bool IsSoundStoredCount(int count)
{
    return count >= 0 && count <= KeyedTreeLimits::kMaxChildCount;
}
