#pragma once
// The property the project reader must keep, shared by the fuzz target and the corpus test.
#include <QByteArray>
#include <QString>

// Reads the bytes (the unscrambled body of a project file: one serialized keyed tree node) as a
// project. Bytes that are no keyed tree are the byte-level reader's business and pass. A refused
// project must leave the project empty; an accepted one must hold its rows, rooms and systems
// together, and the project it writes must read back to the same bytes. Empty when all holds,
// otherwise what failed.
QString CheckProjectTree(const QByteArray& body);
