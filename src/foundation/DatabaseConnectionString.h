#pragma once
// Connection strings of the catalogue ("Product.db") and the price database ("Price.db") in the
// program folder. The string carries the installation's database password: never show, log or
// write it anywhere.
#include <QString>

QString BuildDatabaseConnectionString(const QString& fileName);
// The same for a database file named by its full path.
QString BuildDatabaseConnectionStringForPath(const QString& path);
