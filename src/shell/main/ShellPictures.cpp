#include "shell/main/ShellPictures.h"

#if __has_include("shell/pictures/ResourceBundle.h")
#include "shell/pictures/ResourceBundle.h"

#include <QDir>

bool LoadShellPictures(const QString& appFolder)
{
    return LoadResourceLibrary(QDir(appFolder).filePath(QStringLiteral("Resource.rcc")));
}

QIcon ShellIcon(const QString& name)
{
    return LoadResourceIcon(name);
}
#else
// The picture bundle has not been joined yet: the window goes on without pictures.
bool LoadShellPictures(const QString&)
{
    return false;
}

QIcon ShellIcon(const QString&)
{
    return {};
}
#endif
