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
// Advances of the Cyrillic letters U+0400 to U+045F in Arial.
constexpr char16_t kFirstCyrillic = 0x400;
constexpr short kCyrillicRegular[96] = {
    667, 667, 865, 542, 719, 667, 278, 278, 500, 1057, 1010, 854, 583, 722, 635, 719,  // Ѐ to Џ
    667, 656, 667, 542, 677, 667, 923, 604, 719, 719, 583, 656, 833, 722, 778, 719,    // А to П
    667, 722, 611, 635, 760, 667, 740, 667, 917, 938, 792, 885, 656, 719, 1010, 722,   // Р to Я
    556, 573, 531, 365, 583, 556, 669, 458, 559, 559, 438, 583, 688, 552, 556, 542,    // а to п
    556, 500, 458, 500, 823, 500, 573, 521, 802, 823, 625, 719, 521, 510, 750, 542,    // р to я
    556, 556, 556, 365, 510, 500, 222, 278, 222, 906, 813, 556, 438, 559, 500, 552};   // ѐ to џ
constexpr short kCyrillicBold[96] = {
    667, 669, 885, 567, 711, 667, 278, 276, 556, 1094, 1063, 875, 610, 722, 622, 719,
    722, 719, 722, 567, 712, 667, 904, 626, 719, 719, 610, 702, 833, 722, 778, 719,
    667, 722, 611, 622, 854, 667, 730, 703, 1005, 1019, 870, 979, 719, 711, 1031, 719,
    556, 618, 615, 417, 635, 556, 709, 497, 615, 615, 500, 635, 740, 604, 611, 604,
    611, 556, 490, 556, 875, 556, 615, 581, 833, 844, 729, 854, 615, 552, 854, 583,
    556, 556, 611, 417, 552, 556, 278, 281, 278, 969, 906, 611, 500, 615, 556, 604};

int CharacterWidth(QChar c, bool bold)
{
    const short* widths = bold ? kBold : kRegular;
    char16_t code = c.unicode();
    if (code == 0x2060 || code == 0x200B)  // the word joiner and the zero-width space
        return 0;
    if (code >= kFirstCyrillic && code < kFirstCyrillic + 96)
        return (bold ? kCyrillicBold : kCyrillicRegular)[code - kFirstCyrillic];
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
    // Greek, the rest of Cyrillic and other scripts: as wide as their widest letters ("Љ" is
    // 1.09 em in bold)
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
