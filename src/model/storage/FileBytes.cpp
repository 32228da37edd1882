#include "model/storage/FileBytes.h"

#include "model/storage/KeyedTreeLayout.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace {
// Six letters of either case, as the save's temporaries are named, but not the word a person
// gives a copy ("backup" in any case).
bool IsTemporarySuffix(const QString& suffix)
{
    if (suffix.size() != 6 || suffix.compare(QLatin1String("backup"), Qt::CaseInsensitive) == 0)
        return false;
    for (const QChar c : suffix)
        if (!((c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))))
            return false;
    return true;
}

// The save writes a temporary beside the file, named after it with a dot and six random letters
// of either case, and renames it over the file at the end; a save killed at the wrong moment
// leaves it behind. Removes those of the file written before `saveStart` that hold a keyed tree.
void RemoveStaleTemporaries(const QString& filePath, const QDateTime& saveStart)
{
    const QFileInfo saved(filePath);
    const QString prefix = saved.fileName() + QLatin1Char('.');
    const QFileInfoList entries = saved.dir().entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo& entry : entries) {
        const QString name = entry.fileName();
        if (!name.startsWith(prefix) || !IsTemporarySuffix(name.mid(prefix.size())) || entry.isSymLink()
            || entry.lastModified() >= saveStart)
            continue;
        QFile file(entry.filePath());
        char head[KeyedTreeLayout::kBodyOffset];
        if (!file.open(QIODevice::ReadOnly) || file.read(head, sizeof head) != qint64(sizeof head)
            || !KeyedTreeLayout::IsSoundHeader(head))
            continue;
        file.close();
        file.remove();
    }
}
} // namespace

bool SaveKeyedTreeFile(const QString& filePath, const QByteArray& bytes, int* error)
{
    const QDateTime saveStart = QDateTime::currentDateTimeUtc();
    if (!WriteFileAtomically(filePath, bytes, error))
        return false;
    RemoveStaleTemporaries(filePath, saveStart);
    return true;
}

std::optional<QByteArray> ReadKeyedTreeFile(const QString& filePath, FileRefusal* why)
{
    using namespace KeyedTreeLayout;
    const auto refuse = [why](FileRefusal refusal) -> std::optional<QByteArray> {
        if (why)
            *why = refusal;
        return std::nullopt;
    };
    const auto failed = [&refuse](int error) {
        if (error == ENOENT || error == ENOTDIR)
            return refuse({FileRefusal::Missing});
        if (error == ELOOP || error == ENXIO)
            return refuse({FileRefusal::NotRegular});
        return refuse({FileRefusal::Unreadable});
    };
    // Only a regular file is opened: reading a named pipe or a device would wait for ever or
    // never end. Checked before the open, which a device may answer, and on the open file, in
    // case the name changed in between; the open itself never waits.
    const QByteArray name = QFile::encodeName(filePath);
    struct stat info {};
    if (stat(name.constData(), &info) != 0)
        return failed(errno);
    if (!S_ISREG(info.st_mode))
        return refuse({FileRefusal::NotRegular});
    const int descriptor = open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (descriptor < 0)
        return failed(errno);
    QFile file;
    if (fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(descriptor);
        return refuse({FileRefusal::NotRegular});
    }
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        close(descriptor);
        return refuse({FileRefusal::Unreadable});
    }
    // The size and the header first: a file that is too large or not ours is refused before its
    // body is read.
    const qint64 size = info.st_size;
    if (size > kMaxFileSize)
        return refuse({FileRefusal::TooLarge});
    QByteArray bytes(size, Qt::Uninitialized);
    const qint64 head = file.read(bytes.data(), std::min<qint64>(size, kBodyOffset));
    if (head < 0)
        return refuse({FileRefusal::Unreadable});
    if (head != std::min<qint64>(size, kBodyOffset))
        return refuse({FileRefusal::Damaged, head});
    if (const FileRefusal refusal = HeaderRefusal(bytes.constData(), size); refusal.reason != FileRefusal::None)
        return refuse(refusal);
    const qint64 body = file.read(bytes.data() + kBodyOffset, size - kBodyOffset);
    if (body < 0)
        return refuse({FileRefusal::Unreadable});
    // A file that shrank or grew while it was read is not the file whose size was taken.
    if (body != size - kBodyOffset)
        return refuse({FileRefusal::Damaged, kBodyOffset + body});
    if (!file.atEnd())
        return refuse({FileRefusal::Damaged, size});
    return bytes;
}
