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
// One write of megabytes costs the kernel several times what the same bytes cost in pieces of a
// megabyte (Linux 6.1 measured: the result step writes a few hundred such pictures).
bool WriteInPieces(QSaveFile& file, const QByteArray& bytes)
{
    constexpr qsizetype kPiece = qsizetype(1) << 20;
    for (qsizetype at = 0; at < bytes.size(); at += kPiece) {
        const qsizetype size = qMin(kPiece, bytes.size() - at);
        if (file.write(bytes.constData() + at, size) != size)
            return false;
    }
    return true;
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
    if (!WriteInPieces(file, bytes) || !file.flush() || !SyncStep()(file.handle())) {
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
