#include "shell/widgets/ReportCtrl.h"

#include "shell/widgets/WrappedText.h"

#include <QEvent>
#include <QHeaderView>
#include <QStyle>

#include <numeric>

CReportCtrl::CReportCtrl(QWidget* parent)
    : QTreeWidget(parent)
{
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);  // full-row selection
    setSelectionMode(QAbstractItemView::SingleSelection);
    setColumnCount(0);
    header()->setStretchLastSection(false);
    header()->setMinimumSectionSize(0);
    header()->setSectionsMovable(false);
}

void CReportCtrl::InsertColumn(int column, const QString& heading, int width, Qt::Alignment alignment)
{
    const int count = columnCount();
    column = std::clamp(column, 0, count);
    QStringList headings;
    QList<int> widths;
    for (int c = 0; c < count; ++c) {
        headings << headerItem()->text(c);
        widths << GetColumnWidth(c);
    }
    headings.insert(column, heading);
    widths.insert(column, width);
    setColumnCount(count + 1);
    // Existing cells move right with their columns.
    for (int r = 0; r < topLevelItemCount(); ++r) {
        QTreeWidgetItem* row = topLevelItem(r);
        for (int c = count; c > column; --c) {
            row->setText(c, row->text(c - 1));
            row->setForeground(c, row->foreground(c - 1));
            row->setBackground(c, row->background(c - 1));
            row->setTextAlignment(c, Qt::Alignment(row->textAlignment(c - 1)));
        }
        row->setText(column, QString());
        row->setForeground(column, QBrush());
        row->setBackground(column, QBrush());
        row->setTextAlignment(column, alignment | Qt::AlignVCenter);
    }
    setHeaderLabels(headings);
    for (int c = count; c > column; --c)
        headerItem()->setTextAlignment(c, Qt::Alignment(headerItem()->textAlignment(c - 1)));
    headerItem()->setTextAlignment(column, alignment | Qt::AlignVCenter);
    for (int c = 0; c <= count; ++c)
        SetColumnWidth(c, widths[c]);
}

namespace {
// Titles that cannot stand beside the columns' texts get smaller in such steps, down to 6 points,
// as small as print is still read.
constexpr qreal kTitlePointStep = 0.5;
constexpr qreal kSmallestTitlePoints = 6;

// What each column needs at least: its texts (contents, -1 for a column left as it is), and its
// title's longest word in the font.
QList<int> LeastWidths(const QStringList& titles, const QList<int>& contents, const QFont& font, int margin)
{
    QList<int> least;
    for (int column = 0; column < titles.size(); ++column) {
        const int title = titles[column].isEmpty() ? 0 : LongestWordWidth(titles[column], font) + 2 * margin;
        least << (contents[column] < 0 ? 0 : std::max(contents[column], title));
    }
    return least;
}

int Sum(const QList<int>& widths)
{
    return std::accumulate(widths.cbegin(), widths.cend(), 0);
}

// The titles' font: the list's own, or, where their longest words cannot all stand beside the
// columns' texts in the width, the largest smaller one in which they can. The list's own when
// none can, or when the texts alone are too wide: the list then scrolls.
QFont TitleFont(const QFont& own, const QStringList& titles, const QList<int>& contents, int margin, int width)
{
    if (Sum(LeastWidths(titles, contents, own, margin)) <= width || own.pointSizeF() <= 0)
        return own;
    QFont smaller = own;
    for (qreal points = own.pointSizeF() - kTitlePointStep; points >= kSmallestTitlePoints; points -= kTitlePointStep) {
        smaller.setPointSizeF(points);
        if (Sum(LeastWidths(titles, contents, smaller, margin)) <= width)
            return smaller;
    }
    return own;
}
} // namespace

void CReportCtrl::FitColumnsToView()
{
    m_bFitToView = true;
    // The style keeps this margin on either side of a title.
    const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header());
    QStringList titles;
    QList<int> contents;
    // A hidden column, or one of no width, stays as it is.
    int last = -1;
    for (int column = 0; column < columnCount(); ++column) {
        titles << headerItem()->text(column).replace(QLatin1Char('\n'), QLatin1Char(' '));
        const bool shown = !isColumnHidden(column) && GetColumnWidth(column) > 0;
        contents << (shown ? std::max(0, sizeHintForColumn(column)) : -1);
        if (shown)
            last = column;
    }
    const int width = viewport()->width();
    const QFont font = TitleFont(this->font(), titles, contents, margin, width);
    if (header()->font() != font)
        header()->setFont(font);
    const QFontMetrics metrics(font);
    QList<int> widths = LeastWidths(titles, contents, font, margin);
    int spare = width - Sum(widths);
    for (int column = 0; column < widths.size(); ++column) {
        if (contents[column] < 0)
            continue;
        const int grow = std::max(0, metrics.horizontalAdvance(titles[column]) + 2 * margin - widths[column]);
        if (grow <= spare) {
            widths[column] += grow;
            spare -= grow;
        }
    }
    if (last >= 0 && spare > 0)
        widths[last] += spare;
    for (int column = 0; column <= last; ++column) {
        if (widths[column] == 0)
            continue;
        const QString& title = titles[column];
        headerItem()->setText(column, metrics.horizontalAdvance(title) + 2 * margin <= widths[column]
                                          ? title
                                          : WrapTextLines(title, font, widths[column] - 2 * margin));
        SetColumnWidth(column, widths[column]);
    }
    // The header is as high as its titles' lines only once the view lays itself out again: titles
    // set on more lines in a list already shown would be cut.
    updateGeometries();
}

bool CReportCtrl::viewportEvent(QEvent* event)
{
    // A scroll bar coming or going changes the width the columns share.
    if (event->type() == QEvent::Resize && m_bFitToView)
        FitColumnsToView();
    return QTreeWidget::viewportEvent(event);
}

void CReportCtrl::SetColumnWidth(int column, int width)
{
    header()->resizeSection(column, width);
}

int CReportCtrl::GetColumnWidth(int column) const
{
    return header()->sectionSize(column);
}

int CReportCtrl::InsertItem(int row, const QStringList& texts)
{
    row = std::clamp(row, 0, topLevelItemCount());
    auto* item = new QTreeWidgetItem(texts);
    for (int c = 0; c < columnCount(); ++c)
        item->setTextAlignment(c, Qt::Alignment(headerItem()->textAlignment(c)));
    insertTopLevelItem(row, item);
    return row;
}

QString CReportCtrl::GetItemText(int row, int column) const
{
    const QTreeWidgetItem* item = topLevelItem(row);
    return item ? item->text(column) : QString();
}

void CReportCtrl::SetItemText(int row, int column, const QString& text)
{
    if (QTreeWidgetItem* item = topLevelItem(row))
        item->setText(column, text);
}

void CReportCtrl::SetItemColors(int row, int column, const QColor& text, const QColor& background)
{
    if (QTreeWidgetItem* item = topLevelItem(row)) {
        item->setForeground(column, text);
        item->setBackground(column, background);
    }
}

QColor CReportCtrl::GetItemTextColor(int row, int column) const
{
    const QTreeWidgetItem* item = topLevelItem(row);
    return item && item->foreground(column).style() != Qt::NoBrush ? item->foreground(column).color()
                                                                     : palette().color(QPalette::Text);
}

QColor CReportCtrl::GetItemBkColor(int row, int column) const
{
    const QTreeWidgetItem* item = topLevelItem(row);
    return item && item->background(column).style() != Qt::NoBrush ? item->background(column).color()
                                                                     : palette().color(QPalette::Base);
}

int CReportCtrl::GetFirstSelectedItem() const
{
    const QList<QTreeWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? -1 : indexOfTopLevelItem(selected.first());
}

void CReportCtrl::SelectItem(int row)
{
    if (QTreeWidgetItem* item = topLevelItem(row))
        setCurrentItem(item);
}
