#pragma once
// Shows a tree view's first-column texts on as many lines as their cell needs, broken between
// words (inside one only when it alone is wider than the cell), rows as tall as their lines.
// The rows are laid out again whenever a column changes its width.
#include <QStyledItemDelegate>

class QTreeView;

class CWrappingItemDelegate : public QStyledItemDelegate {
public:
    // Becomes the view's delegate.
    explicit CWrappingItemDelegate(QTreeView& view);

    // The part of the row's first cell (of the whole row for a row spanning the columns) that its
    // text is laid out in with the style's margins, its indentation left out; in the viewport.
    QRect TextCell(const QModelIndex& index) const;
    // The width the row's text has in that part, the margins left out.
    int TextRoom(const QModelIndex& index) const;
    // What a row at the depth (0 a top-level row) keeps of its cell's width besides its text.
    int TextIndent(int depth) const;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    static int Depth(const QModelIndex& index);
    int CellWidth(const QModelIndex& index) const;
    int Indentation(int depth) const;
    int Margins() const;
    void RelayOut();

    QTreeView& m_view;
    bool m_bLayingOut = false;
};
