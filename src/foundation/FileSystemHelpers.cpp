/*
 * Answers questions about paths on disk and builds picture paths under the program folder.
 */
#include "foundation/FileSystemHelpers.h"

#include "foundation/AppFolder.h"

#include <QDir>
#include <QFileInfo>

namespace {
bool HasWildcard(const QString& name)
{
    return name.contains(QChar('*')) || name.contains(QChar('?')) || name.contains(QChar('['));
}
} // namespace

bool FileExists(const QString& path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    if (!HasWildcard(info.fileName()))
        return info.exists();
    // The wildcard applies to the last path part only; hidden and system entries count as matches.
    const QDir folder = info.dir();
    return !folder.entryList({info.fileName()}, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
                .isEmpty();
}

QString GetBmpFolder()
{
    return GetAppFolder() + QStringLiteral("/bmp/");
}

bool LiesBelowFolder(const QString& path, const QString& folder)
{
    const QString resolved = QFileInfo(path).canonicalFilePath();
    QString root = QFileInfo(folder).canonicalFilePath();
    if (resolved.isEmpty() || root.isEmpty())
        return false;
    // The closing separator keeps a sibling out: "/a/bmp2/x" begins with "/a/bmp" but not with
    // "/a/bmp/". The folder itself does not count as below itself.
    if (!root.endsWith(QLatin1Char('/')))
        root += QLatin1Char('/');
    return resolved.startsWith(root);
}

QString GetBmpPath(const QString& name)
{
    // Whole parts are compared, so "x/../y" is refused while "a..b.bmp" passes.
    if (name.startsWith(QLatin1Char('/')) || name.contains(QChar(0))
        || name.split(QLatin1Char('/')).contains(QLatin1String("..")))
        return {};
    return GetBmpFolder() + name;
}

QList<FileStamp> FileStamps(const QStringList& paths)
{
    QList<FileStamp> stamps;
    for (const QString& path : paths) {
        const QFileInfo file(path);
        // A missing file still gets an entry, so the stamps stay in step with the paths.
        stamps.append(file.exists() ? qMakePair(file.lastModified(), file.size()) : qMakePair(QDateTime(), qint64(-1)));
    }
    return stamps;
}
