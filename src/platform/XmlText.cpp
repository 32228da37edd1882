/*
 * Swaps each UTF-16 unit that XML 1.0 cannot carry for one space, so the text keeps its length and
 * positions.
 */
#include "platform/XmlText.h"

namespace {
bool IsAllowed(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}
}  // namespace

QString ReplaceXmlForbidden(const QString& text)
{
    // most texts need nothing replaced: they are returned as they are, without a copy
    qsizetype first = 0;
    // Tabs, line breaks and units from U+D800 up also stop this scan; the loop below then decides
    // which of them stay.
    while (first < text.size() && text.at(first).unicode() >= 0x20 && text.at(first).unicode() < 0xD800)
        ++first;
    if (first == text.size())
        return text;
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A complete pair encodes U+10000 to U+10FFFF, all allowed, so it is copied unchecked.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            result.append(c).append(text.at(i + 1));
            ++i;
        } else if (c.isSurrogate() || !IsAllowed(c.unicode())) {
            result.append(QLatin1Char(' '));
        } else {
            result.append(c);
        }
    }
    return result;
}
