/*
 * Measures texts against the stored value limit, cuts those too long and keeps a count of cuts for
 * each thread. Cutting leaves the count alone: callers add to it, and taking it resets it to zero,
 * which lets ReadInParallel move a worker's cuts to the calling thread.
 */
#include "model/storage/StoredTextLimit.h"

#include "model/storage/DataNode.h"

#include <algorithm>
#include <utility>

namespace {
thread_local int t_cutTexts = 0;

qsizetype Utf8Size(QStringView text)
{
    qsizetype bytes = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < 0x80)
            bytes += 1;
        else if (c < 0x800)
            bytes += 2;
        else if (QChar::isHighSurrogate(c) && i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode()))
            bytes += 4, ++i;
        else
            bytes += 3;
    }
    return bytes;
}
} // namespace

// Both sizes BeginText chooses between must fit: the UTF-16 padding and the UTF-8 bytes with their
// zero.
bool FitsStoredText(QStringView text)
{
    using KeyedTreeLimits::kMaxValueLength;
    return 2 * (text.size() + 1) <= kMaxValueLength && Utf8Size(text) + 1 <= kMaxValueLength;
}

QString CutToStoredText(const QString& text)
{
    if (FitsStoredText(text))
        return text;
    // The UTF-16 rule alone bounds the length; characters beyond ASCII may need it shorter.
    qsizetype size = std::min<qsizetype>(KeyedTreeLimits::kMaxValueLength / 2 - 1, text.size());
    // Steps of 64 may overshoot, even below zero; the second loop adds units back singly.
    while (size > 0 && !FitsStoredText(QStringView(text).first(size)))
        size -= 64;
    size = std::max<qsizetype>(size, 0);
    while (size < text.size() && FitsStoredText(QStringView(text).first(size + 1)))
        ++size;
    // A cut inside a surrogate pair would leave half a character.
    if (size > 0 && size < text.size() && text[size - 1].isHighSurrogate())
        --size;
    return text.first(size);
}

int TakeCutStoredTextCount()
{
    return std::exchange(t_cutTexts, 0);
}

void CountCutStoredText(int count)
{
    t_cutTexts += count;
}
