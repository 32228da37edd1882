#pragma once
// Storage of the systems. A regrouping builds a system per group at once: taken one by one from
// the heap, each would fault its own fresh pages in. Slots of the system's size come instead from
// blocks the kernel hands over already filled, and a deleted system's slot serves the next one.
#include <cstddef>

namespace SystemStorage {
// A slot of that size; other sizes come from the heap.
void* Allocate(std::size_t size);
void Release(void* slot, std::size_t size);
// Makes room for that many more systems, in one block when the free slots are too few.
void Reserve(std::ptrdiff_t count);
// Whether systems live in the pooled blocks; address sanitizer builds keep them on the heap.
bool IsPooled();
} // namespace SystemStorage
