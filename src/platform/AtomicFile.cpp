#include "platform/AtomicFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <unistd.h>

#include <cerrno>
#include <utility>

namespace {
FileSyncStep& SyncStep()
{
    static FileSyncStep step = [](int descriptor) { return fdatasync(descriptor) == 0; };
    return step;
}

// QSaveFile refuses some targets before any system call: its errno is then stale.
int OpenError(const QString& filePath, int error)
{
    const QFileInfo target(filePath);
    if (!target.absoluteDir().exists())
        return QFileInfo(target.absolutePath()).exists() ? ENOTDIR : ENOENT;
    if (target.isDir())
        return EISDIR;
    if (target.exists() && !target.isWritable())
        return EACCES;
    return error;
}
} // namespace

bool WriteFileAtomically(const QString& filePath, const QByteArray& bytes, int* error)
{
    const auto fail = [error](int number) {
        if (error)
            *error = number;
        return false;
    };
    errno = 0;
    QSaveFile file(filePath);
    if (!file.open(QIODevice::WriteOnly))
        return fail(OpenError(filePath, errno));
    // An uncommitted QSaveFile removes its temporary file and leaves the old file alone. Its own
    // sync at the commit ignores failures, and its commit reports success when only its last
    // flush failed: a disk that could not take the bytes is found here.
    errno = 0;
    if (file.write(bytes) != bytes.size() || !file.flush() || !SyncStep()(file.handle())) {
        const int number = errno;
        file.cancelWriting();
        return fail(number);
    }
    errno = 0;
    if (!file.commit())
        return fail(errno);
    if (error)
        *error = 0;
    return true;
}

FileSyncStep SetFileSyncStep(FileSyncStep step)
{
    return std::exchange(SyncStep(), std::move(step));
}
