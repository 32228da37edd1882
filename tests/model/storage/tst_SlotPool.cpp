// Slots handed out on several threads at once: never one slot to two objects, freed slots serve
// later objects before fresh ones, and a thread's slots go back to the pool when it ends.
#include "model/storage/SlotPool.h"

#include <QSet>
#include <QTest>

#include <algorithm>
#include <cstring>
#include <thread>
#include <vector>

class SlotPoolTest : public QObject {
    Q_OBJECT
private slots:
    void threadsNeverShareASlot();
    void freedSlotsComeBeforeFreshOnes();
    void aThreadsSlotsOutliveIt();
};

void SlotPoolTest::threadsNeverShareASlot()
{
    if (!CSlotPool::IsEnabled())
        QSKIP("pools are off in sanitized builds");
    // Pools live for the process.
    auto* pool = new CSlotPool(48, 16);
    constexpr int kThreads = 4;
    constexpr int kSlots = 3000;
    std::vector<std::vector<void*>> taken(kThreads);
    const auto work = [&](int thread) {
        // Taking, giving some back and taking again, so that freed and fresh slots mix.
        for (int round = 0; round < 3; ++round) {
            for (int i = 0; i < kSlots / 3; ++i)
                taken[size_t(thread)].push_back(pool->Take());
            for (int i = 0; i < kSlots / 6; ++i) {
                pool->Give(taken[size_t(thread)].back());
                taken[size_t(thread)].pop_back();
            }
        }
        // Each object writes its whole slot: two objects in one slot would overwrite each other.
        for (void* slot : taken[size_t(thread)])
            std::memset(slot, thread + 1, 48);
    };
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back(work, t);
    for (std::thread& thread : threads)
        thread.join();
    QSet<void*> all;
    for (int t = 0; t < kThreads; ++t) {
        for (void* slot : taken[size_t(t)]) {
            QVERIFY(slot);
            QVERIFY(!all.contains(slot));
            all.insert(slot);
            const auto* bytes = static_cast<const unsigned char*>(slot);
            QVERIFY(std::all_of(bytes, bytes + 48, [t](unsigned char b) { return b == t + 1; }));
        }
    }
}

void SlotPoolTest::freedSlotsComeBeforeFreshOnes()
{
    if (!CSlotPool::IsEnabled())
        QSKIP("pools are off in sanitized builds");
    auto* pool = new CSlotPool(32, 8);
    std::vector<void*> held;
    for (int i = 0; i < 500; ++i)
        held.push_back(pool->Take());
    QSet<void*> freed;
    for (size_t i = 0; i < held.size(); i += 2) {
        freed.insert(held[i]);
        pool->Give(held[i]);
    }
    for (int i = 0; i < freed.size(); ++i)
        QVERIFY(freed.contains(pool->Take()));
}

void SlotPoolTest::aThreadsSlotsOutliveIt()
{
    if (!CSlotPool::IsEnabled())
        QSKIP("pools are off in sanitized builds");
    auto* pool = new CSlotPool(32, 8);
    QSet<void*> freedThere;
    std::thread([&] {
        std::vector<void*> held;
        for (int i = 0; i < 40; ++i)
            held.push_back(pool->Take());
        for (void* slot : held) {
            pool->Give(slot);
            freedThere.insert(slot);
        }
    }).join();
    // Every slot the ended thread held, freed or never used, serves this one before any new.
    QSet<void*> here;
    for (int i = 0; i < freedThere.size(); ++i)
        here.insert(pool->Take());
    QVERIFY(freedThere.size() == 40);
    QCOMPARE(here.intersect(freedThere).size(), 40);
}

QTEST_GUILESS_MAIN(SlotPoolTest)
#include "tst_SlotPool.moc"
