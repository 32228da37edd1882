#pragma once
// A record set on a catalogue connection, standing where an ADO static record set stood: the
// result rows are taken in their stored order when it opens, every value is read as text
// (AdoValueText.h), and a set opened on a table with OpenTable can add, change and delete rows.
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

class CAdoConnection;

class CAdoRecordSet {
public:
    explicit CAdoRecordSet(CAdoConnection* connection = nullptr);
    ~CAdoRecordSet();
    CAdoRecordSet(const CAdoRecordSet&) = delete;
    CAdoRecordSet& operator=(const CAdoRecordSet&) = delete;

    // Runs the SQL text with the values bound to its "?" placeholders. 1 when the result holds
    // at least one row, 0 when it is empty, -1 when there is no open connection or the query
    // failed (the error is kept by the connection). Positioned on the first row.
    int Open(const QString& sql, const QVariantList& values = {});
    // Opens every row of the table (name quoted here) for editing; results as Open.
    int OpenTable(const QString& table);
    void Close();
    bool IsOpen() const { return m_open; }

    // 1 done, 0 failed (no row to move to). Moving stores a pending change first.
    int MoveFirst();
    int MoveNext();
    int MoveLast();
    // True past the last row (and on an empty or closed set).
    bool IsEOF() const;
    int GetRecordCount() const;

    // Number of columns; -1 when not open.
    int GetFieldCount() const;
    // The column's name (positions from 0); empty when there is no such column.
    QString GetFieldName(int index) const;
    // 1 with the value as text; 0 at end, for an unknown column (names compare without case)
    // or a deleted row, and the output is then left as it was.
    int GetFieldValue(const QString& name, QString& value) const;
    int GetFieldValue(int index, QString& value) const;

    // Editing (OpenTable only). AddNew appends an empty row and makes it current; SetFieldValue
    // changes the current row; Update stores the change; Delete removes the current row. 1 done,
    // 0 failed (not editable, no current row, or the database refused it; the error is kept).
    int AddNew();
    void SetFieldValue(int index, const QVariant& value);
    int Update();
    int Delete();
    // Drops a pending change that could not be stored: the added row goes, a changed row gets
    // its stored values back.
    void CancelUpdate();

private:
    enum EditMode { NoEdit, Adding, Editing };

    bool AtRow() const;
    bool Editable() const;
    int FlushPending();
    int Fetch(const QString& sql, const QVariantList& values, bool withRowId);

    CAdoConnection* m_connection;
    bool m_open = false;
    QString m_table;                   // set by OpenTable; empty for a read-only set
    QStringList m_names;
    QVector<QVector<QVariant>> m_rows;
    QVector<qint64> m_rowIds;          // per row, for editing
    QVector<bool> m_deleted;
    int m_current = 0;                 // m_rows.size() means past the last row
    EditMode m_edit = NoEdit;
    QMap<int, QVariant> m_changes;     // column -> new value of the pending change
    QVector<QVariant> m_original;      // the changed row as stored
};
