#pragma once
// Slots of one size for objects made by the thousand at once (a project's load items, a
// regrouping's systems): taken one by one from the heap, each would fault its own fresh pages in
// and cost a search of the heap's free lists. Slots come instead from blocks the kernel hands
// over already filled, and a released slot serves the next object. Blocks stay for the life of
// the process.
#include <cstddef>
#include <mutex>
#include <vector>

class CSlotPool {
public:
    // Slots of at least that size, aligned for any type; the smallest block holds that many.
    CSlotPool(std::size_t slotSize, std::ptrdiff_t smallestBlock);
    CSlotPool(const CSlotPool&) = delete;
    CSlotPool& operator=(const CSlotPool&) = delete;

    // Memory for an object of that size: a slot, or the heap's for a larger object, where pools
    // are off or when the kernel gave no block. Release takes it back whichever it was.
    void* Allocate(std::size_t size);
    void Release(void* memory, std::size_t size);

    // A slot, or null when the kernel gave no memory.
    void* Take();
    void Give(void* slot);
    // Makes room for that many more objects, in one block when the free slots are too few.
    void Reserve(std::ptrdiff_t count);

    // Whether pools hand out slots at all: address sanitizer builds keep every object on the
    // heap, which checks its memory.
    static bool IsEnabled();

private:
    void AddBlock(std::ptrdiff_t slotCount);

    const std::size_t m_slotSize;
    const std::ptrdiff_t m_smallestBlock;
    std::mutex m_mutex;
    // The free slots by their addresses, not chained through the slots themselves: taking one
    // then never waits for a slot's memory to come in before the next can be found.
    std::vector<void*> m_free;
    char* m_fresh = nullptr;
    char* m_freshEnd = nullptr;
    std::ptrdiff_t m_slotsInBlocks = 0;
};
