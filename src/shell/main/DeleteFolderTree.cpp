#include "shell/main/DeleteFolderTree.h"

#include "foundation/AppFolder.h"
#include "foundation/FileSystemHelpers.h"
#include "platform/OffThread.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <functional>
#include <future>

namespace {
// Pictures moved aside to be removed: "result/image-dropped-<time>-<n>".
const QString kDroppedPrefix = QStringLiteral("image-dropped-");
// Removing a thousand pictures keeps the disk busy: started at once, it slowed the open that
// dropped them by a good part of the open itself. It starts once the open is on screen.
constexpr int kRemovalDelayMs = 1000;

// Starts a job off the interface thread. Jobs run one after another (each waits for the one
// before it), and the program's end waits for the last.
void StartOffInterfaceThread(std::function<void()> job)
{
    static std::shared_future<void> last;
    last = RunOffThread([before = last, job = std::move(job)]() mutable {
               if (before.valid())
                   before.wait();
               before = {}; // the finished job before it is let go here, not kept in a chain
               job();
           }).share();
}

void DeleteContents(const QString& folder)
{
    const QFileInfoList entries = QDir(folder).entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        if (!entry.isSymLink() && entry.isDir()) {
            DeleteContents(entry.filePath());
            QDir().rmdir(entry.filePath());
        } else {
            QFile::remove(entry.filePath());
        }
    }
}
} // namespace

void DeleteFolderTree(const QString& path, const QString& within)
{
    const QFileInfo info(path);
    if (path.isEmpty() || info.isSymLink() || !info.isDir() || !LiesBelowFolder(path, within))
        return;
    DeleteContents(info.canonicalFilePath());
}

namespace {
// The folders of pictures dropped earlier, below the result folder.
QStringList DroppedFolders(const QString& result)
{
    QStringList folders;
    const QFileInfoList entries = QDir(result).entryInfoList({kDroppedPrefix + QLatin1Char('*')},
                                                             QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries)
        if (!entry.isSymLink())
            folders.append(entry.filePath());
    return folders;
}

void RemoveFolders(const QStringList& folders, const QString& within)
{
    for (const QString& folder : folders) {
        DeleteFolderTree(folder, within);
        QDir().rmdir(folder);
    }
}
} // namespace

void DeleteResultPictures()
{
    const QString writable = GetWritableFolder();
    DeleteFolderTree(writable + QStringLiteral("/result/image"), writable);
    // Pictures dropped at an open whose removal had not started yet.
    RemoveFolders(DroppedFolders(writable + QStringLiteral("/result")), writable);
}

void DropResultPictures()
{
    const QString writable = GetWritableFolder();
    const QString result = writable + QStringLiteral("/result");
    const QString image = result + QStringLiteral("/image");
    const QFileInfo info(image);
    if (info.isDir() && !info.isSymLink() && LiesBelowFolder(image, writable)) {
        static int dropped = 0;
        const QString aside = kDroppedPrefix + QString::number(QDateTime::currentMSecsSinceEpoch()) + QLatin1Char('-')
                              + QString::number(++dropped);
        // Where it cannot be moved, it is emptied here as before.
        if (!QDir(result).rename(QStringLiteral("image"), aside))
            DeleteFolderTree(image, writable);
        QDir().mkpath(image);
    } else {
        DeleteFolderTree(image, writable);
    }
    // With any an earlier run dropped and did not remove.
    const QStringList folders = DroppedFolders(result);
    if (folders.isEmpty())
        return;
    QTimer::singleShot(kRemovalDelayMs, [folders, writable] {
        StartOffInterfaceThread([folders, writable] { RemoveFolders(folders, writable); });
    });
}
