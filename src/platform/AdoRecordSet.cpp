/*
 * Copies a whole result into memory and walks it by index, so reading and moving need no live
 * query. Values, row ids and deleted flags are parallel lists sharing one row index; a deleted row
 * is flagged, not removed, so the indexes hold. Only OpenTable sets the table name that Editable
 * requires. An edit stays pending in m_edit and m_changes until Update writes it; moving and
 * AddNew store it first, and a refused change blocks them until it is stored or dropped.
 */
#include "platform/AdoRecordSet.h"

#include "platform/AdoConnection.h"
#include "platform/AdoValueText.h"
#include "platform/SqlIdentifier.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

CAdoRecordSet::CAdoRecordSet(CAdoConnection* connection) : m_connection(connection) {}

CAdoRecordSet::~CAdoRecordSet()
{
    Close();
}

int CAdoRecordSet::Open(const QString& sql, const QVariantList& values)
{
    return Fetch(sql, values, false);
}

int CAdoRecordSet::OpenTable(const QString& table)
{
    // The rowid comes first so that Fetch can split it from the table's own columns. The name is
    // set only afterwards, because Fetch begins with Close, which clears it. An empty table gives
    // 0 and is still editable.
    const int result = Fetch(QStringLiteral("select rowid, * From ") + QuoteSqlIdentifier(table), {}, true);
    if (result >= 0)
        m_table = table;
    return result;
}

int CAdoRecordSet::Fetch(const QString& sql, const QVariantList& values, bool withRowId)
{
    Close();
    if (!m_connection || !m_connection->IsOpen())
        return -1;
    QSqlQuery query(m_connection->Database());
    // Rows are copied out once in order, so Qt need not cache them as well.
    query.setForwardOnly(true);
    // Reals come back as doubles (not texts) and whole numbers as 64-bit integers.
    query.setNumericalPrecisionPolicy(QSql::LowPrecisionDouble);
    if (!query.prepare(sql)) {
        m_connection->AddError(query.lastError());
        return -1;
    }
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!query.exec()) {
        m_connection->AddError(query.lastError());
        return -1;
    }
    const QSqlRecord record = query.record();
    // With a row id, column 0 is kept apart: a table with columns A and B yields three fields, of
    // which names and values take 1 and 2, and m_rowIds takes 0.
    const int first = withRowId ? 1 : 0;
    for (int i = first; i < record.count(); ++i)
        m_names << record.fieldName(i);
    while (query.next()) {
        QVector<QVariant> row;
        row.reserve(record.count() - first);
        for (int i = first; i < record.count(); ++i)
            row << query.value(i);
        m_rows << row;
        m_rowIds << (withRowId ? query.value(0).toLongLong() : -1);
    }
    // next() returns false both at the end and on a failure, so only the error tells them apart. A
    // partly read result is thrown away.
    if (query.lastError().isValid()) {
        m_connection->AddError(query.lastError());
        Close();
        return -1;
    }
    m_deleted.fill(false, m_rows.size());
    m_open = true;
    m_current = 0;
    return m_rows.isEmpty() ? 0 : 1;
}

// Drops a pending change without storing it; the destructor does the same.
void CAdoRecordSet::Close()
{
    m_open = false;
    m_table.clear();
    m_names.clear();
    m_rows.clear();
    m_rowIds.clear();
    m_deleted.clear();
    m_current = 0;
    m_edit = NoEdit;
    m_changes.clear();
}

bool CAdoRecordSet::AtRow() const
{
    return m_open && m_current >= 0 && m_current < m_rows.size();
}

bool CAdoRecordSet::Editable() const
{
    return m_open && !m_table.isEmpty() && m_connection && m_connection->IsOpen();
}

// Returns 0 and leaves the position alone when every row is deleted or the pending change is
// refused.
int CAdoRecordSet::MoveFirst()
{
    if (!m_open || !FlushPending())
        return 0;
    for (int i = 0; i < m_rows.size(); ++i) {
        if (!m_deleted[i]) {
            m_current = i;
            return 1;
        }
    }
    return 0;
}

int CAdoRecordSet::MoveNext()
{
    if (!AtRow() || !FlushPending())
        return 0;
    // Deleted rows are skipped: with rows 0 to 2 and row 1 deleted, row 0 leads to 2. The next
    // move reaches 3, past the end, and still returns 1; only a move from there returns 0.
    int next = m_current + 1;
    while (next < m_rows.size() && m_deleted[next])
        ++next;
    m_current = next;
    return 1;
}

int CAdoRecordSet::MoveLast()
{
    if (!m_open || !FlushPending())
        return 0;
    for (int i = int(m_rows.size()) - 1; i >= 0; --i) {
        if (!m_deleted[i]) {
            m_current = i;
            return 1;
        }
    }
    return 0;
}

bool CAdoRecordSet::IsEOF() const
{
    return !m_open || m_current >= m_rows.size();
}

int CAdoRecordSet::GetRecordCount() const
{
    return int(m_deleted.count(false));
}

int CAdoRecordSet::GetFieldCount() const
{
    return m_open ? int(m_names.size()) : -1;
}

QString CAdoRecordSet::GetFieldName(int index) const
{
    return m_open ? m_names.value(index) : QString();
}

int CAdoRecordSet::GetFieldValue(const QString& name, QString& value) const
{
    // The first match wins when two columns share a name.
    for (int i = 0; i < m_names.size(); ++i) {
        if (m_names[i].compare(name, Qt::CaseInsensitive) == 0)
            return GetFieldValue(i, value);
    }
    return 0;
}

int CAdoRecordSet::GetFieldValue(int index, QString& value) const
{
    if (!AtRow() || m_deleted[m_current] || index < 0 || index >= m_names.size())
        return 0;
    value = AdoValueToText(m_rows[m_current][index]);
    return 1;
}

int CAdoRecordSet::AddNew()
{
    if (!Editable() || !FlushPending())
        return 0;
    // The new row's values are all null and read as empty text. Its id stays -1 until Update
    // inserts it.
    m_rows << QVector<QVariant>(m_names.size());
    m_rowIds << -1;
    m_deleted << false;
    m_current = int(m_rows.size()) - 1;
    m_edit = Adding;
    m_changes.clear();
    return 1;
}

void CAdoRecordSet::SetFieldValue(int index, const QVariant& value)
{
    if (!AtRow() || m_deleted[m_current] || index < 0 || index >= m_names.size())
        return;
    // Only the first change to a row saves the original, so CancelUpdate can undo several changes
    // at once. An added row stays in Adding and needs no copy.
    if (m_edit == NoEdit) {
        m_edit = Editing;
        m_original = m_rows[m_current];
    }
    m_rows[m_current][index] = value;
    m_changes.insert(index, value);
}

int CAdoRecordSet::Update()
{
    if (m_edit == NoEdit)
        return m_open ? 1 : 0;
    if (!Editable() || !AtRow())
        return 0;
    QSqlQuery query(m_connection->Database());
    QStringList columns;
    // The map is ordered by column index, so this loop and the binding loop below visit the
    // columns in the same order and each value meets its own placeholder.
    for (auto it = m_changes.cbegin(); it != m_changes.cend(); ++it)
        columns << QuoteSqlIdentifier(m_names[it.key()]);
    const QString table = QuoteSqlIdentifier(m_table);
    QString sql;
    if (m_edit == Adding) {
        sql = columns.isEmpty()
            ? QStringLiteral("insert into %1 default values").arg(table)
            : QStringLiteral("insert into %1 (%2) values (%3)")
                  .arg(table, columns.join(QLatin1Char(',')),
                       QStringList(columns.size(), QStringLiteral("?")).join(QLatin1Char(',')));
    } else {
        if (columns.isEmpty()) {
            m_edit = NoEdit;
            return 1;
        }
        // The separator supplies every "= ?" but the last, which the template holds: columns a and
        // b give set a = ?, b = ?, with the names quoted. The row id is bound last.
        sql = QStringLiteral("update %1 set %2 = ? where rowid = ?").arg(table, columns.join(QStringLiteral(" = ?, ")));
    }
    // A failure here or in exec leaves the edit pending, so the caller can correct a value and try
    // again or call CancelUpdate.
    if (!query.prepare(sql)) {
        m_connection->AddError(query.lastError());
        return 0;
    }
    for (const QVariant& value : std::as_const(m_changes))
        query.addBindValue(value);
    if (m_edit == Editing)
        query.addBindValue(m_rowIds[m_current]);
    if (!query.exec()) {
        m_connection->AddError(query.lastError());
        return 0;
    }
    // The new row takes its database id now, so that later updates and deletes can find it.
    if (m_edit == Adding)
        m_rowIds[m_current] = query.lastInsertId().toLongLong();
    m_edit = NoEdit;
    m_changes.clear();
    return 1;
}

int CAdoRecordSet::Delete()
{
    if (!Editable() || !AtRow() || m_deleted[m_current])
        return 0;
    if (m_edit == Adding) {
        // A row never stored is only dropped.
        m_edit = NoEdit;
        m_changes.clear();
        m_deleted[m_current] = true;
        return 1;
    }
    QSqlQuery query(m_connection->Database());
    query.prepare(QStringLiteral("delete from %1 where rowid = ?").arg(QuoteSqlIdentifier(m_table)));
    query.addBindValue(m_rowIds[m_current]);
    if (!query.exec()) {
        m_connection->AddError(query.lastError());
        return 0;
    }
    // Deleting also drops a pending change to the row. The position stays on the flagged row,
    // which gives no values until a move leaves it.
    m_edit = NoEdit;
    m_changes.clear();
    m_deleted[m_current] = true;
    return 1;
}

void CAdoRecordSet::CancelUpdate()
{
    // An added row was never stored, so flagging it is enough; the database is not touched.
    if (m_edit == Adding)
        m_deleted[m_current] = true;
    else if (m_edit == Editing)
        m_rows[m_current] = m_original;
    m_edit = NoEdit;
    m_changes.clear();
}

// Returns 1 when nothing is pending, otherwise the result of Update, so callers stop where they
// are if the change is refused.
int CAdoRecordSet::FlushPending()
{
    return m_edit == NoEdit ? 1 : Update();
}
