#include "reports/ReportPages.h"

#include "reports/core/PageBreaks.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>

#include <limits>

namespace {
bool IsBlank(const QTextBlock& block)
{
    return block.text().trimmed().isEmpty();
}

// Whether the text of the blocks from `first` on to the position `last` is all bold: -1 when there
// is none, 0 when some is not bold, 1 when it is.
int AllBold(const QTextBlock& first, int last)
{
    int bold = -1;
    for (QTextBlock block = first; block.isValid() && block.position() <= last; block = block.next())
        for (auto piece = block.begin(); !piece.atEnd(); ++piece) {
            const QTextFragment fragment = piece.fragment();
            if (fragment.text().trimmed().isEmpty())
                continue;
            if (fragment.charFormat().fontWeight() < QFont::Bold)
                return 0;
            bold = 1;
        }
    return bold;
}

// A paragraph with text, all of it bold.
bool IsHeading(const QTextBlock& block)
{
    return AllBold(block, block.position()) == 1;
}

// A row of a table's titles: text in some of its cells, all of it bold.
bool IsTitleRow(const QTextDocument& report, const QTextTable& table, int row)
{
    int bold = -1;
    for (int column = 0; column < table.columns(); ++column) {
        const QTextTableCell cell = table.cellAt(row, column);
        if (cell.row() != row || cell.column() != column)
            continue;
        const int cellBold = AllBold(report.findBlock(cell.firstPosition()), cell.lastPosition());
        if (cellBold == 0)
            return false;
        bold = qMax(bold, cellBold);
    }
    return bold == 1;
}

// The block's lines, each a part; a blank paragraph goes where the part before it goes, so that a
// heading stays with what follows a blank line below it.
void AddLines(QList<PagePart>& parts, const QTextDocument& report, const QTextBlock& block)
{
    const QTextLayout* layout = block.layout();
    if (!layout || layout->lineCount() == 0)
        return;
    const qreal top = report.documentLayout()->blockBoundingRect(block).top() - layout->boundingRect().top();
    const bool kept = IsBlank(block) ? !parts.isEmpty() && parts.last().keptWithNext : IsHeading(block);
    for (int index = 0; index < layout->lineCount(); ++index) {
        const QRectF line = layout->lineAt(index).rect();
        parts.append({top + line.top(), top + line.bottom(), kept});
    }
}

// The top of the highest and the bottom of the lowest line within the positions.
void Extent(const QTextDocument& report, int first, int last, qreal& top, qreal& bottom)
{
    for (QTextBlock block = report.findBlock(first); block.isValid() && block.position() <= last; block = block.next()) {
        if (!block.layout() || block.layout()->lineCount() == 0)
            continue;
        const QRectF box = report.documentLayout()->blockBoundingRect(block);
        top = qMin(top, box.top());
        bottom = qMax(bottom, box.bottom());
    }
}

// The table's rows, each a part (rows joined by a cell over several are one), cut halfway between
// the last line of a row and the first of the next, where their cells' frames meet; a row of
// titles goes with the row below it.
void AddRows(QList<PagePart>& parts, const QTextDocument& report, QTextTable& table)
{
    const int rows = table.rows();
    if (rows == 0)
        return;
    constexpr qreal kNone = std::numeric_limits<qreal>::max();
    QList<qreal> tops(rows, kNone);
    QList<qreal> bottoms(rows, -kNone);
    QList<int> spanEnds(rows);
    for (int row = 0; row < rows; ++row) {
        spanEnds[row] = row;
        for (int column = 0; column < table.columns(); ++column) {
            const QTextTableCell cell = table.cellAt(row, column);
            if (cell.row() != row || cell.column() != column)
                continue;
            const int spanEnd = row + cell.rowSpan() - 1;
            spanEnds[row] = qMax(spanEnds[row], spanEnd);
            Extent(report, cell.firstPosition(), cell.lastPosition(), tops[row], bottoms[spanEnd]);
        }
    }
    // where each row begins: the table's top, or halfway from the lines above to its own
    const QRectF frame = report.documentLayout()->frameBoundingRect(&table);
    QList<qreal> starts(rows + 1);
    starts[0] = frame.top();
    starts[rows] = frame.bottom();
    qreal above = frame.top();
    for (int row = 1; row < rows; ++row) {
        if (bottoms[row - 1] > -kNone)
            above = bottoms[row - 1];
        const qreal below = tops[row] < kNone ? tops[row] : above;
        starts[row] = qMax(starts[row - 1], (above + below) / 2);
    }
    for (int row = 0; row < rows;) {
        int end = spanEnds[row];
        for (int inner = row + 1; inner <= end && inner < rows; ++inner)
            end = qMax(end, spanEnds[inner]);
        end = qMin(end, rows - 1);
        parts.append({starts[row], starts[end + 1], IsTitleRow(report, table, row)});
        row = end + 1;
    }
}

// The report's parts from top to bottom.
QList<PagePart> PartsOf(const QTextDocument& report)
{
    QList<PagePart> parts;
    for (auto it = report.rootFrame()->begin(); !it.atEnd(); ++it) {
        if (QTextFrame* frame = it.currentFrame()) {
            if (auto* table = qobject_cast<QTextTable*>(frame)) {
                AddRows(parts, report, *table);
            } else {
                const QRectF box = report.documentLayout()->frameBoundingRect(frame);
                parts.append({box.top(), box.bottom(), false});
            }
        } else {
            AddLines(parts, report, it.currentBlock());
        }
    }
    return parts;
}
} // namespace

QList<qreal> ReportPageTops(const QTextDocument& report, qreal pageHeight)
{
    return PageTops(PartsOf(report), pageHeight);
}
