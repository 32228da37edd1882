#pragma once
// How the grid's cells are drawn and edited: background, picture, own colour, highlight, lines,
// check box and text, in that order; a line edit for text cells, a drop-down list for combo cells.
// Each view of the grid has its own (a view takes every editor signal of its delegate as its own).
#include <QStyledItemDelegate>

class CGridCtrl;

class CGridDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    // parent: the view it serves.
    CGridDelegate(CGridCtrl& grid, QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;
    // A click on a check cell's box, or the space key on it, ticks or clears it.
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

    // The box of a check cell, at the left of the cell and vertically centred.
    static QRect CheckRect(const QRect& cell);
    // Where the text goes in the cell (right of the box in a check cell).
    static QRect TextRect(const QRect& cell, bool checkCell);

private:
    CGridCtrl& m_grid;
};
