#include "reports/core/SheetLayout.h"

#include "platform/TextWrap.h"
#include "reports/core/PageBreaks.h"

#include <algorithm>
#include <cmath>

namespace {
// A character of column width, the default font's widest digit, when narrowest: 7 pixels (the
// 5 pixels a column has besides are its cells' margins).
constexpr double kCharacterPoints = 7 * 0.75;
// A text's measure beside Arial's.
constexpr double kWider = 1.1;
// A line of text takes a quarter more than its font's size (Arial's ascent and descent, and a
// CJK fallback font's), and the row a quarter of a line besides.
constexpr double kLineHeight = 1.25;
constexpr double kRowPadding = 0.25;
// A row without text: the default font's.
constexpr double kDefaultRowPoints = 15;
// What a page is filled to at most.
constexpr double kPageFill = 0.97;

double Points(int millis, double points)
{
    return millis / 1000.0 * points * kWider;
}

// The text's room over the columns in thousandths of an em of its font.
int LineMillis(const QList<double>& widths, const SheetText& text)
{
    double characters = 0;
    for (int column = text.first; column <= text.last; ++column)
        characters += widths.value(column);
    return int(characters * kCharacterPoints * 1000 / (text.points * kWider));
}
} // namespace

SheetLayout FitSheetLayout(const QList<SheetText>& texts, const QList<double>& leastWidths)
{
    SheetLayout layout;
    layout.columnWidths = leastWidths;
    for (const SheetText& text : texts)
        if (text.wraps && text.first == text.last && text.first < layout.columnWidths.size()) {
            // whole characters, as a program shows them
            const double needed = std::ceil(Points(WidestWordMillis(text.text, text.bold), text.points) / kCharacterPoints);
            layout.columnWidths[text.first] = qMax(layout.columnWidths[text.first], needed);
        }
    for (const SheetText& text : texts) {
        const int lines = text.wraps ? WrappedLineCount(text.text, text.bold, LineMillis(layout.columnWidths, text)) : 1;
        const double height = (lines * kLineHeight + kRowPadding) * text.points;
        layout.rowHeights[text.row] = qMax(layout.rowHeights.value(text.row), height);
    }
    return layout;
}

QList<int> SheetPageStarts(const SheetLayout& layout, int first, int last, const QSet<int>& keptWithNext,
                           double pageHeight)
{
    double repeated = 0;
    for (int row = 0; row < first; ++row)
        repeated += layout.rowHeights.value(row, kDefaultRowPoints);
    QList<PagePart> rows;
    double top = 0;
    for (int row = first; row <= last; ++row) {
        const double bottom = top + layout.rowHeights.value(row, kDefaultRowPoints);
        rows.append({top, bottom, keptWithNext.contains(row)});
        top = bottom;
    }
    QList<int> starts;
    const QList<double> tops = PageTops(rows, pageHeight * kPageFill - repeated);
    for (qsizetype page = 1; page < tops.size(); ++page) {
        const auto row = std::find_if(rows.cbegin(), rows.cend(), [&](const PagePart& part) { return part.bottom > tops[page]; });
        const int start = first + int(row - rows.cbegin());
        if (row != rows.cend() && (starts.isEmpty() || starts.last() < start))
            starts.append(start);
    }
    return starts;
}
