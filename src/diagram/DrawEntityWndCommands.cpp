// The edit commands of the window: each takes an undo snapshot before it changes the drawing.
#include "diagram/DrawEntityWnd.h"

#include "diagram/CommandMenus.h"
#include "diagram/Container.h"
#include "diagram/DiagramCommands.h"
#include "diagram/DiagramMenu.h"
#include "diagram/Entity.h"

#include <QMenu>

namespace {
// These values pass through the int parameter of AlignSelection. kSameSize has no case label there
// and falls to the default branch, so a new enumerator needs its own case or it will resize the
// entities.
enum Alignment { kAlignLeft, kAlignRight, kAlignTop, kAlignBottom, kSameSize };
} // namespace

void CDrawEntityWnd::New()
{
    if (!m_pContainer)
        return;
    RedrawOff off(*this);
    // No snapshot is taken here, unlike in ClearDrawing: the undo history is dropped as well, so
    // New cannot be undone. The modified flag is cleared last, so it ends false whatever the
    // earlier steps did to it.
    ResetState();
    m_pContainer->RemoveAll();
    m_pContainer->ClearUndo();
    m_pContainer->SetModified(false);
}

void CDrawEntityWnd::ClearDrawing()
{
    if (!m_pContainer)
        return;
    // The snapshot must come before the removal, so that Undo can bring the entities back.
    m_pContainer->Snapshot();
    m_pContainer->RemoveAll();
    viewport()->update();
}

void CDrawEntityWnd::SelectAll()
{
    if (!m_pContainer)
        return;
    m_pContainer->SelectAll();
    viewport()->update();
}

void CDrawEntityWnd::UnselectAll()
{
    // No repaint is requested here, unlike in SelectAll, so the caller has to see to it.
    if (m_pContainer)
        m_pContainer->UnselectAll();
}

void CDrawEntityWnd::DeleteSelected()
{
    if (!m_pContainer)
        return;
    m_pContainer->Snapshot();
    m_pContainer->RemoveSelected();
    viewport()->update();
}

void CDrawEntityWnd::AlignSelection(int how)
{
    // With fewer than two selected entities there is nothing to align to. Leaving before the
    // snapshot keeps a useless step out of the undo history.
    if (!m_pContainer || m_pContainer->GetSelectedCount() < 2)
        return;
    m_pContainer->Snapshot();
    // The reference is the topmost selected entity, whatever the order of selection.
    const CEntity* reference = GetSelectedEntity();
    // The bounds are copied before the loop because the reference is selected too and gets its own
    // SetRect there. Later entities must still see the old numbers.
    const double refLeft = reference->GetLeft();
    const double refTop = reference->GetTop();
    const double refRight = reference->GetRight();
    const double refBottom = reference->GetBottom();
    for (CEntity* entity : m_pContainer->GetEntities()) {
        if (!entity->IsSelected())
            continue;
        const double left = entity->GetLeft();
        const double top = entity->GetTop();
        const double right = entity->GetRight();
        const double bottom = entity->GetBottom();
        switch (how) {
        case kAlignLeft:
            // The width is kept. With a reference left of 10, an entity from 40 to 70 goes to 10
            // to 40.
            entity->SetRect(refLeft, top, refLeft + (right - left), bottom);
            break;
        case kAlignRight:
            // The width is kept here too. With a reference right of 100, an entity from 40 to 70
            // goes to 70 to 100.
            entity->SetRect(refRight - (right - left), top, refRight, bottom);
            break;
        case kAlignTop:
            entity->SetRect(left, refTop, right, refTop + (bottom - top));
            break;
        case kAlignBottom:
            entity->SetRect(left, refBottom - (bottom - top), right, refBottom);
            break;
        default:
            // The left top corner stays and the size comes from the reference. With a reference of
            // 50 by 20, an entity at 5, 5 ends at 55, 25.
            entity->SetRect(left, top, left + (refRight - refLeft), top + (refBottom - refTop));
            break;
        }
    }
    m_pContainer->SetModified(true);
    viewport()->update();
}

void CDrawEntityWnd::AlignLeft()
{
    AlignSelection(kAlignLeft);
}

void CDrawEntityWnd::AlignRight()
{
    AlignSelection(kAlignRight);
}

void CDrawEntityWnd::AlignTop()
{
    AlignSelection(kAlignTop);
}

void CDrawEntityWnd::AlignBottom()
{
    AlignSelection(kAlignBottom);
}

void CDrawEntityWnd::MakeSameSize()
{
    AlignSelection(kSameSize);
}

void CDrawEntityWnd::Cut()
{
    if (!m_pContainer)
        return;
    m_pContainer->Snapshot();
    // The copy has to come before DeleteSelected, which removes the very entities that are to be
    // copied.
    m_pContainer->CopySelected();
    DeleteSelected();
}

void CDrawEntityWnd::Copy()
{
    if (!m_pContainer)
        return;
    m_pContainer->Snapshot();
    m_pContainer->CopySelected();
}

void CDrawEntityWnd::Paste()
{
    if (!m_pContainer)
        return;
    RedrawOff off(*this);
    m_pContainer->Snapshot();
    // The old selection is dropped first, so that a move or delete right after the paste does not
    // take those entities along.
    UnselectAll();
    m_pContainer->Paste();
}

void CDrawEntityWnd::Undo()
{
    if (!m_pContainer)
        return;
    // No snapshot is taken first, since one of the present state would become the latest state to
    // go back to.
    m_pContainer->Undo();
    // The snapshot may hold another paper size.
    UpdateScrollBars();
    viewport()->update();
}

void CDrawEntityWnd::GroupSelection()
{
    if (!m_pContainer)
        return;
    RedrawOff off(*this);
    m_pContainer->Snapshot();
    m_pContainer->Group();
}

void CDrawEntityWnd::UngroupSelection()
{
    if (!m_pContainer)
        return;
    RedrawOff off(*this);
    m_pContainer->Snapshot();
    m_pContainer->Ungroup();
}

void CDrawEntityWnd::OnObjectCommand(int command)
{
    if (!m_pContainer)
        return;
    m_pContainer->Snapshot();
    m_pContainer->SendCommand(command, true, nullptr, this);
    viewport()->update();
}

void CDrawEntityWnd::OnCommand(int command)
{
    switch (command) {
    case kEditCopy:
        Copy();
        break;
    case kEditCut:
        Cut();
        break;
    case kEditPaste:
        Paste();
        break;
    case kEditGroup:
        GroupSelection();
        break;
    case kEditUngroup:
        UngroupSelection();
        break;
    default:
        // Both ends of the range belong to it. A command that is neither an edit command nor in
        // this range is ignored.
        if (command >= kFirstObjectCommand && command <= kLastObjectCommand)
            OnObjectCommand(command);
        break;
    }
}

void CDrawEntityWnd::ShowPopupMenu(QPoint screenPoint)
{
    // The menu object is made on first use and then kept by the window, while its popup is fetched
    // again with this window on each call.
    if (!m_pPopupMenu)
        m_pPopupMenu = std::make_unique<CDiagramMenu>();
    RunPopupMenu(*m_pPopupMenu->GetPopup(*this), screenPoint, *this);
}
