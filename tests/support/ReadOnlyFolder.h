#pragma once
// A folder made read-only for the life of a test, to show that nothing is written into it; it is
// writable again afterwards, so its fixture can remove it. Root writes into it all the same, so
// tests compare the folder's contents too.
#include <QByteArray>
#include <QMap>
#include <QString>

class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString& path);
    ~ReadOnlyFolder();
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    // False when the permissions could not be changed.
    bool IsSet() const { return m_set; }

private:
    QString m_path;
    bool m_set;
};

// The folder's files (not its sub-folders) by name, each with a hash of its bytes.
QMap<QString, QByteArray> FolderContents(const QString& path);
