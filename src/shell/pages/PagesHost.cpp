/*
 * Keeps "default.ini" in the writable folder that AppFolder.h names.
 */
#include "shell/pages/PagesHost.h"

#include "foundation/AppFolder.h"

QString CPagesHost::SettingsPath() const
{
    return GetWritableFolder() + QStringLiteral("/default.ini");
}
