#pragma once
// What a writer writes into the file, placed in a tree in memory where a test can read and
// change it.
#include "model/storage/KeyedTreeFile.h"
#include "model/storage/KeyedTreeView.h"
#include "model/storage/UnorderedNode.h"

#include <functional>

// The children the function adds to a node being written, added below the handle's node (a
// child of the same name is replaced).
void AddWrittenChildren(CIDPExHandle& node, const std::function<void(CUnorderedNode&)>& add);

// The tree below the handle's node as a file read in place, for the readers of records; its
// root is that node.
CKeyedTreeImage ImageOf(const CIDPExHandle& node);
