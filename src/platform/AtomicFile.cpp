#include "platform/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace {
FileSyncStep& SyncStep()
{
    static FileSyncStep step = [](int descriptor) { return fdatasync(descriptor) == 0; };
    return step;
}

FileSyncStep& FolderSyncStep()
{
    static FileSyncStep step = [](int descriptor) { return fsync(descriptor) == 0; };
    return step;
}

FileWriteStep& WriteStep()
{
    static FileWriteStep step = [](QIODevice& file, const char* bytes, qint64 size) { return file.write(bytes, size); };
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

// A write or flush that failed without an error of the system took fewer bytes than it was given.
int WriteError(int error)
{
    return error != 0 ? error : kNothingWrittenError;
}

// Errors of a folder's fsync that say the folder cannot be synced there at all, not that syncing it
// failed: fsync(2) gives EINVAL or EROFS for a file that does not support synchronisation, and file
// systems without the call give ENOTSUP, EOPNOTSUPP or ENOSYS.
bool CannotBeSynced(int error)
{
    return error == EINVAL || error == EROFS || error == ENOTSUP || error == EOPNOTSUPP || error == ENOSYS;
}

// A file renamed into a folder keeps its new entry through a power loss only once the folder is
// synced too. In a folder that can be written but not read, or on a file system that cannot sync
// folders at all, the renamed file is as safe as it can be: saved.
int SyncFolder(const QString& filePath)
{
    // QSaveFile writes through a link to the file the link names.
    const QString file = QFileInfo(filePath).canonicalFilePath();
    const QByteArray name = QFile::encodeName(QFileInfo(file.isEmpty() ? filePath : file).absolutePath());
    const int folder = open(name.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return errno == EACCES ? 0 : errno;
    errno = 0;
    const int error = FolderSyncStep()(folder) ? 0 : errno;
    close(folder);
    return CannotBeSynced(error) ? 0 : error;
}

// One write of megabytes costs the kernel several times what the same bytes cost in pieces of a
// megabyte (Linux 6.1 measured: the result step writes a few hundred such pictures).
constexpr qsizetype kPiece = qsizetype(1) << 20;
} // namespace

bool WriteFileAtomically(const QString& filePath, const QByteArray& bytes, FileWriteOutcome* outcome)
{
    CAtomicFileWriter file(filePath);
    file.Write(bytes);
    return file.Commit(outcome);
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
        if (WriteStep()(m_file, bytes + at, piece) != piece) {
            m_failed = true;
            m_error = WriteError(errno);
            m_file.cancelWriting();
            return;
        }
    }
}

bool CAtomicFileWriter::Commit(FileWriteOutcome* outcome)
{
    FileWriteOutcome ended;
    const auto end = [&ended, outcome] {
        if (outcome)
            *outcome = ended;
        return ended.InPlace();
    };
    const auto fail = [this, &ended, &end](int number) {
        m_failed = true;
        m_error = number;
        ended.error = number;
        return end();
    };
    if (m_failed)
        return fail(m_error);
    // An uncommitted QSaveFile removes its temporary file and leaves the old file alone. Its own
    // sync at the commit ignores failures, and its commit reports success when only its last
    // flush failed: a disk that could not take the bytes is found here.
    errno = 0;
    const bool flushed = m_file.flush();
    if (!flushed || !SyncStep()(m_file.handle())) {
        const int number = flushed ? errno : WriteError(errno);
        m_file.cancelWriting();
        return fail(number);
    }
    const bool replacing = QFileInfo::exists(m_file.fileName());
    errno = 0;
    if (!m_file.commit())
        return fail(errno);
    // The new file is in place; its entry may not survive a power loss until the folder is synced.
    ended.replaced = replacing;
    ended.error = SyncFolder(m_file.fileName());
    ended.state = ended.error == 0 ? FileWriteOutcome::Written : FileWriteOutcome::NotMadePermanent;
    return end();
}

FileSyncStep SetFileSyncStep(FileSyncStep step)
{
    return std::exchange(SyncStep(), std::move(step));
}

FileSyncStep SetFolderSyncStep(FileSyncStep step)
{
    return std::exchange(FolderSyncStep(), std::move(step));
}

FileWriteStep SetFileWriteStep(FileWriteStep step)
{
    return std::exchange(WriteStep(), std::move(step));
}
