/*
 * Opens a database file and turns whatever stops it into one English sentence, an empty string
 * meaning success. The checks build on each other: first the file itself, then the driver's open,
 * then the table list, then a read of the needed tables. Driver errors from the open and from the
 * reads go through the same mapping of codes to sentences. A fault found after the open closes the
 * connection again before returning. The start-up message is built separately, around the sentence
 * obtained here.
 */
#include "foundation/CatalogueOpening.h"

#include "foundation/DatabaseConnectionString.h"
#include "foundation/ProgramName.h"
#include "platform/SqlIdentifier.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

namespace {
// SQLite's primary result codes; the extended ones carry them in the low byte.
enum SqliteCode {
    kBusy = 5,
    kLocked = 6,
    kReadOnly = 8,
    kCorrupt = 11,
    kCantOpen = 14,
    kNotADatabase = 26,
};

const char* const kStartTables[] = {"_INDEX", "_TRANSLATE"};

QString CauseOfCode(int code, const QString& path)
{
    // The mask folds an extended code onto its primary one: 776, a read-only database with a
    // journal to roll back, gives 776 & 0xff = 8, which is kReadOnly.
    switch (code & 0xff) {
    case kNotADatabase: return QStringLiteral("It is not a database.");
    case kCorrupt: return QStringLiteral("The database is damaged.");
    case kBusy:
    case kLocked: return LockedCatalogueCause();
    case kCantOpen: return QStringLiteral("The file cannot be read.");
    case kReadOnly:
        // Read-only, the database cannot roll back what the journal holds.
        if (QFileInfo::exists(path + QStringLiteral("-journal")))
            return QStringLiteral("An interrupted write left its journal \"%1\" beside it.")
                .arg(QFileInfo(path).fileName() + QStringLiteral("-journal"));
        break;
    default: break;
    }
    // Reports the unmasked code, so the extended detail is kept; a read-only error without a
    // journal ends here too.
    return QStringLiteral("The database reported error %1.").arg(code);
}

QString FileCause(const QFileInfo& file)
{
    if (!file.exists())
        return QStringLiteral("The file does not exist.");
    if (!file.isFile())
        return QStringLiteral("It is not a regular file.");
    if (!file.isReadable())
        return QStringLiteral("The file cannot be read.");
    // SQLite takes a zero-length file for a new, empty database, so without this test the cause
    // given would be missing tables.
    if (file.size() == 0)
        return QStringLiteral("The file is empty.");
    return QString();
}
} // namespace

// Start-up compares a cause with this text to learn whether the catalogue is locked, so the
// sentence must come from here wherever a lock is reported or tested.
QString LockedCatalogueCause()
{
    return QStringLiteral("Another program holds the database locked.");
}

QString OpenCatalogueFile(CAdoConnection& connection, const QString& path)
{
    return OpenDatabaseFile(connection, path, {QLatin1String(kStartTables[0]), QLatin1String(kStartTables[1])});
}

QString OpenDatabaseFile(CAdoConnection& connection, const QString& path, const QStringList& neededTables)
{
    connection.Close();
    // Checked first: the database driver would create a missing file, and a named pipe would
    // keep it waiting.
    if (const QString cause = FileCause(QFileInfo(path)); !cause.isEmpty())
        return cause;
    if (!connection.Open(BuildDatabaseConnectionStringForPath(path))) {
        connection.GetLastErrorText();
        return CauseOfCode(connection.LastErrorCode(), path);
    }
    const QStringList tables = connection.Database().tables();
    QStringList missing;
    for (const QString& table : neededTables)
        if (!tables.contains(table, Qt::CaseInsensitive))
            missing << QStringLiteral("\"%1\"").arg(table);
    if (!missing.isEmpty()) {
        connection.Close();
        return missing.size() == 1 ? QStringLiteral("It lacks the table %1.").arg(missing[0])
                                   : QStringLiteral("It lacks the tables %1.").arg(missing.join(QStringLiteral(" and ")));
    }
    // A file cut short may still list its tables: their rows are read once here.
    for (const QString& table : neededTables) {
        bool read = false;
        int code = 0;
        {
            // The inner braces destroy the query before Close is called below, so no statement is
            // still open on the connection; the error code is copied out first.
            QSqlQuery count(connection.Database());
            read = count.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QuoteSqlIdentifier(table))) && count.next();
            if (!read)
                code = count.lastError().nativeErrorCode().toInt();
        }
        if (!read) {
            connection.Close();
            return CauseOfCode(code, path);
        }
    }
    return QString();
}

QString CatalogueFaultText(const QString& path, const QString& cause, bool locked, bool userCopy)
{
    // Both values go into one arg call, which fills the places in a single pass: a "%2" inside the
    // path stays as it is.
    QString text = QStringLiteral("The catalogue cannot be opened:\n%1\n%2\n").arg(QDir::toNativeSeparators(path), cause);
    if (locked)
        return text + QStringLiteral("Close the program that uses it, then start %1 again.").arg(ProgramName());
    // Tested after the lock, so a copy that is merely in use is not offered for removal. The text
    // ends in a question and needs a dialog that can be declined.
    if (userCopy)
        return text
            + QStringLiteral("It is your edited copy of the catalogue. Removed, it gives way to the catalogue "
                             "installed with %1, and your edits to the catalogue are lost.\n\nRemove it now?")
                  .arg(ProgramName());
    return text + QStringLiteral("Install %1 again to restore its catalogue.").arg(ProgramName());
}
