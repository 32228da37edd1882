#pragma once
// The one atomic file write of the program: project saves and office documents go through it.
#include <QByteArray>
#include <QString>

#include <functional>

// Atomic: the old file stays as it was unless the new one was written completely and reached the
// disk (QSaveFile; a failed sync is a failed write). A failure leaves no temporary behind.
bool WriteFileAtomically(const QString& filePath, const QByteArray& bytes);

// The step that brings a written file's bytes to the disk: fdatasync on the open descriptor,
// false when it fails. A test puts in a step of its own, to fail as a failing disk does; the
// previous step is returned. Set it while no save is running.
using FileSyncStep = std::function<bool(int descriptor)>;
FileSyncStep SetFileSyncStep(FileSyncStep step);
