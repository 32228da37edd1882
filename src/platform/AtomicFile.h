#pragma once
// The one atomic file write of the program: every file it writes goes through it.
#include <QByteArray>
#include <QString>

#include <functional>

// Atomic: the old file stays as it was unless the new one was written completely and reached the
// disk (QSaveFile; a failed flush or sync is a failed write). A failure leaves no temporary
// behind and puts the system's error number (errno) of the step that failed in `error`, 0 when
// the step gave none.
bool WriteFileAtomically(const QString& filePath, const QByteArray& bytes, int* error = nullptr);

// The step that brings a written file's bytes to the disk: fdatasync on the open descriptor,
// false with errno set when it fails. A test puts in a step of its own, to fail as a full or
// failing disk does; the previous step is returned. Set it while no save is running.
using FileSyncStep = std::function<bool(int descriptor)>;
FileSyncStep SetFileSyncStep(FileSyncStep step);
