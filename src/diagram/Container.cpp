/*
 * Keeps a drawing as an ordered list of owned entities and edits that list. Additions go through
 * Add and single deletions through RemoveAt, so ownership and the modified flag are handled in one
 * place, while copying and pasting are passed to whichever clipboard handler is in force. Undo
 * works on clones of the whole list: the caller takes a Snapshot before a change, as the editing
 * methods here take none themselves, and Undo replaces the current entities with the newest
 * clones.
 */
#include "diagram/Container.h"

#include "diagram/DrawRect.h"
#include "diagram/Entity.h"
#include "diagram/GroupNumbers.h"
#include "diagram/UndoItem.h"
#include "platform/NumberText.h"

#include <QStringList>

#include <memory>
#include <new>

CContainer::~CContainer()
{
    // Virtual calls in a destructor run this class's own versions, because a derived part is
    // already gone by then.
    RemoveAll();
    ClearUndo();
}

QString CContainer::ToString() const
{
    return FormatC("paper:%i,%i;", m_PaperSize.width(), m_PaperSize.height());
}

bool CContainer::FromString(const QString& line)
{
    const QStringList parts = line.split(QLatin1Char(':'));
    if (parts.size() != 2 || parts[0].trimmed() != QLatin1String("paper"))
        return false;
    QString body = parts[1].trimmed();
    // Cuts one character without looking at it, so the line has to end in ";": "paper:800,600;"
    // leaves "800,600".
    body.chop(1);  // the terminating ";"
    const QStringList sizes = body.split(QLatin1Char(','));
    if (sizes.size() != 2)
        return false;
    const int width = ParseLeadingInt(sizes[0]);
    const int height = ParseLeadingInt(sizes[1]);
    // A negative or huge paper would drive the scroll ranges and the grid loops.
    const auto sane = [](int side) { return side >= 0 && side <= kMaxDrawingCoordinate; };
    if (!sane(width) || !sane(height))
        return false;
    m_PaperSize = QSize(width, height);
    return true;
}

CDiagramClipboardHandler& CContainer::Clipboard() const
{
    // A handler that was set takes precedence. The own one is mutable so that const methods can
    // reach it through the same reference.
    return m_pClipboardHandler ? *m_pClipboardHandler : m_ClipboardHandler;
}

CEntity* CContainer::GetAt(int index) const
{
    return index >= 0 && index < m_arEntities.size() ? m_arEntities[index] : nullptr;
}

void CContainer::Add(CEntity* entity)
{
    // The entity must come from new and have no other owner, since RemoveAt and RemoveAll delete
    // it.
    entity->SetParent(this);
    m_arEntities.append(entity);
    m_bModified = true;
}

void CContainer::RemoveAt(int index)
{
    if (index < 0 || index >= m_arEntities.size())
        return;
    // The entry leaves the list before the delete runs, so the list does not hold a dangling
    // pointer while the entity is destroyed.
    delete m_arEntities.takeAt(index);
    m_bModified = true;
}

void CContainer::RemoveAll()
{
    // Clearing an empty drawing is no change and leaves the modified flag alone.
    if (m_arEntities.isEmpty())
        return;
    qDeleteAll(m_arEntities);
    m_arEntities.clear();
    m_bModified = true;
}

void CContainer::RemoveSelected()
{
    // Runs backwards because RemoveAt shifts later entries down; a forward walk would skip the
    // entity after each deleted one.
    for (int i = int(m_arEntities.size()) - 1; i >= 0; --i) {
        if (m_arEntities[i]->IsSelected())
            RemoveAt(i);
    }
}

int CContainer::Remove(CEntity* entity)
{
    const int index = IndexOf(entity);
    // An index of -1 is ignored by RemoveAt. Otherwise the entity is deleted here and the caller's
    // pointer is no longer valid.
    RemoveAt(index);
    return index;
}

void CContainer::SelectAll()
{
    for (CEntity* entity : std::as_const(m_arEntities))
        entity->Select(true);
}

void CContainer::UnselectAll()
{
    for (CEntity* entity : std::as_const(m_arEntities))
        entity->Select(false);
}

void CContainer::Snapshot()
{
    // With a limit of 3 and 3 snapshots held, the oldest goes first and the new one makes 3 again.
    if (m_nMaxUndo > 0 && m_arUndo.size() >= m_nMaxUndo)
        delete m_arUndo.takeFirst();
    // When memory runs out, older snapshots make room; with none left the change goes unrecorded.
    for (;;) {
        try {
            auto item = std::make_unique<CUndoItem>();
            item->m_PaperSize = m_PaperSize;
            // Reserving first means the appends below need no allocation, so none can throw while
            // a fresh clone has no owner yet.
            item->m_arEntities.reserve(m_arEntities.size());
            for (const CEntity* entity : std::as_const(m_arEntities))
                item->m_arEntities.append(entity->Clone());
            // The unique_ptr lets go only after the append has succeeded; if append throws, it
            // still frees the snapshot.
            m_arUndo.append(item.get());
            item.release();
            return;
        } catch (const std::bad_alloc&) {
            if (m_arUndo.isEmpty())
                return;
            // Each failed attempt gives up one more snapshot, so the retries end at the latest
            // when none is left.
            delete m_arUndo.takeFirst();
        }
    }
}

void CContainer::Undo()
{
    if (m_arUndo.isEmpty())
        return;
    CUndoItem* item = m_arUndo.takeLast();
    // Deletes the current entities, so pointers to them kept elsewhere are invalid after an undo;
    // the restored entities are different objects.
    RemoveAll();
    // The snapshot's clones are handed over: the snapshot goes with this undo.
    for (CEntity* entity : std::as_const(item->m_arEntities))
        Add(entity);
    // The container owns these entities now, so the snapshot must not list them any more when it
    // is deleted.
    item->m_arEntities.clear();
    m_PaperSize = item->m_PaperSize;
    delete item;
}

void CContainer::ClearUndo()
{
    while (!m_arUndo.isEmpty())
        delete m_arUndo.takeLast();
}

void CContainer::Group()
{
    // Drawn once per call so that the selected entities share one number, which replaces any group
    // they had.
    const int group = NextGroupNumber();
    for (CEntity* entity : std::as_const(m_arEntities)) {
        if (entity->IsSelected())
            entity->SetGroup(group);
    }
}

void CContainer::Ungroup()
{
    for (CEntity* entity : std::as_const(m_arEntities)) {
        if (entity->IsSelected())
            entity->SetGroup(0);
    }
}

int CContainer::Duplicate(CEntity* entity)
{
    if (IndexOf(entity) < 0)
        return -1;
    CEntity* clone = entity->Clone();
    // An entity at 20,30 to 60,50 gives a clone at 30,40 to 70,60.
    clone->SetRect(entity->GetLeft() + 10, entity->GetTop() + 10, entity->GetRight() + 10, entity->GetBottom() + 10);
    Add(clone);
    return int(m_arEntities.size()) - 1;
}

void CContainer::Cut(CEntity* entity)
{
    // Copying has to come first, as Remove deletes the entity that is being cloned.
    Copy(entity);
    Remove(entity);
}

void CContainer::Copy(CEntity* entity)
{
    if (entity)
        Clipboard().Copy(entity);
}

void CContainer::Exchange(int index, int other)
{
    // This check also serves the ends of the order: moving the top entity forward passes the list
    // size, moving the bottom one backward passes -1, and neither changes anything.
    if (index < 0 || other < 0 || index >= m_arEntities.size() || other >= m_arEntities.size())
        return;
    m_arEntities.swapItemsAt(index, other);
    m_bModified = true;
}

void CContainer::MoveForward(CEntity* entity)
{
    const int index = IndexOf(entity);
    if (index >= 0)
        Exchange(index, index + 1);
}

void CContainer::MoveBackward(CEntity* entity)
{
    const int index = IndexOf(entity);
    if (index >= 0)
        Exchange(index, index - 1);
}

void CContainer::BringToFront(CEntity* entity)
{
    const int index = IndexOf(entity);
    if (index < 0)
        return;
    // The others keep their relative order: A, B, C with A brought to front becomes B, C, A, where
    // a swap of the ends would give C, B, A.
    m_arEntities.append(m_arEntities.takeAt(index));
    m_bModified = true;
}

void CContainer::SendToBack(CEntity* entity)
{
    const int index = IndexOf(entity);
    if (index < 0)
        return;
    m_arEntities.prepend(m_arEntities.takeAt(index));
    m_bModified = true;
}

void CContainer::Paste()
{
    // The handler calls back into Add, so this container owns what is pasted and is marked
    // modified.
    Clipboard().Paste(*this);
}

void CContainer::CopySelected()
{
    Clipboard().CopySelected(*this);
}

int CContainer::GetPasteCount() const
{
    return Clipboard().GetCount();
}

void CContainer::ClearPaste()
{
    Clipboard().Clear();
}

void CContainer::SendCommand(int command, bool selectedOnly, CEntity* sender, CDrawEntityWnd* window)
{
    // By index: a command may change the list, and once one is handled nothing more is touched.
    for (int i = 0; i < m_arEntities.size(); ++i) {
        CEntity* entity = m_arEntities[i];
        if (selectedOnly && !entity->IsSelected())
            continue;
        m_bModified = true;
        if (entity->DoCommand(command, sender, window) == 1)
            return;
    }
}

int CContainer::IndexOf(const CEntity* entity) const
{
    // Compares addresses, so a clone does not match its original. The cast only fits the list's
    // element type; nothing is changed through it.
    return int(m_arEntities.lastIndexOf(const_cast<CEntity*>(entity)));
}

int CContainer::GetSelectedCount() const
{
    int count = 0;
    for (const CEntity* entity : m_arEntities)
        count += entity->IsSelected() ? 1 : 0;
    return count;
}
