#include "model/storage/KeyedTreeLists.h"

#include "model/storage/ByteRanges.h"

#include <algorithm>
#include <charconv>

CListEntryName::CListEntryName(QLatin1StringView prefix)
    : m_prefixSize(std::min<qsizetype>(prefix.size(), KeyedTreeLimits::kMaxNameBytes))
{
    CopyBytes(m_text, prefix.data(), m_prefixSize);
}

QLatin1StringView CListEntryName::Of(int position)
{
    const char* end = std::to_chars(m_text + m_prefixSize, m_text + sizeof m_text, position).ptr;
    return QLatin1StringView(m_text, end - m_text);
}

std::vector<int> PositionsInNameOrder(int count)
{
    // Decimal names in text order: after n comes n * 10 when that is in the list, else the
    // next number not ending in 9 up the line of n's prefixes.
    std::vector<int> order;
    if (count <= 0)
        return order;
    order.reserve(size_t(count));
    order.push_back(0);
    int n = 1;
    for (int i = 1; i < count; ++i) {
        order.push_back(n);
        if (n <= (count - 1) / 10) {
            n *= 10;
        } else {
            while (n % 10 == 9 || n + 1 >= count)
                n /= 10;
            ++n;
        }
    }
    return order;
}

std::vector<CNodeView> ListEntries(const CNodeView& list, QByteArrayView prefix, int count)
{
    std::vector<CNodeView> entries(size_t(std::max(count, 0)));
    for (const auto& child : list.EachChild()) {
        const QByteArrayView name = child.Name();
        if (!name.startsWith(prefix))
            continue;
        // Only the name "%d" gives: digits without a leading zero, or "0".
        const QByteArrayView digits = name.sliced(prefix.size());
        if (digits.isEmpty() || digits.size() > 9 || (digits.size() > 1 && digits[0] == '0'))
            continue;
        int position = 0;
        bool plain = true;
        for (const char c : digits) {
            plain = plain && c >= '0' && c <= '9';
            position = position * 10 + (c - '0');
        }
        if (plain && position < count)
            entries[size_t(position)] = child.Node();
    }
    return entries;
}
