#include "platform/TextWidth.h"

#include <QString>

namespace {
// Advances of U+0020 to U+007E in Arial, in thousandths of an em.
constexpr short kRegular[95] = {
    278, 278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333, 278, 278,  // space to /
    556, 556, 556, 556, 556, 556, 556, 556, 556, 556,                                // 0 to 9
    278, 278, 584, 584, 584, 556, 1015,                                              // : to @
    667, 667, 722, 722, 667, 611, 778, 722, 278, 500, 667, 556, 833,                 // A to M
    722, 778, 667, 778, 722, 667, 611, 722, 667, 944, 667, 667, 611,                 // N to Z
    278, 278, 278, 469, 556, 333,                                                    // [ to `
    556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500, 222, 833,                 // a to m
    556, 556, 556, 556, 333, 500, 278, 556, 500, 722, 500, 500, 500,                 // n to z
    334, 260, 334, 584};                                                             // { to ~
constexpr short kBold[95] = {
    278, 333, 474, 556, 556, 889, 722, 238, 333, 333, 389, 584, 278, 333, 278, 278,
    556, 556, 556, 556, 556, 556, 556, 556, 556, 556,
    333, 333, 584, 584, 584, 611, 975,
    722, 722, 722, 722, 667, 611, 778, 722, 278, 556, 722, 611, 833,
    722, 778, 667, 778, 722, 667, 611, 722, 667, 944, 667, 667, 611,
    333, 278, 333, 584, 556, 333,
    556, 611, 556, 611, 556, 333, 611, 611, 278, 278, 556, 278, 889,
    611, 611, 611, 611, 389, 556, 333, 611, 556, 778, 556, 556, 500,
    389, 280, 389, 584};

int CharacterWidth(QChar c, bool bold)
{
    const short* widths = bold ? kBold : kRegular;
    char16_t code = c.unicode();
    if (code == 0x2060)  // the word joiner
        return 0;
    if (code >= 0x1100)
        return 1000;
    // "é" as "e", "Ö" as "O"; an accent over "i" needs the room of a "t"
    int least = 0;
    if (code > 0x7E) {
        const QString parts = c.decomposition();
        if (!parts.isEmpty()) {
            code = parts.at(0).unicode();
            least = widths[u't' - 0x20];
        }
    }
    if (code >= 0x20 && code <= 0x7E)
        return qMax(least, int(widths[code - 0x20]));
    // Cyrillic, Greek and the rest: as wide as their widest letters ("Љ" is 1.09 em in bold)
    return c.isUpper() ? 1100 : 900;
}

// The catalogue's longest name or type in any language takes 43 columns.
constexpr int kShortTextColumns = 44;

// Its width as a terminal shows it: the characters a line may break between stand two columns wide.
int Columns(QStringView text)
{
    int columns = 0;
    for (const QChar c : text)
        columns += BreaksAnywhere(c) ? 2 : 1;
    return columns;
}
} // namespace

int TextWidthMillis(QStringView text, bool bold)
{
    int width = 0;
    for (const QChar c : text)
        width += CharacterWidth(c, bold);
    return width;
}

bool BreaksAnywhere(QChar c)
{
    // Hangul, the CJK blocks and the full-width forms; not the signs above U+1100 ("€", "–", "≤")
    // that stay with the figure beside them.
    const char16_t code = c.unicode();
    return (code >= 0x1100 && code <= 0x11FF) || (code >= 0x2E80 && code <= 0x9FFF)
        || (code >= 0xAC00 && code <= 0xD7AF) || (code >= 0xF900 && code <= 0xFAFF)
        || (code >= 0xFF00 && code <= 0xFFEF);
}

bool IsFigureText(QStringView text)
{
    text = text.trimmed();
    bool digit = false;
    for (const QChar c : text) {
        if (c.isSpace())
            return false;
        digit = digit || c.isDigit();
    }
    return digit;
}

bool KeepsToOneLine(QStringView text)
{
    return Columns(text.trimmed()) <= kShortTextColumns || IsFigureText(text);
}
