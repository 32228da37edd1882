#include "platform/ParallelWork.h"

#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace {
// Shared with the pool's tasks, which may start only after the job has ended: a late task finds
// no piece left and never touches the work.
struct Job {
    int count = 0;
    const std::function<void(int)>* work = nullptr;
    std::atomic<int> next{0};
    std::mutex mutex;
    std::condition_variable allDone;
    int done = 0;

    void TakePieces()
    {
        for (int piece = next.fetch_add(1); piece < count; piece = next.fetch_add(1)) {
            (*work)(piece);
            const std::lock_guard lock(mutex);
            if (++done == count)
                allDone.notify_all();
        }
    }
};
} // namespace

void RunInParallel(int count, const std::function<void(int)>& work)
{
    if (count <= 0)
        return;
    auto job = std::make_shared<Job>();
    job->count = count;
    job->work = &work;
    QThreadPool* pool = QThreadPool::globalInstance();
    const int helpers = std::min(count, pool->maxThreadCount()) - 1;
    for (int i = 0; i < helpers; ++i)
        pool->start([job] { job->TakePieces(); });
    job->TakePieces();
    std::unique_lock lock(job->mutex);
    job->allDone.wait(lock, [&job] { return job->done == job->count; });
}
