#include "platform/MakeFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

#include <cerrno>

bool MakeFolder(const QString& folder, int* error)
{
    if (error)
        *error = 0;
    if (QDir().mkpath(folder))
        return true;
    // Qt keeps no error number: the first level that is missing is tried again here for its own.
    QFileInfo level(QDir::cleanPath(QFileInfo(folder).absoluteFilePath()));
    QString below;
    while (!level.exists() && !level.isRoot()) {
        below = level.absoluteFilePath();
        level = QFileInfo(level.absolutePath());
    }
    int cause = ENOTDIR;
    if (level.isDir() && !below.isEmpty()) {
        errno = 0;
        const bool made = ::mkdir(QFile::encodeName(below).constData(), 0777) == 0 || errno == EEXIST;
        // Made after all (another writer was quicker): the rest of the path once more.
        if (made && QDir().mkpath(folder))
            return true;
        cause = !made && errno != 0 ? errno : EIO;
    }
    if (error)
        *error = cause;
    return false;
}
