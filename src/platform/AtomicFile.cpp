#include "platform/AtomicFile.h"

#include <QSaveFile>

#include <unistd.h>

#include <utility>

namespace {
FileSyncStep& SyncStep()
{
    static FileSyncStep step = [](int descriptor) { return fdatasync(descriptor) == 0; };
    return step;
}
} // namespace

bool WriteFileAtomically(const QString& filePath, const QByteArray& bytes)
{
    QSaveFile file(filePath);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // An uncommitted QSaveFile removes its temporary file and leaves the old file alone. Its own
    // sync at the commit ignores failures: a disk that could not take the bytes is found here.
    if (file.write(bytes) != bytes.size() || !file.flush() || !SyncStep()(file.handle())) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

FileSyncStep SetFileSyncStep(FileSyncStep step)
{
    return std::exchange(SyncStep(), std::move(step));
}
