/*
 * Wraps one named SQLite connection in Qt's global registry and collects error texts until they
 * are fetched. Open registers the name and Close removes it, so the registry itself tells whether
 * the connection exists, and no QSqlDatabase handle is kept as a member. Record sets borrow the
 * handle through Database and report their failures through AddError into the same log.
 */
#include "platform/AdoConnection.h"

#include "platform/ConnectionString.h"
#include "platform/NumberText.h"

#include <QAtomicInt>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

namespace {
// Gives each object its own number, so two connections never share a registry name.
QAtomicInt g_connectionCount;

QString StateOf(const QSqlError& error)
{
    switch (error.type()) {
    case QSqlError::ConnectionError: return QStringLiteral("08001");
    case QSqlError::StatementError: return QStringLiteral("42000");
    case QSqlError::TransactionError: return QStringLiteral("25000");
    default: return QStringLiteral("HY000");
    }
}
} // namespace

CAdoConnection::CAdoConnection()
    : m_name(QStringLiteral("lumra_ado_%1").arg(g_connectionCount.fetchAndAddRelaxed(1)))
{
}

CAdoConnection::~CAdoConnection()
{
    Close();
}

bool CAdoConnection::Open(const QString& connectionString, OpenMode mode)
{
    // The old connection goes even if the new one then fails. Error texts not yet fetched are
    // kept; only the last code is reset.
    Close();
    m_lastCode = 0;
    const QString path = ConnectionStringValue(connectionString, QStringLiteral("Data Source"));
    // Qt's driver would create a missing file instead of failing.
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        AddError(QStringLiteral("Could not find file '%1'.").arg(path), QStringLiteral("08001"), 0);
        return false;
    }
    bool opened = false;
    {
        // The handle and the probe query live in this inner block because Qt requires both to be
        // gone before removeDatabase is called for their name.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(path);
        if (mode == ReadOnly)
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (!db.open()) {
            AddError(db.lastError());
        } else {
            // A file that is not a database opens without complaint until the first query.
            QSqlQuery probe(db);
            if (probe.exec(QStringLiteral("select count(*) from sqlite_master")) && probe.next())
                opened = true;
            else
                AddError(probe.lastError());
        }
    }
    // A failed open must not stay registered, or Database would hand out a dead connection.
    if (!opened) {
        QSqlDatabase::removeDatabase(m_name);
        return false;
    }
    m_mode = mode;
    return true;
}

void CAdoConnection::Close()
{
    if (!QSqlDatabase::contains(m_name))
        return;
    // Passing false stops Qt from opening the connection just to look it up. The temporary handle
    // ends with this statement, before the name is removed.
    QSqlDatabase::database(m_name, false).close();
    QSqlDatabase::removeDatabase(m_name);
}

bool CAdoConnection::IsOpen() const
{
    return QSqlDatabase::contains(m_name) && QSqlDatabase::database(m_name, false).isOpen();
}

QString CAdoConnection::GetLastErrorText()
{
    // Each block ends with its own line break, so they are joined without a separator.
    const QString text = m_errors.join(QString());
    m_errors.clear();
    return text;
}

QSqlDatabase CAdoConnection::Database() const
{
    return QSqlDatabase::contains(m_name) ? QSqlDatabase::database(m_name, false) : QSqlDatabase();
}

void CAdoConnection::AddError(const QSqlError& error)
{
    // The driver's own message is preferred; Qt's combined text is used only when that is empty.
    const QString description = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    AddError(description, StateOf(error), ParseLeadingInt(error.nativeErrorCode()));
}

void CAdoConnection::AddError(const QString& description, const QString& state, int native)
{
    // The log grows with every error, while the code keeps only the latest. A missing file logs
    // native code 0, so LastErrorCode alone does not show that failure.
    m_lastCode = native;
    m_errors << FormatC("Description: %s\r\n\r\nState: %s, Native: %d, Source: %s\r\n",
                        qUtf8Printable(description), qUtf8Printable(state), native, "QSQLITE");
}
