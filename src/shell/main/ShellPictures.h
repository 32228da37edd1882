#pragma once
// The interface pictures the main window takes from the resource bundle.
#include <QIcon>
#include <QString>

// Loads "Resource.rcc" from the program folder; on failure its message is shown once and the
// program goes on without the pictures.
bool LoadShellPictures(const QString& appFolder);
// The named picture, or a null icon when the bundle or the name is missing.
QIcon ShellIcon(const QString& name);
