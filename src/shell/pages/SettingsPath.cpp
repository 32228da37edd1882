/*
 * Joins the writable folder and the settings file's name.
 */
#include "shell/pages/SettingsPath.h"

#include "foundation/AppFolder.h"

QString SettingsPath()
{
    return GetWritableFolder() + QStringLiteral("/default.ini");
}
