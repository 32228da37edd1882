#pragma once
// Small SQLite databases for tests, written with Qt Sql into a test's own folder.
#include <QString>
#include <QStringList>

// Creates (or extends) the database file by running the statements in order; a failing
// statement aborts the test program. Returns the path.
QString CreateFixtureDatabase(const QString& path, const QStringList& statements);

// A connection string naming the file, as the program builds them.
QString FixtureConnectionString(const QString& path);
