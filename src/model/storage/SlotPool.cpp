#include "model/storage/SlotPool.h"

#include <sys/mman.h>

#include <algorithm>
#include <new>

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

void* CSlotPool::Take()
{
    const std::lock_guard lock(m_mutex);
    if (!m_free.empty()) {
        void* slot = m_free.back();
        m_free.pop_back();
        return slot;
    }
    if (m_fresh == m_freshEnd)
        AddBlock(std::max(m_smallestBlock, m_slotsInBlocks / 2));
    if (m_fresh == m_freshEnd)
        return nullptr;
    void* slot = m_fresh;
    m_fresh += m_slotSize;
    return slot;
}

void CSlotPool::Give(void* memory)
{
    const std::lock_guard lock(m_mutex);
    // Room for every slot of the blocks is kept: only memory the heap gave for want of a block
    // can make the list grow here.
    m_free.push_back(memory);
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
    m_fresh = static_cast<char*>(block);
    m_freshEnd = m_fresh + bytes;
    m_slotsInBlocks += slotCount;
}
