/*
 * Builds SQLite connection strings from a database path and the installation's password.
 */
#include "foundation/DatabaseConnectionString.h"

#include "foundation/AppFolder.h"
#include "platform/ConnectionString.h"

#include <QSettings>

namespace {
// The password is an installation setting, kept in "lumra.conf" beside the program.
QString DatabasePassword()
{
    // Read again for each connection string, so a changed setting applies from the next one built;
    // a missing entry gives an empty password.
    const QSettings settings(GetAppFolder() + QStringLiteral("/lumra.conf"), QSettings::IniFormat);
    return settings.value(QStringLiteral("Catalogue/DatabasePassword")).toString();
}
} // namespace

QString BuildDatabaseConnectionString(const QString& fileName)
{
    return BuildDatabaseConnectionStringForPath(GetAppFolder() + QLatin1Char('/') + fileName);
}

QString BuildDatabaseConnectionStringForPath(const QString& path)
{
    // Path and password are quoted because ";" separates the parts of the string.
    return QStringLiteral("Provider=QSQLITE;Data Source=") + QuoteConnectionStringValue(path)
        + QStringLiteral(";Database Password=") + QuoteConnectionStringValue(DatabasePassword());
}
