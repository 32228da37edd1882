// Pieces of one job run side by side: each exactly once, all finished on return, also after the
// work threads have gone to sleep, and a job started from inside another still ends.
#include "platform/ParallelWork.h"

#include <QElapsedTimer>
#include <QTest>
#include <QThread>

#include <atomic>
#include <mutex>
#include <set>
#include <vector>

class ParallelWorkTest : public QObject {
    Q_OBJECT
private slots:
    void everyPieceOnceBeforeReturning_data();
    void everyPieceOnceBeforeReturning();
    void sleepingThreadsWakeForTheNextJob();
    void jobsInsidePiecesEnd();
};

void ParallelWorkTest::everyPieceOnceBeforeReturning_data()
{
    QTest::addColumn<int>("count");
    for (int count : {0, 1, 2, 7, 64, 1000})
        QTest::addRow("%d pieces", count) << count;
}

void ParallelWorkTest::everyPieceOnceBeforeReturning()
{
    QFETCH(int, count);
    std::vector<std::atomic<int>> runs(size_t(std::max(count, 1)));
    std::mutex mutex;
    std::set<Qt::HANDLE> threads;
    RunInParallel(count, [&](int piece) {
        // Long enough for the pool's threads to take some.
        QThread::usleep(200);
        ++runs[size_t(piece)];
        const std::lock_guard lock(mutex);
        threads.insert(QThread::currentThreadId());
    });
    for (int i = 0; i < count; ++i)
        QCOMPARE(runs[size_t(i)].load(), 1);
    QVERIFY(count > 0 || threads.empty());
    if (count >= 64 && ParallelWorkThreads() > 1)
        QVERIFY(threads.size() > 1);
}

// Threads that found no work for a while sleep; a job posted then, or a wake before it, finds
// them all the same.
void ParallelWorkTest::sleepingThreadsWakeForTheNextJob()
{
    if (ParallelWorkThreads() < 2)
        QSKIP("one thread only");
    for (const bool wakeFirst : {false, true}) {
        QThread::msleep(20);
        if (wakeFirst)
            WakeParallelWork();
        // The caller, in its piece, waits for another thread to take the other one: only a
        // thread that never woke leaves it waiting (up to ten seconds, on a busy machine).
        const Qt::HANDLE caller = QThread::currentThreadId();
        std::atomic<bool> otherThreadCame = false;
        RunInParallel(2, [&](int) {
            if (QThread::currentThreadId() != caller) {
                otherThreadCame = true;
                return;
            }
            QElapsedTimer waited;
            waited.start();
            while (!otherThreadCame && waited.elapsed() < 10000)
                QThread::msleep(1);
        });
        QVERIFY2(otherThreadCame, wakeFirst ? "woken first" : "asleep");
    }
}

// A piece may spread its own work: the calling thread takes pieces itself, so no job waits for
// a pool whose threads all wait.
void ParallelWorkTest::jobsInsidePiecesEnd()
{
    std::atomic<int> inner = 0;
    const int outer = 4 * ParallelWorkThreads();
    RunInParallel(outer, [&](int) { RunInParallel(16, [&](int) { ++inner; }); });
    QCOMPARE(inner.load(), outer * 16);
}

QTEST_GUILESS_MAIN(ParallelWorkTest)
#include "tst_ParallelWork.moc"
