/*
 * Records which files some work writes, then writes their bytes again as copies. Record listens at
 * the atomic writer's write step while the work runs, then reads the finished files into m_files.
 * WriteCopies and RemoveCopies both go by that list, so Record has to come first.
 */
#include "WrittenFiles.h"

#include "platform/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QMutex>
#include <QSet>

#include <atomic>
#include <numeric>
#include <thread>
#include <vector>

CWrittenFiles::~CWrittenFiles()
{
    RemoveCopies();
}

bool CWrittenFiles::Record(const std::function<bool()>& work)
{
    // Every byte the atomic writer hands to a file passes its write step, on whichever thread
    // writes; the step names the file being replaced.
    QMutex guard;
    QStringList paths;
    QSet<QString> seen;
    FileWriteStep write;
    // The step that was set before is kept in write, which the new step calls to do the real
    // writing and which is put back after the work. The lambda refers to locals here, so it must
    // not stay set after Record returns.
    write = SetFileWriteStep([&](QIODevice& device, const char* bytes, qint64 size) {
        if (const auto* file = qobject_cast<const QFileDevice*>(&device)) {
            const QMutexLocker locked(&guard);
            // A file may be written in many pieces; only the first adds its path.
            if (!seen.contains(file->fileName())) {
                seen.insert(file->fileName());
                paths.append(file->fileName());
            }
        }
        return write(device, bytes, size);
    });
    const bool worked = work();
    SetFileWriteStep(write);

    // The old copies go before the list is cleared, since their paths are known only from it.
    RemoveCopies();
    m_files.clear();
    for (const QString& path : std::as_const(paths)) {
        QFile written(path);
        if (!written.open(QIODevice::ReadOnly))
            return false;
        const QFileInfo info(path);
        m_files.append({info.absolutePath() + QStringLiteral("/floor-") + info.fileName(), written.readAll()});
    }
    return worked;
}

bool CWrittenFiles::WriteCopies(int threads) const
{
    QSet<QString> folders;
    for (const File& file : m_files)
        folders.insert(QFileInfo(file.copyPath).absolutePath());
    for (const QString& folder : std::as_const(folders))
        if (!QDir().mkpath(folder))
            return false;
    std::atomic<qsizetype> next = 0;
    std::atomic<bool> written = true;
    const auto writeNext = [&] {
        // The atomic counter gives each index to one thread only. A failed copy clears the flag
        // but the remaining files are still written.
        for (qsizetype i = next++; i < m_files.size(); i = next++)
            if (!WriteFileAtomically(m_files[i].copyPath, m_files[i].bytes))
                written = false;
    };
    std::vector<std::thread> others;
    // The calling thread works too, so 4 threads start 3 others.
    for (int i = 1; i < threads; ++i)
        others.emplace_back(writeNext);
    writeNext();
    for (std::thread& other : others)
        other.join();
    return written;
}

void CWrittenFiles::RemoveCopies() const
{
    for (const File& file : m_files)
        QFile::remove(file.copyPath);
}

qint64 CWrittenFiles::Bytes() const
{
    return std::accumulate(m_files.begin(), m_files.end(), qint64(0),
                           [](qint64 sum, const File& file) { return sum + file.bytes.size(); });
}
