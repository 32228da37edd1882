#include "model/systems/SystemStorage.h"

#include "model/systems/UnitSystem.h"

#include <sys/mman.h>

#include <algorithm>
#include <mutex>
#include <new>

namespace {
constexpr std::size_t kAlignment = alignof(std::max_align_t);
constexpr std::size_t kSlotSize = (sizeof(CUnitSystem) + kAlignment - 1) / kAlignment * kAlignment;
// The smallest block: a few systems more should not cost a call into the kernel each.
constexpr std::ptrdiff_t kSmallestBlock = 64;

// Address sanitizer builds keep the heap, which checks every system's memory.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
#else
constexpr bool kPooled = true;
#endif

struct FreeSlot {
    FreeSlot* next;
};

class CSlotPool {
public:
    void* Take()
    {
        const std::lock_guard lock(m_mutex);
        if (FreeSlot* slot = m_free) {
            m_free = slot->next;
            --m_freeCount;
            return slot;
        }
        if (m_fresh == m_freshEnd)
            AddBlock(std::max(kSmallestBlock, m_slotsInBlocks / 2));
        if (m_fresh == m_freshEnd)
            return nullptr;
        void* slot = m_fresh;
        m_fresh += kSlotSize;
        return slot;
    }
    void Give(void* memory)
    {
        const std::lock_guard lock(m_mutex);
        auto* slot = static_cast<FreeSlot*>(memory);
        slot->next = m_free;
        m_free = slot;
        ++m_freeCount;
    }
    void Reserve(std::ptrdiff_t count)
    {
        const std::lock_guard lock(m_mutex);
        const std::ptrdiff_t available = m_freeCount + (m_freshEnd - m_fresh) / std::ptrdiff_t(kSlotSize);
        if (count > available)
            AddBlock(std::max(kSmallestBlock, count - m_freeCount));
    }

private:
    // Blocks stay for the life of the process; their slots go round. A new block's slots are
    // handed out in order, so that each is first written by the system made in it.
    void AddBlock(std::ptrdiff_t slotCount)
    {
        const std::size_t bytes = std::size_t(slotCount) * kSlotSize;
        // MAP_POPULATE: the pages arrive filled in one call instead of faulting in one by one.
        void* block = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
        if (block == MAP_FAILED)
            return;
        // What is left of the block before goes to the free slots.
        for (; m_fresh != m_freshEnd; m_fresh += kSlotSize) {
            auto* slot = reinterpret_cast<FreeSlot*>(m_fresh);
            slot->next = m_free;
            m_free = slot;
            ++m_freeCount;
        }
        m_fresh = static_cast<char*>(block);
        m_freshEnd = m_fresh + bytes;
        m_slotsInBlocks += slotCount;
    }

    mutable std::mutex m_mutex;
    FreeSlot* m_free = nullptr;
    std::ptrdiff_t m_freeCount = 0;
    char* m_fresh = nullptr;
    char* m_freshEnd = nullptr;
    std::ptrdiff_t m_slotsInBlocks = 0;
};

CSlotPool& Pool()
{
    static CSlotPool* pool = new CSlotPool;  // never destroyed: systems may outlive static objects
    return *pool;
}

bool Pooled(std::size_t size)
{
    return kPooled && size == sizeof(CUnitSystem);
}
} // namespace

namespace SystemStorage {
void* Allocate(std::size_t size)
{
    if (Pooled(size))
        if (void* slot = Pool().Take())
            return slot;
    return ::operator new(size);
}

void Release(void* slot, std::size_t size)
{
    if (!slot)
        return;
    if (Pooled(size))
        Pool().Give(slot);
    else
        ::operator delete(slot);
}

void Reserve(std::ptrdiff_t count)
{
    if (kPooled && count > 0)
        Pool().Reserve(count);
}

bool IsPooled()
{
    return kPooled;
}
} // namespace SystemStorage
