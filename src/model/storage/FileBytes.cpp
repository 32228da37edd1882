#include "model/storage/FileBytes.h"

#include "model/storage/KeyedTreeLayout.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

namespace {
// The save writes a temporary beside the file, named after it with a dot and six random letters,
// and renames it over the file at the end; a save killed at the wrong moment leaves it behind.
// Removes those of the file written before `saveStart` that hold a keyed tree. A suffix a person
// would type ("backup", "BACKUP", "Backup") is never taken for one. The patterns are made for
// each call: a save may run on a worker thread.
void RemoveStaleTemporaries(const QString& filePath, const QDateTime& saveStart)
{
    const QRegularExpression randomLetters(QStringLiteral("^(?=.*[A-Z])(?=.*[a-z])[A-Za-z]{6}$"));
    const QRegularExpression word(QStringLiteral("^[A-Z][a-z]+$"));
    const QFileInfo saved(filePath);
    const QString prefix = saved.fileName() + QLatin1Char('.');
    const QFileInfoList entries = saved.dir().entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo& entry : entries) {
        const QString name = entry.fileName();
        const QString suffix = name.mid(prefix.size());
        if (!name.startsWith(prefix) || !randomLetters.match(suffix).hasMatch() || word.match(suffix).hasMatch()
            || entry.isSymLink() || entry.lastModified() >= saveStart)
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

bool WriteFileAtomically(const QString& filePath, const QByteArray& bytes)
{
    QSaveFile file(filePath);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // An uncommitted QSaveFile removes its temporary file and leaves the old file alone.
    if (file.write(bytes) != bytes.size())
        return false;
    return file.commit();
}

bool SaveKeyedTreeFile(const QString& filePath, const QByteArray& bytes)
{
    const QDateTime saveStart = QDateTime::currentDateTimeUtc();
    if (!WriteFileAtomically(filePath, bytes))
        return false;
    RemoveStaleTemporaries(filePath, saveStart);
    return true;
}

std::optional<QByteArray> ReadKeyedTreeFile(const QString& filePath)
{
    using namespace KeyedTreeLayout;
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // The size and the header first: a file that is too large or not ours is refused before its
    // body is read.
    const qint64 size = file.size();
    if (size <= kBodyOffset || size > kMaxFileSize)
        return std::nullopt;
    QByteArray bytes(size, Qt::Uninitialized);
    if (file.read(bytes.data(), kBodyOffset) != kBodyOffset || !IsSoundHeader(bytes.constData()))
        return std::nullopt;
    if (file.read(bytes.data() + kBodyOffset, size - kBodyOffset) != size - kBodyOffset || !file.atEnd())
        return std::nullopt;
    return bytes;
}
