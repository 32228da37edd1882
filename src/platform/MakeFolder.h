#pragma once
// A folder made with its missing parents, and why it could not be.
#include <QString>

// True when the folder exists afterwards. A failure puts the system's error number (errno) of
// the level that could not be made in `error`: ENOTDIR where a file holds a level's name, else
// what the system said (EACCES, EROFS, ENOSPC, ...).
bool MakeFolder(const QString& folder, int* error = nullptr);
