#pragma once
// How a write of the atomic writer (platform/AtomicFile) ended.
#include <QString>

struct FileWriteOutcome {
    enum State {
        // The old file, or none, as it was.
        NotWritten,
        // The new file in place and on the disk.
        Written,
        // The new file in place, but the disk failed to sync the folder after the rename: the
        // file's entry may not survive a power loss.
        NotMadePermanent,
    };
    State state = NotWritten;
    // The system's error number (errno) of the step that failed: why nothing was written, or why
    // the folder's sync failed; 0 when no step failed or none gave one.
    int error = 0;
    // Whether the new file took the place of one that stood there before.
    bool replaced = false;
    // The file it tells of, where one write makes several files and says which (the half of a
    // picture pair that failed, or was not made permanent); empty otherwise.
    QString file;

    // The file it tells of, else the path the write was asked for.
    QString FileOr(const QString& path) const { return file.isEmpty() ? path : file; }

    // The new file is at the path, made permanent or not.
    bool InPlace() const { return state != NotWritten; }
};
