#include "model/storage/FileBytes.h"

#include "model/storage/KeyedTreeLayout.h"
#include "platform/ParallelWork.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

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

struct BytesRead {
    bool failed = false;
    qint64 endedAt = 0;  // the first byte the file did not give
};

// Bytes [from, to) of the file into the same places of `bytes`.
BytesRead ReadSlice(int descriptor, char* bytes, qint64 from, qint64 to)
{
    qint64 offset = from;
    while (offset < to) {
        const ssize_t read = pread(descriptor, bytes + offset, size_t(to - offset), off_t(offset));
        if (read < 0 && errno == EINTR)
            continue;
        if (read < 0)
            return {true, offset};
        if (read == 0)
            break;
        offset += read;
    }
    return {false, offset};
}

// The body of a file of `size` bytes, in slices read side by side: most of a large file's read
// is copying from the system's cache, and the slices are copied on several cores.
BytesRead ReadBody(int descriptor, char* bytes, qint64 size)
{
    using namespace KeyedTreeLayout;
    constexpr qint64 kSlice = 512 * 1024;
    const int slices = int((size - kBodyOffset + kSlice - 1) / kSlice);
    std::vector<BytesRead> read(size_t(std::max(slices, 0)));
    RunInParallel(slices, [&](int slice) {
        const qint64 from = kBodyOffset + slice * kSlice;
        read[size_t(slice)] = ReadSlice(descriptor, bytes, from, std::min(size, from + kSlice));
    });
    for (int slice = 0; slice < slices; ++slice) {
        const BytesRead& each = read[size_t(slice)];
        if (each.failed || each.endedAt < std::min(size, kBodyOffset + (slice + 1) * kSlice))
            return each;
    }
    return {false, size};
}
} // namespace

bool SaveKeyedTreeFile(const QString& filePath, const QByteArray& bytes, FileWriteOutcome* outcome)
{
    const QDateTime saveStart = QDateTime::currentDateTimeUtc();
    if (!WriteFileAtomically(filePath, bytes, outcome))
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
    const struct Closer {
        int descriptor;
        ~Closer() { close(descriptor); }
    } closer{descriptor};
    if (fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode))
        return refuse({FileRefusal::NotRegular});
    // The size and the header first: a file that is too large or not ours is refused before its
    // body is read.
    const qint64 size = info.st_size;
    if (size > kMaxFileSize)
        return refuse({FileRefusal::TooLarge});
    QByteArray bytes(size, Qt::Uninitialized);
    const qint64 headSize = std::min<qint64>(size, kBodyOffset);
    const BytesRead head = ReadSlice(descriptor, bytes.data(), 0, headSize);
    if (head.failed)
        return refuse({FileRefusal::Unreadable});
    if (head.endedAt != headSize)
        return refuse({FileRefusal::Damaged, head.endedAt});
    if (const FileRefusal refusal = HeaderRefusal(bytes.constData(), size); refusal.reason != FileRefusal::None)
        return refuse(refusal);
    const BytesRead body = ReadBody(descriptor, bytes.data(), size);
    if (body.failed)
        return refuse({FileRefusal::Unreadable});
    // A file that shrank or grew while it was read is not the file whose size was taken.
    if (body.endedAt < size)
        return refuse({FileRefusal::Damaged, body.endedAt});
    char beyond;
    const ssize_t grown = pread(descriptor, &beyond, 1, off_t(size));
    if (grown < 0)
        return refuse({FileRefusal::Unreadable});
    if (grown > 0)
        return refuse({FileRefusal::Damaged, size});
    return bytes;
}
