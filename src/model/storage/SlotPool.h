#pragma once
// Slots of one size for objects made by the thousand at once (a project's load items, a
// regrouping's systems): taken one by one from the heap, each would fault its own fresh pages in
// and cost a search of the heap's free lists. Slots come instead from blocks the kernel hands
// over already filled, and a released slot serves the next object. Blocks stay for the life of
// the process.
#include <atomic>
#include <cstddef>
#include <mutex>
#include <utility>
#include <vector>

class CSlotPool {
public:
    // Slots of at least that size, aligned for any type; the smallest block holds that many.
    CSlotPool(std::size_t slotSize, std::ptrdiff_t smallestBlock);
    // A pool lives as long as the process: threads keep slots of it at hand until they end.
    ~CSlotPool() = delete;
    CSlotPool(const CSlotPool&) = delete;
    CSlotPool& operator=(const CSlotPool&) = delete;

    // Memory for an object of that size: a slot, or the heap's for a larger object, where pools
    // are off or when the kernel gave no block. Release takes it back whichever it was.
    void* Allocate(std::size_t size);
    void Release(void* memory, std::size_t size);

    // A slot, or null when the kernel gave no memory: a slot freed last on this thread, another
    // freed slot, or a fresh one, in that order. Each thread keeps a few slots at hand, so that
    // threads making objects side by side seldom wait for one another.
    void* Take();
    void Give(void* slot);
    // Makes room for that many more objects, in one block when the free slots are too few.
    void Reserve(std::ptrdiff_t count);

    // Whether pools hand out slots at all: address sanitizer builds keep every object on the
    // heap, which checks its memory.
    static bool IsEnabled();

private:
    friend class CThreadSlots;
    struct KeptSlots;
    KeptSlots& OfThisThread();
    // Moves up to `count` freed slots to the end of `kept`, the latest freed last.
    void TakeFreed(std::vector<void*>& kept, std::size_t count);
    // Takes back the first `count` of `kept`.
    void GiveFreed(std::vector<void*>& kept, std::size_t count);
    // A run of up to `count` fresh slots in address order; an empty one when the kernel gave no
    // memory.
    std::pair<char*, char*> TakeFresh(std::ptrdiff_t count);
    void AddBlock(std::ptrdiff_t slotCount);

    const std::size_t m_slotSize;
    const std::ptrdiff_t m_smallestBlock;
    std::mutex m_mutex;
    // The free slots by their addresses, not chained through the slots themselves: taking one
    // then never waits for a slot's memory to come in before the next can be found.
    std::vector<void*> m_free;
    // m_free's size, read without the lock: a thread finding it 0 goes on with fresh slots.
    std::atomic<std::size_t> m_freeCount = 0;
    char* m_fresh = nullptr;
    char* m_freshEnd = nullptr;
    std::ptrdiff_t m_slotsInBlocks = 0;
};
