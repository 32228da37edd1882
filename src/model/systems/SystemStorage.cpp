#include "model/systems/SystemStorage.h"

#include "model/storage/SlotPool.h"
#include "model/systems/UnitSystem.h"

#include <new>

namespace {
// The smallest block: a few systems more should not cost a call into the kernel each.
constexpr std::ptrdiff_t kSmallestBlock = 64;

CSlotPool& Pool()
{
    // Never destroyed: systems may outlive static objects.
    static CSlotPool* pool = new CSlotPool(sizeof(CUnitSystem), kSmallestBlock);
    return *pool;
}

bool Pooled(std::size_t size)
{
    return CSlotPool::IsEnabled() && size == sizeof(CUnitSystem);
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
    if (CSlotPool::IsEnabled() && count > 0)
        Pool().Reserve(count);
}

bool IsPooled()
{
    return CSlotPool::IsEnabled();
}
} // namespace SystemStorage
