#pragma once
// Saves keyed tree files (SaveKeyedTreeFile: temporary file, flush, rename, stale temporaries
// removed) on a worker thread, so that the caller waits only while it makes the bytes (where no
// thread can be had, the file is written before Write returns). One write at a time: a write
// begun while another runs, and Wait, wait for the one before to end.
#include "platform/FileWriteOutcome.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <future>
#include <memory>

class QObject;

class CBackgroundFileWriter {
public:
    // The results go to the thread that makes the writer.
    CBackgroundFileWriter();
    // Waits for a write still running; its result is dropped.
    ~CBackgroundFileWriter();
    CBackgroundFileWriter(const CBackgroundFileWriter&) = delete;
    CBackgroundFileWriter& operator=(const CBackgroundFileWriter&) = delete;

    // Starts writing the bytes; `done` gets true when the new file is in place (LastOutcome says
    // whether it was made permanent), false when the old file was left as it was. It is called on
    // the writer's thread, from its event loop or from the next Write or Wait, whichever comes
    // first.
    void Write(const QString& path, QByteArray bytes, std::function<void(bool)> done);
    // Waits for the write running, if any, and hands its result on.
    void Wait();
    bool IsWriting() const { return m_writing.valid(); }
    // How the last write handed on ended; read it in `done`.
    const FileWriteOutcome& LastOutcome() const { return m_outcome; }

private:
    std::unique_ptr<QObject> m_receiver; // where the worker posts that it has ended
    std::future<void> m_writing;
    std::function<void(bool)> m_done;
    bool m_written = false;     // set by the worker before it ends
    FileWriteOutcome m_outcome; // likewise
    quint64 m_serial = 0;       // counts the writes begun
};
