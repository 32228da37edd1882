#pragma once
// Starts bringing the bytes into the cache before they are read: for data read piece after piece
// from places apart in memory (objects of a list, nodes read out of file order), where waiting
// for each piece in turn costs more than reading it. Nothing is read: the range may run past the
// object it starts in.
#include <cstddef>
#include <cstdint>

inline void PrefetchBytes(const void* begin, std::size_t size)
{
    constexpr std::size_t kCacheLine = 64;
    const std::uintptr_t start = reinterpret_cast<std::uintptr_t>(begin);
    for (std::size_t at = 0; at < size; at += kCacheLine)
        __builtin_prefetch(reinterpret_cast<const void*>(start + at));
}
