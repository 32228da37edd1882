#pragma once
// Files as whole blocks of bytes, for the keyed tree files.
#include "model/storage/FileRefusal.h"
#include "platform/AtomicFile.h"

#include <QByteArray>
#include <QString>

#include <optional>

// A keyed tree file written atomically; once it is in place, the temporaries that saves of it
// killed midway left beside it are removed. True when it is in place, `outcome` saying how the
// write ended (WriteFileAtomically).
bool SaveKeyedTreeFile(const QString& filePath, const QByteArray& bytes, FileWriteOutcome* outcome = nullptr);
// The bytes of a keyed tree file; none, `why` saying why, when it is not a regular file, cannot
// be read, is larger than the file form allows or does not begin with its header (its body then
// unread).
std::optional<QByteArray> ReadKeyedTreeFile(const QString& filePath, FileRefusal* why = nullptr);
