#include "platform/AtomicFile.h"

#include <QDir>
#include <QFileInfo>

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
constexpr qsizetype kPiece = qsizetype(1) << 20;
} // namespace

bool WriteFileAtomically(const QString& filePath, const QByteArray& bytes, int* error)
{
    CAtomicFileWriter file(filePath);
    file.Write(bytes);
    return file.Commit(error);
}

CAtomicFileWriter::CAtomicFileWriter(const QString& filePath) : m_file(filePath)
{
    errno = 0;
    if (!m_file.open(QIODevice::WriteOnly)) {
        m_failed = true;
        m_error = OpenError(filePath, errno);
    }
}

void CAtomicFileWriter::Write(const char* bytes, qsizetype size)
{
    if (m_failed)
        return;
    for (qsizetype at = 0; at < size; at += kPiece) {
        const qsizetype piece = qMin(kPiece, size - at);
        errno = 0;
        if (m_file.write(bytes + at, piece) != piece) {
            m_failed = true;
            m_error = errno;
            m_file.cancelWriting();
            return;
        }
    }
}

bool CAtomicFileWriter::Commit(int* error)
{
    const auto fail = [this, error](int number) {
        m_failed = true;
        m_error = number;
        if (error)
            *error = number;
        return false;
    };
    if (m_failed)
        return fail(m_error);
    // An uncommitted QSaveFile removes its temporary file and leaves the old file alone. Its own
    // sync at the commit ignores failures, and its commit reports success when only its last
    // flush failed: a disk that could not take the bytes is found here.
    errno = 0;
    if (!m_file.flush() || !SyncStep()(m_file.handle())) {
        const int number = errno;
        m_file.cancelWriting();
        return fail(number);
    }
    errno = 0;
    if (!m_file.commit())
        return fail(errno);
    if (error)
        *error = 0;
    return true;
}

FileSyncStep SetFileSyncStep(FileSyncStep step)
{
    return std::exchange(SyncStep(), std::move(step));
}
