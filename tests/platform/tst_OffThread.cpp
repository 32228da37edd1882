// Work started off the calling thread runs on a thread of its own, or here before the call returns
// where no thread can be had; a job of the parallel-work pool then runs on the calling thread
// alone. Nothing is lost and nothing is thrown.
#include "platform/OffThread.h"
#include "platform/ParallelWork.h"

#include "support/NoNewThreads.h"

#include <QTest>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <vector>

class OffThreadTest : public QObject {
    Q_OBJECT
private slots:
    // First: the pool's threads are started with its first job.
    void poolWithoutThreadsRunsEveryPieceHere();
    void workRunsOnAThreadOfItsOwn();
    void workRunsHereWithoutAThread();
    void longLivedThreadOnlyWhereOneCanBeHad();
};

void OffThreadTest::poolWithoutThreadsRunsEveryPieceHere()
{
    NoNewThreads noThreads;
    QVERIFY(noThreads.Refused());
    const std::thread::id here = std::this_thread::get_id();
    std::vector<int> runs(100, 0);
    std::atomic<bool> elsewhere{false};
    RunInParallel(int(runs.size()), [&](int piece) {
        ++runs[size_t(piece)];
        if (std::this_thread::get_id() != here)
            elsewhere = true;
    });
    QCOMPARE(runs, std::vector<int>(100, 1));
    QVERIFY(!elsewhere);
    QCOMPARE(ParallelWorkThreads(), 1);
}

void OffThreadTest::workRunsOnAThreadOfItsOwn()
{
    std::future<std::thread::id> ran = RunOffThread([] { return std::this_thread::get_id(); });
    QVERIFY(ran.get() != std::this_thread::get_id());
}

void OffThreadTest::workRunsHereWithoutAThread()
{
    NoNewThreads noThreads;
    QVERIFY(noThreads.Refused());
    bool ran = false;
    std::future<std::thread::id> where = RunOffThread([&ran] {
        ran = true;
        return std::this_thread::get_id();
    });
    QVERIFY(ran);
    QCOMPARE(where.wait_for(std::chrono::seconds(0)), std::future_status::ready);
    QCOMPARE(where.get(), std::this_thread::get_id());
    // The work's exception comes with its result, as from a thread.
    std::future<int> failed = RunOffThread([]() -> int { throw std::runtime_error("no"); });
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, failed.get());
}

void OffThreadTest::longLivedThreadOnlyWhereOneCanBeHad()
{
    std::atomic<bool> ran{false};
    {
        NoNewThreads noThreads;
        QVERIFY(noThreads.Refused());
        std::thread refused = StartThreadIfPossible([&ran] { ran = true; });
        QVERIFY(!refused.joinable());
    }
    QVERIFY(!ran);
    std::thread started = StartThreadIfPossible([&ran] { ran = true; });
    QVERIFY(started.joinable());
    started.join();
    QVERIFY(ran);
}

QTEST_GUILESS_MAIN(OffThreadTest)
#include "tst_OffThread.moc"
