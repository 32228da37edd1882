/*
 * Takes a folder's write permission away for an object's lifetime, and hashes a folder's files so
 * that two snapshots can be compared.
 */
#include "ReadOnlyFolder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

namespace {
// Execute stays, since without it the files inside could not be reached by path.
const QFileDevice::Permissions kReadOnly = QFileDevice::ReadOwner | QFileDevice::ExeOwner;
}

ReadOnlyFolder::ReadOnlyFolder(const QString& path) : m_path(path), m_set(QFile::setPermissions(path, kReadOnly))
{
}

ReadOnlyFolder::~ReadOnlyFolder()
{
    QFile::setPermissions(m_path, kReadOnly | QFileDevice::WriteOwner);
}

QMap<QString, QByteArray> FolderContents(const QString& path)
{
    QMap<QString, QByteArray> contents;
    const QDir folder(path);
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden)) {
        QFile file(folder.filePath(name));
        QCryptographicHash hash(QCryptographicHash::Sha256);
        if (file.open(QIODevice::ReadOnly))
            hash.addData(&file);
        // A file that cannot be opened still gets an entry, with the hash of no bytes.
        contents.insert(name, hash.result());
    }
    return contents;
}
