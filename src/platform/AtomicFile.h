#pragma once
// The one atomic file write of the program: every file it writes goes through it.
#include "platform/FileWriteOutcome.h"

#include <QByteArray>
#include <QSaveFile>
#include <QString>

#include <functional>

// Atomic: the old file stays as it was unless the new one was written completely and reached the
// disk (QSaveFile; a failed flush or sync is a failed write). The folder is synced after the
// rename; a failure there leaves the new file in place, not made permanent. True when the new file
// is in place. `outcome` says how the write ended, with the system's error number (errno) of the
// step that failed (kNothingWrittenError for a write that took too few bytes without one, 0 for
// another step that gave none); a write that failed leaves no temporary behind.
bool WriteFileAtomically(const QString& filePath, const QByteArray& bytes, FileWriteOutcome* outcome = nullptr);

// The same write given in pieces, for a file made as it is written (a long report needs no copy
// of itself in memory). Nothing replaces the old file before Commit; a writer destroyed without
// a Commit leaves the old file as it was and no temporary behind.
class CAtomicFileWriter {
public:
    explicit CAtomicFileWriter(const QString& filePath);
    CAtomicFileWriter(const CAtomicFileWriter&) = delete;
    CAtomicFileWriter& operator=(const CAtomicFileWriter&) = delete;

    // Appends the bytes; once a step has failed, nothing more is written.
    void Write(const char* bytes, qsizetype size);
    void Write(const QByteArray& bytes) { Write(bytes.constData(), bytes.size()); }
    // Puts the file in place as WriteFileAtomically does, with the error of the first step that
    // failed, opening included.
    bool Commit(FileWriteOutcome* outcome = nullptr);

private:
    QSaveFile m_file;
    bool m_failed = false;
    int m_error = 0;
};

// The step that brings a written file's bytes to the disk: fdatasync on the open descriptor,
// false with errno set when it fails. A test puts in a step of its own, to fail as a full or
// failing disk does; the previous step is returned. Set it while no save is running.
using FileSyncStep = std::function<bool(int descriptor)>;
FileSyncStep SetFileSyncStep(FileSyncStep step);

// The step that brings the folder's entries to the disk after the rename: fsync on the folder's
// descriptor. Put in by a test as the file's step is; its failure leaves the new file in place.
FileSyncStep SetFolderSyncStep(FileSyncStep step);

// The step that hands bytes to the file: QIODevice::write, the count taken or -1. A test puts in
// a step of its own, to take nothing without an error as a full device may; the previous step is
// returned. Set it while no save is running.
using FileWriteStep = std::function<qint64(QIODevice& file, const char* bytes, qint64 size)>;
FileWriteStep SetFileWriteStep(FileWriteStep step);

// The error of a write that took fewer bytes than it was given and named no error of the system:
// nothing more could be written, as on a full disk that does not say so. No errno value.
inline constexpr int kNothingWrittenError = -1;
