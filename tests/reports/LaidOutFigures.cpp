/*
 * Walks the text blocks of a QTextDocument, keeps those that lie in a table, and compares each
 * text with the lines its QTextLayout gave it. Each walk first asks the document for its size,
 * because line counts exist only once the layout has run. Two functions share the cell walk below;
 * the other two walk the blocks themselves, since they need to know where a line starts and not
 * only how many lines there are.
 */
#include "LaidOutFigures.h"

#include <QRegularExpression>
#include <QSet>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextTable>

namespace {
constexpr QChar kWordJoiner(0x2060);

// Calls take(text, lines) for every table cell's text, trimmed, with the lines it is laid out on;
// the non-breaking blanks of a text kept on its line read as blanks.
template <typename Take>
void ForEachCell(const QTextDocument& document, Take take)
{
    // the layout runs to the document's end
    document.size();
    // A cell of several paragraphs is several blocks, so take is called for each paragraph by
    // itself.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        if (QTextCursor(block).currentTable())
            take(block.text().replace(QChar::Nbsp, QLatin1Char(' ')).trimmed(), block.layout()->lineCount());
}
} // namespace

LaidOutFigures FiguresOf(const QTextDocument& document)
{
    static const QRegularExpression digit(QStringLiteral("\\d"));
    static const QRegularExpression blank(QStringLiteral("\\s"));
    LaidOutFigures figures;
    ForEachCell(document, [&](const QString& text, int lines) {
        // "12.5" is counted, "35 °C" is not; a non-breaking blank has become a plain one by now,
        // so it excludes a text too.
        if (!text.contains(digit) || text.contains(blank))
            return;
        ++figures.cells;
        if (lines > 1)
            figures.broken.append(text);
    });
    return figures;
}

QHash<QString, int> CellLines(const QTextDocument& document)
{
    QHash<QString, int> lines;
    ForEachCell(document, [&](const QString& text, int count) { lines[text] = qMax(lines.value(text), count); });
    return lines;
}

LaidOutFigures UnitSignsOf(const QTextDocument& document, const QStringList& signs)
{
    LaidOutFigures found;
    document.size();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        // Only a plain blank is looked for, so a sign joined by a non-breaking one is not split
        // off. In "RTC kcal/h" the blank is at 3 and the sign starts at 4.
        const qsizetype blank = text.lastIndexOf(QLatin1Char(' '));
        if (!QTextCursor(block).currentTable() || blank < 0
            || !signs.contains(text.mid(blank + 1).remove(kWordJoiner)))
            continue;
        ++found.cells;
        const QTextLayout* layout = block.layout();
        // A line starting at 4 has the whole sign moved down, which is fine; one starting at 5 or
        // later cuts it. The first such line settles it, so a text is listed once.
        for (int line = 1; line < layout->lineCount(); ++line)
            if (layout->lineAt(line).textStart() > blank + 1) {
                found.broken.append(QString(text).remove(kWordJoiner));
                break;
            }
    }
    return found;
}

QStringList BrokenInsideWords(const QTextDocument& document, const QStringList& texts)
{
    QStringList broken;
    QSet<QString> shown;
    document.size();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // One character replaces one, and the word joiners stay in, so the positions the layout
        // gives still fit this text.
        const QString text = block.text().replace(QChar::Nbsp, QLatin1Char(' '));
        const QString plain = QString(text).remove(kWordJoiner).trimmed();
        if (!QTextCursor(block).currentTable() || !texts.contains(plain))
            continue;
        shown.insert(plain);
        const QTextLayout* layout = block.layout();
        QStringList lines;
        bool inside = false;
        for (int index = 0; index < layout->lineCount(); ++index) {
            const QTextLine line = layout->lineAt(index);
            // The character before a line's start decides: a blank there is an ordinary wrap,
            // another character means a word was cut.
            inside = inside || (index > 0 && !text.at(line.textStart() - 1).isSpace());
            lines << text.mid(line.textStart(), line.textLength()).remove(kWordJoiner).trimmed();
        }
        if (inside)
            broken << lines.join(QStringLiteral(" / "));
    }
    // Titles no cell showed are reported as well, so an empty result means each was found and
    // unbroken.
    for (const QString& text : texts)
        if (!shown.contains(text))
            broken << text + QStringLiteral(" (in no table)");
    return broken;
}
