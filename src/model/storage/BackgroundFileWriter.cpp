#include "model/storage/BackgroundFileWriter.h"

#include "model/storage/FileBytes.h"
#include "platform/OffThread.h"

#include <QMetaObject>
#include <QObject>

CBackgroundFileWriter::CBackgroundFileWriter() : m_receiver(std::make_unique<QObject>()) {}

CBackgroundFileWriter::~CBackgroundFileWriter()
{
    if (m_writing.valid())
        m_writing.wait();
}

void CBackgroundFileWriter::Write(const QString& path, QByteArray bytes, std::function<void(bool)> done)
{
    Wait();
    m_done = std::move(done);
    const quint64 serial = ++m_serial;
    m_writing = RunOffThread([this, serial, path, bytes = std::move(bytes)] {
        m_written = SaveKeyedTreeFile(path, bytes, &m_outcome);
        // Dropped when the writer is gone by then, and passed over when Wait has handed this
        // write's result on already. Taking the future orders m_written before any read of it.
        QMetaObject::invokeMethod(
            m_receiver.get(), [this, serial] { if (serial == m_serial) Wait(); }, Qt::QueuedConnection);
    });
}

void CBackgroundFileWriter::Wait()
{
    if (!m_writing.valid())
        return;
    m_writing.get();
    // Taken first: the handler may start the next write.
    const std::function<void(bool)> done = std::exchange(m_done, nullptr);
    if (done)
        done(m_written);
}
