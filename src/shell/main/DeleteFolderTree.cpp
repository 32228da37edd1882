#include "shell/main/DeleteFolderTree.h"

#include "foundation/AppFolder.h"
#include "foundation/FileSystemHelpers.h"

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
    const QFileInfo info(path);
    if (path.isEmpty() || info.isSymLink() || !info.isDir() || !LiesBelowFolder(path, within))
        return;
    DeleteContents(info.canonicalFilePath());
}

void DeleteResultPictures()
{
    const QString writable = GetWritableFolder();
    DeleteFolderTree(writable + QStringLiteral("/result/image"), writable);
}
