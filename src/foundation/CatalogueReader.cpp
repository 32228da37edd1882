/*
 * Builds select statements over catalogue tables and hands their rows one by one to a callback.
 * The readers that take a callback pass through WalkRows, which opens the record set and separates
 * "could not open" and "no rows" from a real walk; WalkCatalogueRows then does the looping.
 * Failures before the first row are silent, while a failure during the loop shows a message.
 * ReadCatalogueRows stops after opening, so that its caller can run WalkCatalogueRows on the same
 * rows repeatedly.
 */
#include "foundation/CatalogueReader.h"

#include "foundation/HexlonCore.h"
#include "foundation/Language.h"
#include "foundation/Messages.h"
#include "platform/AdoConnection.h"
#include "platform/AdoRecordSet.h"
#include "platform/SqlIdentifier.h"

namespace {
// Shared by all walks and kept until set again; -1 matches no row because rows count from 0.
int g_failWalkAtRow = -1;

// How a walk ended.
enum class WalkEnd { NotOpened, NoRows, Walked, Failed };

// Open's result decides the ending: 1 means there are rows to walk, 0 that the statement ran but
// found none, and anything else that it did not open. Most callers need only Walked;
// ReadCatalogueMatches also needs NoRows.
WalkEnd WalkRows(CAdoConnection* connection, const QString& sql, const QVariantList& values,
                 const CatalogueRowHandler& onRow, const char* walkErrorKey)
{
    if (!connection)
        return WalkEnd::NotOpened;
    CAdoRecordSet rs(connection);
    const int opened = rs.Open(sql, values);
    if (opened != 1) {
        connection->GetLastErrorText();  // a missing or empty table is not worth a message
        return opened == 0 ? WalkEnd::NoRows : WalkEnd::NotOpened;
    }
    return WalkCatalogueRows(connection, rs, onRow, walkErrorKey) ? WalkEnd::Walked : WalkEnd::Failed;
}

bool Walk(CAdoConnection* connection, const QString& sql, const QVariantList& values,
          const CatalogueRowHandler& onRow, const char* walkErrorKey)
{
    return WalkRows(connection, sql, values, onRow, walkErrorKey) == WalkEnd::Walked;
}

QString SelectAllFrom(const QString& table)
{
    return QStringLiteral("select * From ") + QuoteSqlIdentifier(table);
}
} // namespace

bool ReadCatalogueTable(CAdoConnection* connection, const QString& table, const CatalogueRowHandler& onRow,
                        const char* walkErrorKey)
{
    return Walk(connection, SelectAllFrom(table), {}, onRow, walkErrorKey);
}

bool ReadCatalogueTable(const QString& table, const CatalogueRowHandler& onRow, const char* walkErrorKey)
{
    // Without a core the && stops before m_Connection is touched, and the result is false without
    // a message.
    CHexlonCore* core = GetHexlonCore();
    return core && ReadCatalogueTable(&core->m_Connection, table, onRow, walkErrorKey);
}

bool ReadCatalogueQuery(CAdoConnection* connection, const QString& table, const QString& whereClause,
                        const QVariantList& values, const CatalogueRowHandler& onRow, const char* walkErrorKey)
{
    // The condition is joined to the statement as it stands, so it must be fixed program text;
    // data belongs in values, which are passed to Open separately.
    return Walk(connection, SelectAllFrom(table) + QStringLiteral(" where ") + whereClause, values, onRow,
                walkErrorKey);
}

bool ReadCatalogueMatches(CAdoConnection* connection, const QString& table, const QString& whereClause,
                          const QVariantList& values, const CatalogueRowHandler& onRow, const char* walkErrorKey)
{
    switch (WalkRows(connection, SelectAllFrom(table) + QStringLiteral(" where ") + whereClause, values, onRow,
                     walkErrorKey)) {
    case WalkEnd::Walked:
        return true;
    case WalkEnd::NoRows:
        // No match and an empty table look alike to WalkRows. CatalogueColumnNames asks again
        // without the condition and returns names only when the table has a row, so a non-empty
        // list means that the condition simply matched nothing.
        return !CatalogueColumnNames(connection, table).isEmpty();
    default:
        return false;
    }
}

// The caller owns the record set and passes it, with the same connection, to WalkCatalogueRows.
std::unique_ptr<CAdoRecordSet> ReadCatalogueRows(CAdoConnection* connection, const QString& table)
{
    if (!connection)
        return nullptr;
    auto rs = std::make_unique<CAdoRecordSet>(connection);
    if (rs->Open(SelectAllFrom(table)) != 1) {
        connection->GetLastErrorText();  // a missing or empty table is not worth a message
        return nullptr;
    }
    return rs;
}

// The connection must not be null, since it is used when the walk fails. The handler must leave
// the record set on its current row: the loop itself moves on, and a move in the handler would
// skip rows.
bool WalkCatalogueRows(CAdoConnection* connection, CAdoRecordSet& rs, const CatalogueRowHandler& onRow,
                       const char* walkErrorKey)
{
    // Going back to the first row is what lets the same record set be walked again.
    bool ok = rs.MoveFirst() == 1;
    for (int row = 0; ok && !rs.IsEOF(); ++row) {
        // With 2 set, the handler gets rows 0 and 1 and the walk then fails; a table of two rows
        // ends before the test is reached and succeeds.
        if (row == g_failWalkAtRow) {
            ok = false;
            break;
        }
        onRow(rs);
        ok = rs.MoveNext() == 1;
    }
    if (!ok) {
        connection->GetLastErrorText();
        ShowMessage(Translate(QString::fromUtf8(walkErrorKey)));
    }
    return ok;
}

// At least one column is needed, as a select without columns is not a valid statement.
bool ReadCatalogueColumns(CAdoConnection* connection, const QString& table, const QStringList& columns,
                          const CatalogueRowHandler& onRow, const char* walkErrorKey)
{
    QStringList quoted;
    for (const QString& column : columns)
        quoted << QuoteSqlIdentifier(column);
    return Walk(connection,
                QStringLiteral("select ") + quoted.join(QStringLiteral(", ")) + QStringLiteral(" From ")
                    + QuoteSqlIdentifier(table),
                {}, onRow, walkErrorKey);
}

QStringList CatalogueColumnNames(CAdoConnection* connection, const QString& table)
{
    if (!connection)
        return {};
    CAdoRecordSet rs(connection);
    // One row is enough for the names, but it has to exist: an empty table does not give 1 here
    // and so yields no names.
    if (rs.Open(SelectAllFrom(table) + QStringLiteral(" limit 1")) != 1) {
        connection->GetLastErrorText();  // a missing or empty table is not worth a message
        return {};
    }
    QStringList names;
    for (int i = 0; i < rs.GetFieldCount(); ++i)
        names << rs.GetFieldName(i);
    return names;
}

QString FieldText(CAdoRecordSet& rs, const QString& column)
{
    QString text;
    rs.GetFieldValue(column, text);
    return text;
}

void SetCatalogueWalkFailureForTest(int row)
{
    g_failWalkAtRow = row;
}
