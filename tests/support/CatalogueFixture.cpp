/*
 * Turns a test's tables into SQL, writes them to database files in a temporary folder and lends
 * out a core connected to them. The constructor redirects LUMRA_HOME and the destructor restores
 * it, so two fixtures must be nested, not interleaved.
 */
#include "CatalogueFixture.h"

#include "FixtureDatabase.h"
#include "foundation/DatabaseConnectionString.h"
#include "platform/SqlIdentifier.h"

namespace {
// The value as an SQL literal of its own type: text, a whole number, a real or NULL.
QString Literal(const QVariant& value)
{
    // Tested before the type, since a null variant can still carry one.
    if (value.isNull())
        return "NULL";
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
        return QString::number(value.toLongLong());
    case QMetaType::Double:
        // 17 significant digits bring a double back unchanged.
        return QString::number(value.toDouble(), 'g', 17);
    default:
        return "'" + value.toString().replace('\'', "''") + "'";
    }
}
} // namespace

// The old value is saved before the body overwrites it; the flag is kept because an unset variable
// and an empty one read alike.
CatalogueFixture::CatalogueFixture()
    : m_previousHome(qgetenv("LUMRA_HOME")), m_hadHome(qEnvironmentVariableIsSet("LUMRA_HOME"))
{
    qputenv("LUMRA_HOME", m_dir.path().toUtf8());
    AddTable("_fixture", {"x"});  // the file exists even when a test adds no table
}

CatalogueFixture::~CatalogueFixture()
{
    // A core installed by someone else since then is left in place.
    if (GetHexlonCore() == &m_core)
        SetHexlonCore(nullptr);
    // Closed before the temporary folder is removed with the members.
    m_core.m_Connection.Close();
    if (m_hadHome)
        qputenv("LUMRA_HOME", m_previousHome);
    else
        qunsetenv("LUMRA_HOME");
}

void CatalogueFixture::AddTable(const QString& table, const QStringList& columns,
                                const QList<QVariantList>& rows)
{
    AddTable("Product.db", table, columns, rows);
}

void CatalogueFixture::AddTable(const QString& fileName, const QString& table,
                                const QStringList& columns, const QList<QVariantList>& rows)
{
    QStringList quoted;
    for (const QString& column : columns)
        quoted << QuoteSqlIdentifier(column);
    QStringList statements{"create table " + QuoteSqlIdentifier(table) + " (" + quoted.join(", ") + ")"};
    for (const QVariantList& row : rows) {
        QStringList values;
        for (const QVariant& value : row)
            values << Literal(value);
        statements << "insert into " + QuoteSqlIdentifier(table) + " values (" + values.join(", ") + ")";
    }
    CreateFixtureDatabase(m_dir.filePath(fileName), statements);
}

CHexlonCore& CatalogueFixture::Share()
{
    // Opened once, but retried on the next call after a failure; the core is installed on every
    // call.
    if (!m_shared) {
        m_shared = m_core.m_Connection.Open(BuildDatabaseConnectionString("Product.db"));
        if (!m_shared)
            qWarning("fixture catalogue did not open");
    }
    SetHexlonCore(&m_core);
    return m_core;
}

CAdoConnection* CatalogueFixture::Connection()
{
    return &Share().m_Connection;
}
