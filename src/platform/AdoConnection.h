#pragma once
// One connection to a catalogue database. It stands where an ADO connection stood: the callers
// rely only on open/close/is-open and on the text of the errors met since it was last fetched.
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

class QSqlError;

class CAdoConnection {
public:
    // The catalogue is only read, except by the catalogue browser.
    enum OpenMode { ReadOnly, Writable };

    CAdoConnection();
    ~CAdoConnection();
    CAdoConnection(const CAdoConnection&) = delete;
    CAdoConnection& operator=(const CAdoConnection&) = delete;

    // Opens the database named by the connection string's "Data Source" (platform/
    // ConnectionString.h; other keys, such as the provider and the password, are accepted and not
    // needed by this store). True when opened; a missing file or one that is not a database fails
    // with its error kept. An open connection is closed first.
    bool Open(const QString& connectionString, OpenMode mode = ReadOnly);
    // Closes when open.
    void Close();
    bool IsOpen() const;
    bool IsWritable() const { return IsOpen() && m_mode == Writable; }

    // The errors met since the last call, one block each:
    // "Description: %s\r\n\r\nState: %s, Native: %d, Source: %s\r\n". Fetching clears them.
    QString GetLastErrorText();
    // The database's own code (SQLite's result code) of the last error met, 0 for none or an
    // error of ours; cleared when a connection is opened.
    int LastErrorCode() const { return m_lastCode; }

    // For record sets: the Qt connection (invalid when closed) and the error log.
    QSqlDatabase Database() const;
    void AddError(const QSqlError& error);
    void AddError(const QString& description, const QString& state, int native);

private:
    QString m_name;         // unique Qt connection name, registered only while open
    OpenMode m_mode = ReadOnly;
    QStringList m_errors;
    int m_lastCode = 0;
};
