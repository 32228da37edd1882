#include "shell/main/DeleteFolderTree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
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
    if (path.isEmpty() || within.isEmpty())
        return;
    const QFileInfo info(path);
    if (info.isSymLink() || !info.isDir())
        return;
    const QString folder = info.canonicalFilePath();
    QString root = QFileInfo(within).canonicalFilePath();
    if (folder.isEmpty() || root.isEmpty())
        return;
    if (!root.endsWith(QLatin1Char('/')))
        root += QLatin1Char('/');
    if (!folder.startsWith(root))
        return;
    DeleteContents(folder);
}
