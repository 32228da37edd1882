#pragma once
// Settling the disk before a timed part: writes and removals of the part before it are still
// being written back, committed and trimmed for a while after their calls returned, and a part
// timed meanwhile shares the disk with them.
#include <QString>

// Returns once the file system holding `path` has written back everything it was given
// (syncfs); false when `path` could not be opened.
bool WaitForDiskWrites(const QString& path);
