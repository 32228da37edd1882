#pragma once
// The property every keyed tree file must keep, shared by the fuzz target and the corpus test.
#include <QByteArray>
#include <QString>

// Loads the bytes as a keyed tree file. A refused file must leave an empty tree; an accepted one
// must be written back byte for byte (the ignored filler aside), load again to the same tree, and
// answer every accessor on every key without reading outside a value. Empty when all holds,
// otherwise what failed.
QString CheckKeyedTreeImage(const QByteArray& file);
