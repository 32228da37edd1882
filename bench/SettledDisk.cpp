/*
 * Opens the path read-only, just to tell syncfs which file system to flush, then closes it again.
 */
#include "SettledDisk.h"

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

bool WaitForDiskWrites(const QString& path)
{
    const int descriptor = open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    const bool synced = syncfs(descriptor) == 0;
    close(descriptor);
    return synced;
}
