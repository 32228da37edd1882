#pragma once
#include <QString>

// Deletes every file and sub-folder below the folder; the folder itself stays. The folder must
// resolve, links in its path followed, to a place below `within`: otherwise (a linked "result"
// pointing elsewhere) nothing is touched. Symbolic links inside it are removed as links, never
// followed. An empty path or a folder that is itself a link does nothing. Single failures are
// skipped.
void DeleteFolderTree(const QString& path, const QString& within);

// Removes "result/image" below the writable folder: the pictures of the drawings written for the
// project that was open, and those dropped before and not removed yet.
void DeleteResultPictures();

// The same for the project being replaced, without keeping the window waiting: "result/image" is
// moved aside at once, a fresh empty one takes its place, and the old pictures are removed off the
// interface thread a moment later, with any set an earlier run moved aside and did not remove.
void DropResultPictures();
