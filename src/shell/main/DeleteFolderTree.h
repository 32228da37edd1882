#pragma once
#include <QString>

// Deletes every file and sub-folder below the folder; the folder itself stays. Symbolic links
// are removed as links, never followed, so nothing outside the folder is touched. An empty path
// or a folder that is itself a link does nothing. Single failures are skipped.
void DeleteFolderTree(const QString& path);
