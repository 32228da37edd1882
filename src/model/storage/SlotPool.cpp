#include "model/storage/SlotPool.h"

#include <sys/mman.h>

#include <algorithm>
#include <new>
#include <tuple>

namespace {
constexpr std::size_t kAlignment = alignof(std::max_align_t);

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kEnabled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kEnabled = false;
#else
constexpr bool kEnabled = true;
#endif
#else
constexpr bool kEnabled = true;
#endif
} // namespace

CSlotPool::CSlotPool(std::size_t slotSize, std::ptrdiff_t smallestBlock)
    : m_slotSize((std::max<std::size_t>(slotSize, 1) + kAlignment - 1) / kAlignment * kAlignment),
      m_smallestBlock(std::max<std::ptrdiff_t>(smallestBlock, 1))
{
}

bool CSlotPool::IsEnabled()
{
    return kEnabled;
}

void* CSlotPool::Allocate(std::size_t size)
{
    if (kEnabled && size <= m_slotSize)
        if (void* slot = Take())
            return slot;
    return ::operator new(size);
}

void CSlotPool::Release(void* memory, std::size_t size)
{
    if (!memory)
        return;
    // Memory the heap gave for want of a block is of the slot's size all the same: it joins them.
    if (kEnabled && size <= m_slotSize)
        Give(memory);
    else
        ::operator delete(memory);
}

// Slots a thread keeps at hand, for each pool it has used.
struct CSlotPool::KeptSlots {
    // Slots moved at a time between a thread and its pool.
    static constexpr std::size_t kBatch = 32;

    CSlotPool* pool = nullptr;
    std::vector<void*> freed;
    char* fresh = nullptr;
    char* freshEnd = nullptr;
};

// The slots of every pool a thread has used, given back to their pools when the thread ends.
class CThreadSlots {
public:
    CThreadSlots() = default;
    CThreadSlots(const CThreadSlots&) = delete;
    CThreadSlots& operator=(const CThreadSlots&) = delete;
    ~CThreadSlots()
    {
        for (CSlotPool::KeptSlots& kept : m_pools) {
            // Unused fresh slots go first, to be handed out after the freed ones.
            std::vector<void*> all;
            for (; kept.fresh != kept.freshEnd; kept.fresh += kept.pool->m_slotSize)
                all.push_back(kept.fresh);
            all.insert(all.end(), kept.freed.begin(), kept.freed.end());
            kept.pool->GiveFreed(all, all.size());
        }
    }

    CSlotPool::KeptSlots& Of(CSlotPool* pool)
    {
        // A handful of pools at most: a look along them is quicker than any table.
        for (CSlotPool::KeptSlots& kept : m_pools)
            if (kept.pool == pool)
                return kept;
        m_pools.push_back({});
        m_pools.back().pool = pool;
        m_pools.back().freed.reserve(2 * CSlotPool::KeptSlots::kBatch);
        return m_pools.back();
    }

private:
    std::vector<CSlotPool::KeptSlots> m_pools;
};

CSlotPool::KeptSlots& CSlotPool::OfThisThread()
{
    thread_local CThreadSlots kept;
    return kept.Of(this);
}

void* CSlotPool::Take()
{
    KeptSlots& kept = OfThisThread();
    if (kept.freed.empty() && m_freeCount.load(std::memory_order_relaxed) > 0)
        TakeFreed(kept.freed, KeptSlots::kBatch);
    if (!kept.freed.empty()) {
        void* slot = kept.freed.back();
        kept.freed.pop_back();
        return slot;
    }
    if (kept.fresh == kept.freshEnd)
        std::tie(kept.fresh, kept.freshEnd) = TakeFresh(KeptSlots::kBatch);
    if (kept.fresh == kept.freshEnd)
        return nullptr;
    void* slot = kept.fresh;
    kept.fresh += m_slotSize;
    return slot;
}

void CSlotPool::Give(void* memory)
{
    KeptSlots& kept = OfThisThread();
    kept.freed.push_back(memory);
    // The slots freed longest ago go back; those freed last serve this thread's next objects.
    if (kept.freed.size() >= 2 * KeptSlots::kBatch)
        GiveFreed(kept.freed, KeptSlots::kBatch);
}

void CSlotPool::TakeFreed(std::vector<void*>& kept, std::size_t count)
{
    const std::lock_guard lock(m_mutex);
    const std::size_t taken = std::min(count, m_free.size());
    kept.insert(kept.end(), m_free.end() - std::ptrdiff_t(taken), m_free.end());
    m_free.resize(m_free.size() - taken);
    m_freeCount.store(m_free.size(), std::memory_order_relaxed);
}

void CSlotPool::GiveFreed(std::vector<void*>& kept, std::size_t count)
{
    const std::lock_guard lock(m_mutex);
    // Room for every slot of the blocks is kept: only memory the heap gave for want of a block
    // can make the list grow here.
    m_free.insert(m_free.end(), kept.begin(), kept.begin() + std::ptrdiff_t(count));
    kept.erase(kept.begin(), kept.begin() + std::ptrdiff_t(count));
    m_freeCount.store(m_free.size(), std::memory_order_relaxed);
}

std::pair<char*, char*> CSlotPool::TakeFresh(std::ptrdiff_t count)
{
    const std::lock_guard lock(m_mutex);
    if (m_fresh == m_freshEnd)
        AddBlock(std::max(m_smallestBlock, m_slotsInBlocks / 2));
    char* const run = m_fresh;
    m_fresh += std::min(count, (m_freshEnd - m_fresh) / std::ptrdiff_t(m_slotSize)) * std::ptrdiff_t(m_slotSize);
    return {run, m_fresh};
}

void CSlotPool::Reserve(std::ptrdiff_t count)
{
    const std::lock_guard lock(m_mutex);
    const std::ptrdiff_t freeCount = std::ptrdiff_t(m_free.size());
    const std::ptrdiff_t available = freeCount + (m_freshEnd - m_fresh) / std::ptrdiff_t(m_slotSize);
    if (count > available)
        AddBlock(std::max(m_smallestBlock, count - freeCount));
}

// A new block's slots are handed out in order, so that each is first written by the object made
// in it.
void CSlotPool::AddBlock(std::ptrdiff_t slotCount)
{
    const std::size_t bytes = std::size_t(slotCount) * m_slotSize;
    // MAP_POPULATE: the pages arrive filled in one call instead of faulting in one by one.
    void* block = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    if (block == MAP_FAILED)
        return;
    m_free.reserve(std::size_t(m_slotsInBlocks + slotCount));
    // What is left of the block before goes to the free slots.
    for (; m_fresh != m_freshEnd; m_fresh += m_slotSize)
        m_free.push_back(m_fresh);
    m_freeCount.store(m_free.size(), std::memory_order_relaxed);
    m_fresh = static_cast<char*>(block);
    m_freshEnd = m_fresh + bytes;
    m_slotsInBlocks += slotCount;
}
