#include "shell/widgets/WrappingItemDelegate.h"

#include "shell/widgets/WrappedText.h"

#include <QHeaderView>
#include <QStyle>
#include <QTreeView>

CWrappingItemDelegate::CWrappingItemDelegate(QTreeView& view) : QStyledItemDelegate(&view), m_view(view)
{
    view.setItemDelegate(this);
    view.setUniformRowHeights(false);
    // The view keeps each row's height until its rows are laid out again.
    connect(view.header(), &QHeaderView::sectionResized, this, &CWrappingItemDelegate::RelayOut);
}

void CWrappingItemDelegate::RelayOut()
{
    if (m_bLayingOut)
        return;
    m_bLayingOut = true;
    m_view.doItemsLayout();
    m_bLayingOut = false;
}

int CWrappingItemDelegate::Indentation(int depth) const
{
    return m_view.indentation() * (depth + (m_view.rootIsDecorated() ? 1 : 0));
}

int CWrappingItemDelegate::Margins() const
{
    // The style keeps this margin on either side of an item's text.
    return 2 * (m_view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &m_view) + 1);
}

int CWrappingItemDelegate::TextIndent(int depth) const
{
    return Indentation(depth) + Margins();
}

int CWrappingItemDelegate::Depth(const QModelIndex& index)
{
    int depth = 0;
    for (QModelIndex parent = index.parent(); parent.isValid(); parent = parent.parent())
        ++depth;
    return depth;
}

int CWrappingItemDelegate::CellWidth(const QModelIndex& index) const
{
    return (m_view.isFirstColumnSpanned(index.row(), index.parent()) ? m_view.header()->length()
                                                                     : m_view.columnWidth(0))
        - Indentation(Depth(index));
}

QRect CWrappingItemDelegate::TextCell(const QModelIndex& index) const
{
    const bool spanned = m_view.isFirstColumnSpanned(index.row(), index.parent());
    const int left = (spanned ? -m_view.header()->offset() : m_view.columnViewportPosition(0))
        + Indentation(Depth(index));
    const QRect row = m_view.visualRect(index);
    return QRect(left, row.y(), CellWidth(index), row.height());
}

int CWrappingItemDelegate::TextRoom(const QModelIndex& index) const
{
    // Asked while the view works out the row's height: the row's place is not to be asked here.
    return CellWidth(index) - Margins();
}

void CWrappingItemDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    if (index.column() == 0 && !option->text.isEmpty())
        // The style measures a row by its lines only when they end in line separators.
        option->text = WrapTextLines(option->text, option->font, TextRoom(index))
                           .replace(QLatin1Char('\n'), QChar::LineSeparator);
}
