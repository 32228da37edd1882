#pragma once
// Files as whole blocks of bytes, for the keyed tree files.
#include "model/storage/FileRefusal.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

// Atomic: the old file stays as it was unless the new one was written completely and reached the
// disk (QSaveFile; a failed sync is a failed write).
bool WriteFileAtomically(const QString& filePath, const QByteArray& bytes);

// The step that brings a written file's bytes to the disk: fdatasync on the open descriptor,
// false when it fails. A test puts in a step of its own, to fail as a failing disk does; the
// previous step is returned. Set it while no save is running.
using FileSyncStep = std::function<bool(int descriptor)>;
FileSyncStep SetFileSyncStep(FileSyncStep step);
// A keyed tree file written atomically; once it is written, the temporaries that saves of it
// killed midway left beside it are removed.
bool SaveKeyedTreeFile(const QString& filePath, const QByteArray& bytes);
// The bytes of a keyed tree file; none, `why` saying why, when it is not a regular file, cannot
// be read, is larger than the file form allows or does not begin with its header (its body then
// unread).
std::optional<QByteArray> ReadKeyedTreeFile(const QString& filePath, FileRefusal* why = nullptr);
