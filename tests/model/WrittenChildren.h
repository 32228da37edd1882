#pragma once
// What a writer writes into the file, placed in a tree in memory where a test can read and
// change it.
#include "model/storage/KeyedTreeFile.h"
#include "model/storage/UnorderedNode.h"

#include <functional>

// The children the function adds to a node being written, added below the handle's node (a
// child of the same name is replaced).
void AddWrittenChildren(CIDPExHandle& node, const std::function<void(CUnorderedNode&)>& add);
