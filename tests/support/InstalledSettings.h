#pragma once
// The installation's settings as the build delivers them beside the program: tests that need the
// catalogue's access code or database password read them here, as the program does, and never
// hold them in their own text.
#include <QSettings>
#include <QString>

inline QString InstalledSetting(const QString& key)
{
    return QSettings(QStringLiteral(LUMRA_BIN_DIR "/lumra.conf"), QSettings::IniFormat).value(key).toString();
}

inline QString InstalledAccessCode()
{
    return InstalledSetting(QStringLiteral("Catalogue/AccessCode"));
}

inline QString InstalledDatabasePassword()
{
    return InstalledSetting(QStringLiteral("Catalogue/DatabasePassword"));
}
