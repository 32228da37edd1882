#pragma once
// One undo snapshot: clones of every entity in drawing order and the paper size of that moment.
#include <QList>
#include <QSize>

class CEntity;

class CUndoItem {
public:
    CUndoItem() = default;
    ~CUndoItem();
    CUndoItem(const CUndoItem&) = delete;
    CUndoItem& operator=(const CUndoItem&) = delete;

    // Owned.
    QList<CEntity*> m_arEntities;
    QSize m_PaperSize;
};
