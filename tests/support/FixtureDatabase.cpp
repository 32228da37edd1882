/*
 * Runs a list of SQL statements against an SQLite file over a short-lived connection.
 */
#include "FixtureDatabase.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

QString CreateFixtureDatabase(const QString& path, const QStringList& statements)
{
    // The path makes the connection name distinct for different files.
    const QString name = QStringLiteral("fixture:") + path;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (!db.open())
            qFatal("cannot create fixture %s", qPrintable(path));
        // One transaction spares SQLite a disk sync after each statement.
        db.transaction();
        for (const QString& statement : statements) {
            QSqlQuery query(db);
            if (!query.exec(statement))
                qFatal("fixture statement failed: %s: %s", qPrintable(statement), qPrintable(query.lastError().text()));
        }
        db.commit();
        db.close();
    }
    // Must follow the inner block: Qt warns if a QSqlDatabase or query still uses the connection.
    QSqlDatabase::removeDatabase(name);
    return path;
}

QString FixtureConnectionString(const QString& path)
{
    return QStringLiteral("Provider=QSQLITE;Data Source=") + path + QStringLiteral(";Database Password=");
}
