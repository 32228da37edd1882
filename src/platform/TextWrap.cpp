/*
 * Splits a text into words with the line feeds marked between them and measures each word with
 * TextWidthMillis: one function keeps the widest word, the other fills lines greedily.
 */
#include "platform/TextWrap.h"

#include "platform/TextWidth.h"

#include <QList>

namespace {
// The text's words, a line feed as an empty one.
QList<QStringView> Words(QStringView text)
{
    QList<QStringView> words;
    qsizetype start = -1;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        const bool blank = i == text.size() || text[i].isSpace();
        if (blank && start >= 0) {
            words << text.mid(start, i - start);
            start = -1;
        } else if (!blank && start < 0) {
            start = i;
        }
        // The feed is a blank too and has just ended the word before it, so its null mark follows:
        // "a\nb" gives "a", null, "b".
        if (i < text.size() && text[i] == QLatin1Char('\n'))
            words << QStringView();
    }
    return words;
}
} // namespace

int WidestWordMillis(QStringView text, bool bold)
{
    int widest = 0;
    for (const QStringView word : Words(text))
        widest = qMax(widest, TextWidthMillis(word, bold));
    return widest;
}

int WrappedLineCount(QStringView text, bool bold, int lineMillis)
{
    const int blank = TextWidthMillis(u" ", bold);
    int lines = 1;
    int used = 0;  // on the last line; 0 when it is empty
    for (const QStringView word : Words(text)) {
        if (word.isNull()) {
            ++lines;
            used = 0;
            continue;
        }
        const int width = TextWidthMillis(word, bold);
        // With 2000 to a line and a blank of 278, words of 1000 and 700 share it: 1978.
        if (used > 0 && used + blank + width <= lineMillis) {
            used += blank + width;
            continue;
        }
        if (used > 0)
            ++lines;
        used = 0;
        if (width <= lineMillis) {
            used = width;
            continue;
        }
        // too wide for any line: broken between its characters
        for (const QChar c : word) {
            const int advance = TextWidthMillis(QStringView(&c, 1), bold);
            // Asking for used > 0 puts at least one character on each line, however narrow the
            // cell. The last piece stays open for the next word.
            if (used > 0 && used + advance > lineMillis) {
                ++lines;
                used = 0;
            }
            used += advance;
        }
    }
    return lines;
}
