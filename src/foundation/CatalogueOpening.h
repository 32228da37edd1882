#pragma once
// The catalogue opened at start-up, and why it could not be: said in English, since the
// translations live in the catalogue itself.
#include "platform/AdoConnection.h"

#include <QString>
#include <QStringList>

// Opens the catalogue file read-only on the connection and checks that it is a sound database
// holding the tables the program starts with ("_INDEX", "_TRANSLATE"). Empty when it is, the
// connection then open; otherwise one sentence naming the cause (missing, not a regular file,
// unreadable, not a database, damaged, locked, an interrupted write's journal beside it, a table
// missing), the connection closed.
QString OpenCatalogueFile(CAdoConnection& connection, const QString& path);
// The same for any of the program's databases and the tables it needs of it.
QString OpenDatabaseFile(CAdoConnection& connection, const QString& path, const QStringList& neededTables);

// The start-up message for a catalogue that could not be opened: the file, the cause and what to
// do. `locked` when another program holds it; `userCopy` for the user's edited copy, which the
// message offers to remove.
QString CatalogueFaultText(const QString& path, const QString& cause, bool locked, bool userCopy);
// The cause OpenCatalogueFile gives for a catalogue another program holds locked.
QString LockedCatalogueCause();
