// Keyboard and wheel: moving and sizing the selection by steps, the edit shortcuts, drawing order,
// zoom and scrolling.
#include "diagram/DrawEntityWnd.h"

#include "diagram/Container.h"
#include "diagram/Entity.h"

#include <algorithm>

namespace {
// Wheel deltas below a whole notch add up here, over every editor window.
int g_wheelRemainder = 0;
} // namespace

// Turns a key into one group value, or 0 for a key that is not handled. Return, Enter and the
// letters count just with Ctrl held, and plus and minus just from the keypad. OnKeyDown then
// combines the result with the keyboard mask.
int CDrawEntityWnd::GetKeyGroup(int key, Qt::KeyboardModifiers modifiers)
{
    const bool control = modifiers & Qt::ControlModifier;
    switch (key) {
    case Qt::Key_Down:
    case Qt::Key_Up:
    case Qt::Key_Left:
    case Qt::Key_Right:
        return kKeysArrows;
    case Qt::Key_Delete:
        return kKeysDelete;
    case Qt::Key_Insert:
        return kKeysInsert;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_A:
    case Qt::Key_X:
    case Qt::Key_V:
    case Qt::Key_C:
    case Qt::Key_Z:
        return control ? kKeysControl : 0;
    case Qt::Key_PageDown:
    case Qt::Key_PageUp:
        return kKeysOrder;
    case Qt::Key_Escape:
        return kKeysEscape;
    case Qt::Key_Plus:
    case Qt::Key_Minus:
        return modifiers & Qt::KeypadModifier ? kKeysZoom : 0;
    default:
        return 0;
    }
}

void CDrawEntityWnd::OnKeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    // Panning ends on a key press even if the mask is 0 or there is no container, so this stands
    // before the check.
    StopPanning();
    if (m_nKeyboardMask == 0 || !m_pContainer)
        return;
    const bool shift = modifiers & Qt::ShiftModifier;
    const bool control = modifiers & Qt::ControlModifier;
    // A group that is switched off in the mask gives 0 here and ends in the default branch. This
    // relies on the groups being separate bits.
    const int group = GetKeyGroup(key, modifiers) & m_nKeyboardMask;
    // GetSelectedEntity is used below just where this is true, so its result needs no null check
    // there.
    const bool single = m_pContainer->GetSelectedCount() == 1;
    switch (group) {
    case kKeysArrows:
        MoveArrowKey(key, shift);
        break;
    case kKeysDelete:
        if (shift)
            Cut();
        else
            DeleteSelected();
        break;
    case kKeysInsert:
        if (shift) {
            Paste();
        } else if (single) {
            m_pContainer->Snapshot();
            // The source is looked up before the copy exists, as the lookup afterwards could find
            // another entity. It is then unselected so that the next key does not act on it.
            CEntity* source = GetSelectedEntity();
            m_pContainer->Duplicate(source);
            source->Select(false);
        }
        break;
    case kKeysControl:
        // Ctrl needs no second test, because GetKeyGroup returns this group just when Ctrl is
        // held.
        switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (single)
                GetSelectedEntity()->ShowPropertyDialog(this, true);
            break;
        case Qt::Key_A: SelectAll(); break;
        case Qt::Key_X: Cut(); break;
        case Qt::Key_V: Paste(); break;
        case Qt::Key_C: Copy(); break;
        case Qt::Key_Z: Undo(); break;
        }
        break;
    case kKeysOrder:
        // The order commands work on one entity. Page Down goes towards the back and Page Up
        // towards the front, by one step, or all the way with Ctrl.
        if (!single)
            break;
        if (key == Qt::Key_PageDown && control)
            m_pContainer->SendToBack(GetSelectedEntity());
        else if (key == Qt::Key_PageDown)
            m_pContainer->MoveBackward(GetSelectedEntity());
        else if (control)
            m_pContainer->BringToFront(GetSelectedEntity());
        else
            m_pContainer->MoveForward(GetSelectedEntity());
        break;
    case kKeysEscape:
        // A drag stops where it is and is not moved back. The pending flag must be cleared too, or
        // OnLButtonUp could return to placing.
        m_nMode = kModeNone;
        m_bNewObjectPending = false;
        break;
    case kKeysZoom:
        SetZoom(key == Qt::Key_Plus ? m_dZoom + m_dZoomStep : m_dZoom - m_dZoomStep);
        break;
    default:
        break;
    }
    viewport()->update();
}

void CDrawEntityWnd::MoveArrowKey(int key, bool shift)
{
    // One grid step when snapping, else one pixel, in drawing units; at least one unit.
    const QSize grid = GetGridStep();
    // With a grid width of 10 and a zoom of 2 the step is 5 units. Without snapping at zoom 4 it
    // would be 0.25 and is raised to 1, so that rounding to whole numbers cannot swallow the move.
    const double stepX = std::max(1.0, (m_bSnapToGrid ? grid.width() : 1) / m_dZoom);
    const double stepY = std::max(1.0, (m_bSnapToGrid ? grid.height() : 1) / m_dZoom);
    double dx = 0;
    double dy = 0;
    switch (key) {
    case Qt::Key_Down: dy = stepY; break;
    case Qt::Key_Up: dy = -stepY; break;
    case Qt::Key_Left: dx = -stepX; break;
    // This is the right arrow: OnKeyDown passes on just the four arrow keys.
    default: dx = stepX; break;
    }
    if (shift) {
        // Shift sizes: the right and bottom edges move, the left and top stay.
        m_pContainer->Snapshot();
        ClampSelectionDelta(dx, dy);
        for (CEntity* entity : m_pContainer->GetEntities()) {
            if (!entity->IsSelected())
                continue;
            double right = entity->GetRight() + dx;
            double bottom = entity->GetBottom() + dy;
            if (m_bSnapToGrid) {
                right = SnapX(right);
                bottom = SnapY(bottom);
            }
            entity->SetRect(entity->GetLeft(), entity->GetTop(), right, bottom);
            // The flag is set inside the loop, so a key press with nothing selected does not mark
            // the drawing as modified.
            m_pContainer->SetModified(true);
        }
        return;
    }
    // One limited step is worked out for the whole selection, so its members stop together at the
    // border instead of closing up on each other.
    ClampSelectionDelta(dx, dy);
    m_pContainer->Snapshot();
    for (CEntity* entity : m_pContainer->GetEntities()) {
        if (!entity->IsSelected())
            continue;
        double left = entity->GetLeft() + dx;
        double top = entity->GetTop() + dy;
        if (m_bSnapToGrid) {
            // Snapping applies to the left top corner, and the other edges follow by the same
            // shift to keep the size. With left 23, right 53 and a step of 10, left becomes 33; if
            // that snaps to 30, right is 53 + 30 - 23 = 60.
            left = SnapX(left);
            top = SnapY(top);
        }
        double right = entity->GetRight() + left - entity->GetLeft();
        double bottom = entity->GetBottom() + top - entity->GetTop();
        // Snapping can push an entity over the border again after the step was limited, so each
        // rectangle is checked once more.
        ClampRectToArea(left, top, right, bottom);
        SetEntityRect(entity, {TruncatePlusHalf(left), TruncatePlusHalf(top), TruncatePlusHalf(right),
                               TruncatePlusHalf(bottom)});
        m_pContainer->SetModified(true);
    }
}

void CDrawEntityWnd::OnMouseWheel(int delta)
{
    if (!m_pContainer)
        return;
    if (m_nWheelMode == 1) {
        // In this mode one event is one zoom step, however large the delta, and the scroll
        // remainder is not touched.
        SetZoom(delta < 0 ? m_dZoom + m_dZoomStep : m_dZoom - m_dZoomStep);
        return;
    }
    // Small deltas add up until they make a whole notch of 120.
    g_wheelRemainder += delta;
    // Integer division drops the part below a notch: a sum of 200 gives 1 and a sum of -200 gives
    // -1.
    const int notches = g_wheelRemainder / 120;
    if (!HasVerticalBar())
        return;
    // A positive delta lowers the scroll position, so the view goes up.
    SetVScrollPos(GetScrollPosition().y() - notches);
    // Just the used notches are taken off. From 200 a rest of 80 stays, and a further delta of 40
    // completes the next notch.
    g_wheelRemainder -= notches * 120;
    viewport()->update();
}
