#pragma once
// The floor's part for work that writes files: the files the work wrote, recorded once, written
// again as the program writes a file (WriteFileAtomically: temporary file, flush, sync, rename,
// folder synced). The copies go beside the work's files, into the same folders, so that a figure
// weighs both sides' waits for the same disk alike. The copies are removed when this goes.
#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

class CWrittenFiles {
public:
    CWrittenFiles() = default;
    CWrittenFiles(const CWrittenFiles&) = delete;
    CWrittenFiles& operator=(const CWrittenFiles&) = delete;
    ~CWrittenFiles();

    // Runs the work once and records every file it wrote through the atomic writer, with the bytes
    // the file holds after it; false when the work failed or left a file unreadable.
    bool Record(const std::function<bool()>& work);
    // Writes each recorded file's bytes to its copy, on that many threads at once as the work wrote
    // them (each thread taking the next file), a missing folder made first as the program makes
    // its folders; false when one failed.
    bool WriteCopies(int threads = 1) const;
    // Removes the copies, for work that writes into an emptied folder each time.
    void RemoveCopies() const;

    qsizetype Files() const { return m_files.size(); }
    qint64 Bytes() const;

private:
    struct File {
        QString copyPath;
        QByteArray bytes;
    };
    QList<File> m_files;
};
