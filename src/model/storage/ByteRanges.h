#pragma once
// memcpy and memcmp for byte ranges that may be empty: an empty range may come with a null
// pointer (an empty QByteArrayView, a default QLatin1StringView), which the C functions must never
// be handed, even with a size of 0.
#include <QtGlobal>

#include <cstring>

inline void CopyBytes(char* to, const char* from, qsizetype size)
{
    if (size > 0)
        std::memcpy(to, from, size_t(size));
}

inline bool SameBytes(const char* a, const char* b, qsizetype size)
{
    return size <= 0 || std::memcmp(a, b, size_t(size)) == 0;
}
