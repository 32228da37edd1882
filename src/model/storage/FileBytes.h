#pragma once
// Files as whole blocks of bytes, for the keyed tree files.
#include <QByteArray>
#include <QString>

#include <optional>

// Atomic: the old file stays as it was unless the new one was written completely (QSaveFile).
bool WriteFileAtomically(const QString& filePath, const QByteArray& bytes);
// The bytes of a file whose size a keyed tree file can have; none when it cannot be read.
std::optional<QByteArray> ReadKeyedTreeFile(const QString& filePath);
