/*
 * Deletes the snapshot's entities along with it, so they must have no other owner.
 */
#include "diagram/UndoItem.h"

#include "diagram/Entity.h"

CUndoItem::~CUndoItem()
{
    qDeleteAll(m_arEntities);
}
