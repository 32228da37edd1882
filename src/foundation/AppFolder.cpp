/*
 * Finds the program's folder, and a folder to write to: the program's own when it is a writable
 * directory, otherwise the user's data folder, created when missing.
 */
#include "foundation/AppFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
QString WithoutTrailingSeparator(QString folder)
{
    folder = QDir::fromNativeSeparators(folder);
    // Stops at one character, so the root "/" stays whole.
    while (folder.size() > 1 && folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    return folder;
}
} // namespace

QString GetAppFolder()
{
    const QString home = qEnvironmentVariable("LUMRA_HOME");
    if (!home.isEmpty())
        return WithoutTrailingSeparator(home);
    // applicationDirPath needs an application object; before one exists, the running executable's
    // link under /proc gives the folder.
    if (QCoreApplication::instance())
        return WithoutTrailingSeparator(QCoreApplication::applicationDirPath());
    return WithoutTrailingSeparator(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath());
}

QString GetWritableFolder()
{
    const QString folder = GetAppFolder();
    const QFileInfo info(folder);
    if (info.isDir() && info.isWritable())
        return folder;
    const QString data = WithoutTrailingSeparator(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    QDir().mkpath(data);
    return data;
}
