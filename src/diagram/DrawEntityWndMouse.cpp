// Mouse interaction: selecting, the rubber band, moving, resizing, placing new objects, resizing
// the paper, panning and the cursor; and the restraint area that keeps entities on the paper.
#include "diagram/DrawEntityWnd.h"

#include "diagram/Container.h"
#include "diagram/HitCodes.h"
#include "diagram/Entity.h"

#include <QCursor>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace {
// Which edges a sizing marker moves.
bool MovesLeft(int hit) { return hit == kHitTopLeft || hit == kHitBottomLeft || hit == kHitLeftMiddle; }
// A corner marker is true in two of these four functions, as kHitBottomRight is here and in
// MovesBottom, so dragging a corner changes width and height together.
bool MovesRight(int hit) { return hit == kHitTopRight || hit == kHitBottomRight || hit == kHitRightMiddle; }
bool MovesTop(int hit) { return hit == kHitTopLeft || hit == kHitTopMiddle || hit == kHitTopRight; }
bool MovesBottom(int hit) { return hit == kHitBottomLeft || hit == kHitBottomMiddle || hit == kHitBottomRight; }

// A rectangle in drawing units, used for the permitted area and for the bounding box of the
// selection. Nothing here ensures that left is below right: margins wider than the paper turn the
// area inside out.
struct Area {
    double left, top, right, bottom;
};
} // namespace

// ---- restraint area ----

namespace {
// For a paper 800 wide with margins of 20 and 30, the area runs from 20 to 770. Each value other
// than kRestraintMargins gives the whole paper, so callers must deal with kRestraintNone before
// they come here.
Area RestraintArea(int restraint, QSize paper, const QMargins& margins)
{
    if (restraint == CDrawEntityWnd::kRestraintMargins)
        return {double(margins.left()), double(margins.top()), double(paper.width() - margins.right()),
                double(paper.height() - margins.bottom())};
    return {0, 0, double(paper.width()), double(paper.height())};
}
} // namespace

bool CDrawEntityWnd::IsOutsideArea(double x, double y) const
{
    if (m_nRestraint == kRestraintNone)
        return false;
    const Area area = RestraintArea(m_nRestraint, GetPaperSize(), m_Margins);
    // A point exactly on the border counts as inside.
    return x < area.left || x > area.right || y < area.top || y > area.bottom;
}

void CDrawEntityWnd::ClampPointToArea(double& x, double& y) const
{
    if (m_nRestraint == kRestraintNone)
        return;
    const Area area = RestraintArea(m_nRestraint, GetPaperSize(), m_Margins);
    // std::clamp is undefined if the upper bound is below the lower one, which happens when the
    // margins exceed the paper. The std::max prevents that, and the point then lands on the left
    // or top border.
    x = std::clamp(x, area.left, std::max(area.left, area.right));
    y = std::clamp(y, area.top, std::max(area.top, area.bottom));
}

// Pushes the rectangle back into the area without changing its size. Left may be greater than
// right, and top greater than bottom, so both edges are tested against each border.
void CDrawEntityWnd::ClampRectToArea(double& left, double& top, double& right, double& bottom) const
{
    if (m_nRestraint == kRestraintNone)
        return;
    const Area area = RestraintArea(m_nRestraint, GetPaperSize(), m_Margins);
    const double width = std::fabs(right - left);
    const double height = std::fabs(bottom - top);
    // With a left border of 0, a rectangle from -10 to 20 becomes 0 to 30.
    if (left < area.left) { left = area.left; right = left + width; }
    if (top < area.top) { top = area.top; bottom = top + height; }
    // This is for a rectangle drawn from right to left, where right is the smaller edge. With a
    // border of 0, left 25 and right -5 become 30 and 0.
    if (right < area.left) { right = area.left; left = right + width; }
    if (bottom < area.top) { bottom = area.top; top = bottom + height; }
    // The right and bottom borders are tested after the left and top ones, so they win for a
    // rectangle that is too large. In an area from 0 to 100, -10 to 140 becomes 0 to 150 and then
    // -50 to 100.
    if (right > area.right) { right = area.right; left = right - width; }
    if (bottom > area.bottom) { bottom = area.bottom; top = bottom - height; }
    if (left > area.right) { left = area.right; right = left - width; }
    if (top > area.bottom) { top = area.bottom; bottom = top - height; }
}

// Shortens a planned move so that the box around all selected entities stays in the area. Callers
// apply the one resulting delta to the whole selection, which keeps the distances between its
// members.
void CDrawEntityWnd::ClampSelectionDelta(double& dx, double& dy) const
{
    if (m_nRestraint == kRestraintNone || !m_pContainer)
        return;
    const Area area = RestraintArea(m_nRestraint, GetPaperSize(), m_Margins);
    // The box starts inside out, with a large left and top and zero for the others, so that the
    // first selected entity replaces the left and top.
    Area box{4294967295.0, 4294967295.0, 0, 0};
    for (const CEntity* entity : m_pContainer->GetEntities()) {
        if (!entity->IsSelected())
            continue;
        const double left = entity->GetLeft() + dx;
        const double right = entity->GetRight() + dx;
        const double top = entity->GetTop() + dy;
        const double bottom = entity->GetBottom() + dy;
        // Both edges go into the minimum and the maximum, because an entity may have its right
        // edge to the left of its left edge.
        box.left = std::min({box.left, left, right});
        box.right = std::max({box.right, left, right});
        box.top = std::min({box.top, top, bottom});
        box.bottom = std::max({box.bottom, top, bottom});
    }
    // The overshoot is added back. If a dx of -10 puts the box at -4 and the border is 0, dx
    // becomes -6.
    if (box.left < area.left)
        dx += area.left - box.left;
    if (box.top < area.top)
        dy += area.top - box.top;
    // Subtracting dx gives the right edge before the move. With a box edge of 105 after a dx of 10
    // and a border of 100, dx becomes 100 - 95 = 5.
    if (box.right > area.right)
        dx = area.right - (box.right - dx);
    if (box.bottom > area.bottom)
        dy = area.bottom - (box.bottom - dy);
}

QPoint CDrawEntityWnd::GetEntityExtent() const
{
    // Starting from 0 gives the point 0, 0 for a drawing without entities. OnMouseMove uses the
    // result as the lower limit for the paper size.
    double right = 0;
    double bottom = 0;
    if (m_pContainer) {
        for (const CEntity* entity : m_pContainer->GetEntities()) {
            right = std::max(right, entity->GetRight());
            bottom = std::max(bottom, entity->GetBottom());
        }
    }
    return QPoint(TruncatePlusHalf(right), TruncatePlusHalf(bottom));
}

QPoint CDrawEntityWnd::AutoScroll(QPoint client)
{
    const QPoint before = GetScrollPosition();
    const QSize size = viewport()->size();
    const QSize paper = GetPaperSize();
    if (size.width() < paper.width() && HasHorizontalBar()) {
        // Client pixels run from 0 to width - 1, so a pointer at the width itself is already
        // outside.
        if (client.x() >= size.width())
            SetHScrollPos(before.x() + 10);
        else if (client.x() < 0)
            SetHScrollPos(before.x() - 10);
    }
    if (size.height() < paper.height() && HasVerticalBar()) {
        if (client.y() >= size.height())
            SetVScrollPos(before.y() + 10);
        else if (client.y() < 0)
            SetVScrollPos(before.y() - 10);
    }
    // The position is read back instead of assuming a step of 10, since the bar may stop earlier
    // at its end. The rubber band relies on the true change to shift its anchor.
    const QPoint change = GetScrollPosition() - before;
    if (!change.isNull())
        viewport()->update();
    return change;
}

// Gives the client position of the corner held in GetLeft and GetTop, which for an entity drawn
// backwards is the right or bottom side. The grab offset is measured from it, so OnMouseMove can
// turn the pointer back into a new left and top.
QPoint CDrawEntityWnd::StartCorner(const CEntity& entity) const
{
    const DrawRect client = DrawingRectToClient(entity.GetRect());
    return QPoint(entity.GetRight() < entity.GetLeft() ? client.right : client.left,
                  entity.GetBottom() < entity.GetTop() ? client.bottom : client.top);
}

void CDrawEntityWnd::HidePropertyDialogs()
{
    // The container is not checked here, so callers must have done that.
    for (CEntity* entity : m_pContainer->GetEntities()) {
        if (!entity->IsSelected())
            entity->ShowPropertyDialog(this, false);
    }
}

// ---- buttons ----

void CDrawEntityWnd::OnLButtonDown(Qt::KeyboardModifiers modifiers, QPoint point)
{
    if (!m_pContainer)
        return;
    StopPanning();
    setFocus(Qt::MouseFocusReason);
    const QPoint d = ClientToDrawing(point);
    const bool control = modifiers & Qt::ControlModifier;
    // Placing is chosen before the press and has to survive it. Each other mode left over from an
    // earlier action is dropped.
    if (m_nMode != kModePlacing) {
        m_nMode = kModeNone;
        m_nSubCode = 0;
    }
    m_bPaperSelected = false;
    // The pointer from an earlier drag must not lead this one, so it is set again just where a
    // press starts a move.
    m_pDragAnchor = nullptr;

    // A press on a member of a multiple selection drags them all, that member leading.
    if (m_pContainer->GetSelectedCount() > 1 && !control) {
        // The loop runs on after a hit, so with overlapping members the last one in the list,
        // which is the topmost, becomes the leader.
        for (CEntity* entity : m_pContainer->GetEntities()) {
            if (entity->IsSelected() && entity->HitTest(d) == kHitBody) {
                m_nMode = kModeMoving;
                m_pDragAnchor = entity;
                m_GrabOffset = point - StartCorner(*entity);
            }
        }
        if (m_nMode == kModeMoving) {
            viewport()->setCursor(m_pDragAnchor->GetCursorForHit(kHitBody).value_or(Qt::ArrowCursor));
            // The block for kModeNone further down takes its own snapshot but is skipped when this
            // drag has begun, so it is taken here.
            m_pContainer->Snapshot();
        }
    }

    if (m_nMode == kModePlacing) {
        // A press outside the area cancels the placing before a snapshot is taken or an entity is
        // added.
        if (IsOutsideArea(d.x(), d.y())) {
            m_nMode = kModeNone;
            return;
        }
        m_pContainer->Snapshot();
        UnselectAll();
        // A clone goes into the drawing and m_pNewObject stays as the pattern, so that OnLButtonUp
        // can return to placing for a further object.
        CEntity* placed = m_pNewObject->Clone();
        const QPoint at = m_bSnapToGrid ? QPoint(SnapX(d.x()), SnapY(d.y())) : d;
        // Both corners start at the pressed point, so the object has no size until the mouse
        // moves.
        placed->SetIntRect(at.x(), at.y(), at.x(), at.y());
        // The resizing code finds its entity through GetSelectedEntity, so the new object must be
        // the selected one. That is why the others were unselected first.
        placed->Select(true);
        AddEntity(placed);
        // The user sizes the new object by dragging its bottom-right corner.
        m_nMode = kModeResizing;
        m_nSubCode = kHitBottomRight;
    }

    if (m_nMode == kModeNone) {
        if (!control)
            UnselectAll();
        const QList<CEntity*>& entities = m_pContainer->GetEntities();
        // The list is in drawing order with the topmost entity last, so going backwards finds the
        // one the user sees on top.
        for (int i = int(entities.size()) - 1; i >= 0; --i) {
            CEntity* entity = entities[i];
            // The test is made in client pixels against the converted rectangle, unlike HitTest
            // above, which takes a drawing position.
            const int hit = entity->HitTestRect(point, DrawingRectToClient(entity->GetRect()));
            if (hit == kHitNone)
                continue;
            if (control) {
                // Ctrl just toggles the entity. The mode stays kModeNone, so neither a drag nor a
                // snapshot follows.
                entity->Select(!entity->IsSelected());
            } else {
                UnselectAll();
                entity->Select(true);
                if (hit == kHitBody) {
                    m_nMode = kModeMoving;
                    viewport()->setCursor(entity->GetCursorForHit(kHitBody).value_or(Qt::ArrowCursor));
                    m_GrabOffset = point - StartCorner(*entity);
                    // If more than one entity is selected at this point, the pressed one leads the
                    // move. Otherwise the anchor stays null and OnMouseMove takes its branch for a
                    // single entity.
                    m_pDragAnchor = m_pContainer->GetSelectedCount() > 1 ? entity : nullptr;
                } else {
                    m_nMode = kModeResizing;
                    m_nSubCode = hit;
                }
            }
            // Entities lying below the one that was hit must not react to the same press.
            break;
        }
        // One snapshot at the press covers the whole drag, so a single Undo takes back all its
        // mouse moves.
        if (m_nMode != kModeNone)
            m_pContainer->Snapshot();
        if (!IsAnySelected()) {
            const QSize paper = GetPaperSize();
            // The strip lies on the inner side of the edge: with a tolerance of 5 and a paper 800
            // wide, it runs from 795 to 800.
            const bool nearRightEdge = d.x() >= paper.width() - m_nPaperEdgeTolerance && d.x() <= paper.width();
            const bool nearBottomEdge = d.y() >= paper.height() - m_nPaperEdgeTolerance && d.y() <= paper.height();
            if (m_bPaperResizable && (nearRightEdge || nearBottomEdge)) {
                m_bPaperSelected = true;
                // A press near the edge selects the paper, but resizing starts just on one of its
                // markers. Elsewhere in the strip the mode is still kModeNone and the rubber band
                // below begins.
                const int hit = HitTestPaper(d);
                if (hit >= kHitTopLeft) {
                    m_nMode = kModePaper;
                    m_nSubCode = hit;
                    m_pContainer->Snapshot();
                }
                viewport()->update();
            }
            if (m_nMode == kModeNone) {
                // Both corners start at the same point, so a click without a move leaves an empty
                // band, which OnLButtonUp widens.
                m_BandAnchor = m_BandCorner = point;
                m_nMode = kModeRubberBand;
            }
        }
    }
    // This waits until the selection is settled, because it hides the dialogs of the entities that
    // are not selected now.
    HidePropertyDialogs();
    if (m_nMode != kModeNone)
        viewport()->update();
}

void CDrawEntityWnd::OnMouseMove(Qt::KeyboardModifiers, QPoint point)
{
    if (!m_pContainer)
        return;
    QPoint d = ClientToDrawing(point);
    switch (m_nMode) {
    case kModePaper: {
        if (m_bSnapToGrid)
            d = QPoint(SnapX(d.x()), SnapY(d.y()));
        // Dragging past the left or top side would give a zero or negative size, so the paper
        // keeps at least one unit.
        const int x = std::max(1, d.x());
        const int y = std::max(1, d.y());
        QSize paper = GetPaperSize();
        // The paper starts at 0, 0, so just the markers on its right and bottom sides change the
        // size. The corner between them changes both.
        if (m_nSubCode == kHitTopRight || m_nSubCode == kHitRightMiddle || m_nSubCode == kHitBottomRight)
            paper.setWidth(x);
        if (m_nSubCode == kHitBottomLeft || m_nSubCode == kHitBottomMiddle || m_nSubCode == kHitBottomRight)
            paper.setHeight(y);
        // The paper never shrinks below the entities (and the margins).
        const QPoint extent = GetEntityExtent();
        if (m_nRestraint == kRestraintPaper) {
            // expandedTo takes the larger value for each direction: a paper of 400 by 600 with
            // entities reaching 500 by 300 becomes 500 by 600. Without a restraint this limit does
            // not apply.
            paper = paper.expandedTo(QSize(extent.x(), extent.y()));
        } else if (m_nRestraint == kRestraintMargins) {
            paper = paper.expandedTo(QSize(extent.x() + m_Margins.right(), extent.y() + m_Margins.bottom()));
            // Even with no entities the margins must fit. Left 20 and right 30 need a width of at
            // least 50, or the area between them would turn inside out.
            paper = paper.expandedTo(QSize(m_Margins.left() + m_Margins.right(), m_Margins.top() + m_Margins.bottom()));
        }
        SetPaperSize(paper);
        m_pContainer->SetModified(true);
        AutoScroll(point);
        break;
    }
    case kModeResizing: {
        if (m_bSnapToGrid)
            d = QPoint(SnapX(d.x()), SnapY(d.y()));
        CEntity* entity = GetSelectedEntity();
        if (!entity)
            return;
        const QSize minimum = entity->GetMinimumSize();
        const QSize maximum = entity->GetMaximumSize();
        const double left = entity->GetLeft();
        const double top = entity->GetTop();
        const double right = entity->GetRight();
        const double bottom = entity->GetBottom();
        double x = d.x();
        double y = d.y();
        // The pointer is held to the entity's size limits before the entity applies them itself.
        if (MovesLeft(m_nSubCode)) {
            // A limit of -1 means there is none. With the right edge at 200, a minimum of 50 holds
            // x to 150 at most, and a maximum of 120 holds it to 80 at least.
            if (minimum.width() != -1) x = std::min(x, right - minimum.width());
            if (maximum.width() != -1) x = std::max(x, right - maximum.width());
        }
        if (MovesRight(m_nSubCode)) {
            if (minimum.width() != -1) x = std::max(x, left + minimum.width());
            if (maximum.width() != -1) x = std::min(x, left + maximum.width());
        }
        if (MovesTop(m_nSubCode)) {
            if (minimum.height() != -1) y = std::min(y, bottom - minimum.height());
            if (maximum.height() != -1) y = std::max(y, bottom - maximum.height());
        }
        if (MovesBottom(m_nSubCode)) {
            if (minimum.height() != -1) y = std::max(y, top + minimum.height());
            if (maximum.height() != -1) y = std::min(y, top + maximum.height());
        }
        // The area is applied after the size limits, so at the border it wins over the minimum
        // size.
        ClampPointToArea(x, y);
        // An edge that the marker does not move keeps its present value, so the opposite side
        // stays in place.
        entity->SetRect(MovesLeft(m_nSubCode) ? x : left, MovesTop(m_nSubCode) ? y : top,
                        MovesRight(m_nSubCode) ? x : right, MovesBottom(m_nSubCode) ? y : bottom);
        AutoScroll(point);
        viewport()->update();
        break;
    }
    case kModeMoving: {
        // The grab offset was stored in pixels. At a zoom of 2, an offset of 30 pixels is 15
        // drawing units.
        const int offsetX = TruncatePlusHalf(m_GrabOffset.x() / m_dZoom);
        const int offsetY = TruncatePlusHalf(m_GrabOffset.y() / m_dZoom);
        double newLeft = d.x() - offsetX;
        double newTop = d.y() - offsetY;
        if (m_bSnapToGrid) {
            newLeft = SnapX(newLeft);
            newTop = SnapY(newTop);
        }
        // The anchor may have been removed since the press.
        if (m_pDragAnchor && m_pContainer->IndexOf(m_pDragAnchor) >= 0) {
            // The delta is taken from the anchor's present position, not from where the drag
            // began. Each event therefore adds just what is still missing, and a move held back at
            // the border catches up later.
            double dx = newLeft - m_pDragAnchor->GetLeft();
            double dy = newTop - m_pDragAnchor->GetTop();
            ClampSelectionDelta(dx, dy);
            m_pDragAnchor->SetRect(m_pDragAnchor->GetLeft() + dx, m_pDragAnchor->GetTop() + dy,
                                   m_pDragAnchor->GetRight() + dx, m_pDragAnchor->GetBottom() + dy);
            for (CEntity* entity : m_pContainer->GetEntities()) {
                // The anchor has been moved already, so it is left out here or it would travel
                // twice as far.
                if (entity->IsSelected() && entity != m_pDragAnchor)
                    entity->MoveBy(dx, dy);
            }
        } else if (CEntity* entity = GetSelectedEntity()) {
            const double width = entity->GetRight() - entity->GetLeft();
            const double height = entity->GetBottom() - entity->GetTop();
            double newRight = newLeft + width;
            double newBottom = newTop + height;
            // A single entity is pushed back as a rectangle, which keeps its size, so no common
            // delta is needed.
            ClampRectToArea(newLeft, newTop, newRight, newBottom);
            entity->SetRect(newLeft, newTop, newRight, newBottom);
        }
        AutoScroll(point);
        viewport()->update();
        break;
    }
    case kModeRubberBand:
        // The anchor stays on the same paper point while the window scrolls.
        m_BandAnchor -= AutoScroll(point);
        m_BandCorner = point;
        viewport()->update();
        break;
    default:
        break;
    }
}

void CDrawEntityWnd::OnLButtonUp(Qt::KeyboardModifiers, QPoint)
{
    if (!m_pContainer)
        return;
    switch (m_nMode) {
    case kModeMoving:
        // Bounds end on whole numbers, or on the grid when snapping.
        for (CEntity* entity : m_pContainer->GetEntities()) {
            if (!entity->IsSelected())
                continue;
            DrawRect rect = entity->GetRect();
            if (m_bSnapToGrid) {
                const int left = SnapX(rect.left);
                const int top = SnapY(rect.top);
                // The left top corner snaps and the other edges shift by the same amount. With
                // left 23 snapping to 20, a right of 53 becomes 50 and the width stays 30.
                rect = {left, top, rect.right + left - rect.left, rect.bottom + top - rect.top};
            }
            SetEntityRect(entity, rect);
        }
        m_pContainer->SetModified(true);
        break;
    case kModeResizing:
        if (m_bSnapToGrid) {
            for (CEntity* entity : m_pContainer->GetEntities()) {
                if (!entity->IsSelected())
                    continue;
                const DrawRect rect = entity->GetRect();
                const DrawRect snapped{SnapX(rect.left), SnapY(rect.top), SnapX(rect.right), SnapY(rect.bottom)};
                // Just the dragged edges snap. Snapping the others as well would move a side that
                // the user did not touch.
                entity->SetIntRect(MovesLeft(m_nSubCode) ? snapped.left : rect.left,
                                   MovesTop(m_nSubCode) ? snapped.top : rect.top,
                                   MovesRight(m_nSubCode) ? snapped.right : rect.right,
                                   MovesBottom(m_nSubCode) ? snapped.bottom : rect.bottom);
            }
        }
        m_pContainer->SetModified(true);
        break;
    case kModeRubberBand: {
        // The band replaces the earlier selection and does not add to it.
        UnselectAll();
        DrawRect band = ClientRectToDrawing({m_BandAnchor.x(), m_BandAnchor.y(), m_BandCorner.x(), m_BandCorner.y()});
        // A click selects what covers the clicked point.
        if (band.left == band.right && band.top == band.bottom)
            band = {band.left - 1, band.top - 1, band.right + 1, band.bottom + 1};
        for (CEntity* entity : m_pContainer->GetEntities()) {
            if (entity->IntersectsRect(band))
                entity->Select(true);
        }
        break;
    }
    default:
        break;
    }
    viewport()->update();
    // With continued drawing on and a new object still pending, the window goes back to placing
    // and the next press adds another clone. Otherwise the pending flag and the mode are both
    // cleared.
    if (m_bKeepDrawing && m_bNewObjectPending && m_pNewObject) {
        m_nMode = kModePlacing;
    } else {
        m_bNewObjectPending = false;
        m_nMode = kModeNone;
    }
    // The marker code is reset after the switch, because the resizing branch still needs it to
    // know which edges were dragged.
    m_nSubCode = 0;
}

void CDrawEntityWnd::OnLButtonDblClk(Qt::KeyboardModifiers, QPoint)
{
    // The count check also ensures that there is a selected entity to call below.
    if (!m_pContainer || m_pContainer->GetSelectedCount() != 1)
        return;
    GetSelectedEntity()->ShowPropertyDialog(this, true);
}

void CDrawEntityWnd::OnRButtonDown(Qt::KeyboardModifiers, QPoint point)
{
    if (!m_pContainer)
        return;
    StopPanning();
    const QPoint d = ClientToDrawing(point);
    // The topmost entity under the pointer ends up selected, unless the pointer is on a selection.
    for (CEntity* entity : m_pContainer->GetEntities()) {
        if (entity->HitTest(d) == kHitBody && !entity->IsSelected()) {
            UnselectAll();
            entity->Select(true);
        }
    }
    viewport()->update();
    // A right press breaks off a drag, a rubber band or the placing of a new object. Clearing the
    // pending flag keeps a later OnLButtonUp from returning to placing.
    m_nMode = kModeNone;
    m_bNewObjectPending = false;
}

void CDrawEntityWnd::OnRButtonUp(Qt::KeyboardModifiers, QPoint point)
{
    if (!m_pContainer)
        return;
    const QPoint screen = viewport()->mapToGlobal(point);
    CEntity* selected = GetSelectedEntity();
    // The count is tested first, so the selected entity is not used when there is none. The
    // entity's own menu appears when the pointer is on its body; in other cases the window's menu
    // does.
    if (m_pContainer->GetSelectedCount() == 1 && selected->HitTest(ClientToDrawing(point)) == kHitBody)
        selected->ShowPopupMenu(screen, this);
    else
        ShowPopupMenu(screen);
}

// ---- panning ----

void CDrawEntityWnd::OnMButtonDown(Qt::KeyboardModifiers, QPoint point)
{
    if (!m_pContainer)
        return;
    // The middle button works as a switch: a second press ends the panning, and holding it down is
    // not needed. Without a scroll bar there is nothing to pan.
    if (m_bPanning) {
        StopPanning();
    } else if (HasHorizontalBar() || HasVerticalBar()) {
        m_PanAnchor = point;
        m_bPanning = true;
        m_PanTimer.start();
    }
    viewport()->update();
}

void CDrawEntityWnd::OnTimer()
{
    // A timeout may still arrive after panning has ended, and it must neither scroll nor start the
    // timer again.
    if (!m_bPanning)
        return;
    const QPoint pointer = viewport()->mapFromGlobal(QCursor::pos());
    const QPoint position = GetScrollPosition();
    // The speed grows with the distance from the anchor: 80 pixels give 5 per tick. Integer
    // division turns less than 16 pixels into 0, so the view rests near the anchor.
    SetHScrollPos(position.x() + (pointer.x() - m_PanAnchor.x()) / 16);
    SetVScrollPos(position.y() + (pointer.y() - m_PanAnchor.y()) / 16);
    viewport()->update();
    // The view moves without a mouse event, so the cursor has to be brought up to date from here.
    UpdateCursor();
    // Each tick starts the next one, and the chain ends when StopPanning clears the flag.
    m_PanTimer.start();
}

void CDrawEntityWnd::StopPanning()
{
    // Callers need not know whether panning is on. Without it they cause no repaint.
    if (!m_bPanning)
        return;
    m_bPanning = false;
    m_PanTimer.stop();
    viewport()->update();
}

// ---- cursor ----

std::optional<Qt::CursorShape> CDrawEntityWnd::GetCurrentCursor() const
{
    // The pointer is read from the system and not passed in, because OnTimer comes here without a
    // mouse event.
    const QPoint pointer = viewport()->mapFromGlobal(QCursor::pos());
    if (m_bPanning) {
        // The direction of the scroll, with a dead zone of 16 pixels around the anchor.
        const QPoint offset = pointer - m_PanAnchor;
        const bool below = offset.y() > 16;
        const bool above = offset.y() < -16;
        // Client y grows downwards, so right and below is the diagonal from top left to bottom
        // right.
        if (offset.x() > 16)
            return below ? Qt::SizeFDiagCursor : above ? Qt::SizeBDiagCursor : Qt::SizeHorCursor;
        if (offset.x() < -16)
            return below ? Qt::SizeBDiagCursor : above ? Qt::SizeFDiagCursor : Qt::SizeHorCursor;
        // This covers 16 pixels to either side of the anchor, so the vertical cursor also shows
        // while the pointer rests in the dead zone.
        return Qt::SizeVerCursor;
    }
    if (m_nMode == kModePlacing)
        return Qt::CrossCursor;
    if (!m_pContainer)
        return std::nullopt;
    std::optional<Qt::CursorShape> cursor;
    for (const CEntity* entity : m_pContainer->GetEntities()) {
        if (!entity->IsSelected())
            continue;
        const int hit = entity->HitTestRect(pointer, DrawingRectToClient(entity->GetRect()));
        // The loop does not stop at a hit, so where markers overlap the last selected entity in
        // the list decides. Codes below kHitTopLeft leave the cursor as it was.
        if (hit >= kHitTopLeft)
            cursor = entity->GetCursorForHit(hit);
    }
    if (cursor)
        return cursor;
    // The paper comes last, so a marker of a selected entity lying over a paper marker takes
    // precedence.
    if (m_bPaperSelected) {
        const int hit = HitTestPaper(ClientToDrawing(pointer));
        if (hit >= kHitTopLeft)
            return GetCursorForPaperHit(hit);
    }
    return std::nullopt;
}

void CDrawEntityWnd::UpdateCursor()
{
    // An empty result means that no special cursor applies. Unsetting it lets the viewport show
    // the cursor of its parent again, so an old shape does not stay behind.
    if (const std::optional<Qt::CursorShape> cursor = GetCurrentCursor())
        viewport()->setCursor(*cursor);
    else
        viewport()->unsetCursor();
}
