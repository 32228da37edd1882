/*
 * Keeps an object's bounds as doubles in drawing units and draws, hit tests and edits it from
 * them. Moves and resizes go through SetRect, which applies the size limits and then refreshes the
 * panel. Painting enters at DrawZoomed, which turns the bounds into pixels for Draw and, on a
 * selected entity, DrawMarkers. GetMarkerRect serves both painting and hit testing, so the two
 * agree on where a marker lies. Editing commands arrive at DoCommand and are passed to the parent
 * container, through which Select also announces a group selection.
 */
#include "diagram/Entity.h"

#include "diagram/Container.h"
#include "diagram/DiagramCommands.h"
#include "diagram/HitCodes.h"

#include <QPainter>

CEntity::CEntity()
{
    CEntity::Reset();
    m_szType = QStringLiteral("basic");
}

void CEntity::Reset()
{
    // The bounds are set while the previous limits still apply; on a new entity the 1 x 1 minimum
    // turns 0, 0, 0, 0 into 0, 0, 1, 1.
    SetRect(0, 0, 0, 0);
    m_MarkerSize = QSize(6, 6);
    SetSizeLimits(QSize(1, 1), QSize(-1, -1));
    Select(false);
    m_pParent = nullptr;
    m_szName.clear();
}

CEntity* CEntity::Clone() const
{
    auto* clone = new CEntity;
    clone->CopyFrom(*this);
    return clone;
}

void CEntity::CopyFrom(const CEntity& source)
{
    Reset();
    m_MarkerSize = source.m_MarkerSize;
    SetSizeLimits(source.GetMinimumSize(), source.GetMaximumSize());
    // Reset has just cleared the parent, so selecting the copy sends no group command. The parent
    // is therefore taken over after this line.
    Select(source.IsSelected());
    m_pParent = source.m_pParent;
    m_szType = source.m_szType;
    SetTitle(source.GetTitle());
    m_szName = source.m_szName;
    // Comes after the limits, so that the bounds are checked against the source's limits and not
    // the defaults from Reset.
    SetRect(source.m_dLeft, source.m_dTop, source.m_dRight, source.m_dBottom);
}

DrawRect CEntity::GetRect() const
{
    return {Truncate(m_dLeft), Truncate(m_dTop), Truncate(m_dRight), Truncate(m_dBottom)};
}

void CEntity::SetRect(double left, double top, double right, double bottom)
{
    // The limits are compared with the truncated size: 0.6 to 1.5 counts as 1 wide. With a minimum
    // set, reversed edges count as too small, so left 50 and right 20 with minimum 1 end as 50 and
    // 51.
    SetLeft(left);
    SetTop(top);
    SetRight(right);
    SetBottom(bottom);
    // Only the right and bottom edges move to meet a limit.
    if (m_MinimumSize.width() != -1 && GetRect().Width() < m_MinimumSize.width())
        SetRight(m_dLeft + m_MinimumSize.width());
    if (m_MinimumSize.height() != -1 && GetRect().Height() < m_MinimumSize.height())
        SetBottom(m_dTop + m_MinimumSize.height());
    // Checked after the minimum, so the maximum wins if the two conflict.
    if (m_MaximumSize.width() != -1 && GetRect().Width() > m_MaximumSize.width())
        SetRight(m_dLeft + m_MaximumSize.width());
    if (m_MaximumSize.height() != -1 && GetRect().Height() > m_MaximumSize.height())
        SetBottom(m_dTop + m_MaximumSize.height());
    // Runs last so that the panel is refreshed after the limits have settled the edges.
    UpdatePanel();
}

void CEntity::SetIntRect(int left, int top, int right, int bottom)
{
    const DrawRect rect = DrawRect{left, top, right, bottom}.Normalized();
    SetRect(rect.left, rect.top, rect.right, rect.bottom);
}

void CEntity::MoveBy(double dx, double dy)
{
    // The offsets are added to the untruncated bounds, so repeated moves of 0.3 add up instead of
    // being lost.
    SetRect(m_dLeft + dx, m_dTop + dy, m_dRight + dx, m_dBottom + dy);
}

void CEntity::SetSizeLimits(QSize minimum, QSize maximum)
{
    // The current bounds are left as they are; new limits take effect at the next SetRect.
    m_MinimumSize = minimum;
    m_MaximumSize = maximum;
}

void CEntity::Select(bool selected)
{
    m_bSelected = selected;
    // Group 0 means ungrouped, and without a parent there is nobody to spread the selection.
    if (selected && m_nGroup != 0 && m_pParent)
        m_pParent->SendCommand(kCommandSelectGroup, false, this, nullptr);
}

bool CEntity::IntersectsRect(const DrawRect& rect) const
{
    return rect.Intersects(GetRect());
}

int CEntity::HitTestRect(QPoint point, const DrawRect& rect) const
{
    int hit = rect.Contains(point) ? kHitBody : kHitNone;
    // Markers reach beyond the rectangle, so a point outside it can still hit one: a size 6 marker
    // on a left edge at 10 covers 7 to 12.
    for (int code = kHitTopLeft; code <= kHitRightMiddle; ++code) {
        if (GetMarkerRect(code, rect)->Contains(point))
            hit = code;
    }
    return hit;
}

int CEntity::HitTest(QPoint point) const
{
    return HitTestRect(point, GetRect());
}

int CEntity::DoCommand(int command, CEntity* sender, CDrawEntityWnd* editor)
{
    // Commands that go to the container need both a parent and the selection; Properties needs
    // just the selection.
    const bool selectedChild = m_pParent && m_bSelected;
    switch (command) {
    case kCommandCut:
        if (!selectedChild)
            return 0;
        m_pParent->Cut(this);  // deletes this entity: touch nothing of it from here on
        return 1;
    case kCommandCopy:
        if (!selectedChild)
            return 0;
        m_pParent->Copy(this);
        return 1;
    case kCommandDuplicate:
        if (!selectedChild)
            return 0;
        m_pParent->Duplicate(this);
        // Unselected after the call because CopyFrom passes on the selected flag as it stands when
        // the copy is made.
        Select(false);
        return 1;
    case kCommandProperties:
        if (!m_bSelected)
            return 0;
        ShowPropertyDialog(editor, true);
        return 1;
    case kCommandUp:
        if (!selectedChild)
            return 0;
        m_pParent->MoveForward(this);
        return 1;
    case kCommandDown:
        if (!selectedChild)
            return 0;
        m_pParent->MoveBackward(this);
        return 1;
    case kCommandToFront:
        if (!selectedChild)
            return 0;
        m_pParent->BringToFront(this);
        return 1;
    case kCommandToBack:
        if (!selectedChild)
            return 0;
        m_pParent->SendToBack(this);
        return 1;
    case kCommandSelectGroup:
        // Set directly: the sender already spreads the selection to every member.
        if (sender && sender != this && sender->m_nGroup == m_nGroup)
            m_bSelected = true;
        // Answers 0 even when the flag was set, so one member does not report the group command as
        // handled.
        return 0;
    default:
        return 0;
    }
}

void CEntity::Draw(QPainter& painter, const DrawRect& rect)
{
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    // The outline covers left to right - 1, as the rectangle's own pixels.
    const DrawRect box = rect.Normalized();
    painter.drawRect(QRect(box.left, box.top, box.Width() - 1, box.Height() - 1));
}

std::optional<Qt::CursorShape> CEntity::GetCursorForHit(int hit) const
{
    switch (hit) {
    case kHitBody:
        return Qt::SizeAllCursor;
    case kHitTopLeft:
    case kHitBottomRight:
        return Qt::SizeFDiagCursor;
    case kHitTopMiddle:
    case kHitBottomMiddle:
        return Qt::SizeVerCursor;
    case kHitTopRight:
    case kHitBottomLeft:
        return Qt::SizeBDiagCursor;
    case kHitLeftMiddle:
    case kHitRightMiddle:
        return Qt::SizeHorCursor;
    default:
        // No value leaves the choice of cursor to the caller, for instance when nothing was hit.
        return std::nullopt;
    }
}

void CEntity::DrawZoomed(QPainter& painter, double zoom)
{
    // Stored before drawing, so a Draw override can read it through GetZoom.
    m_dZoom = zoom;
    // Edges are rounded one by one, not derived from a scaled width, so two entities sharing an
    // edge at 15 both place it at pixel 23 at zoom 1.5.
    const DrawRect pixels{TruncatePlusHalf(m_dLeft * zoom), TruncatePlusHalf(m_dTop * zoom),
                          TruncatePlusHalf(m_dRight * zoom), TruncatePlusHalf(m_dBottom * zoom)};
    Draw(painter, pixels);
    if (m_bSelected)
        DrawMarkers(painter, pixels);
}

void CEntity::DrawMarkers(QPainter& painter, const DrawRect& rect)
{
    for (int code = kHitTopLeft; code <= kHitRightMiddle; ++code)
        painter.fillRect(GetMarkerRect(code, rect)->ToQRect(), Qt::black);
}

std::optional<DrawRect> CEntity::GetMarkerRect(int hit, const DrawRect& rect) const
{
    // Half the signed difference is added to left, so a reversed rectangle works too: left 20 and
    // right 10 give 15.
    const int middleX = rect.left + (rect.right - rect.left) / 2;
    const int middleY = rect.top + (rect.bottom - rect.top) / 2;
    QPoint centre;
    switch (hit) {
    case kHitTopLeft: centre = {rect.left, rect.top}; break;
    case kHitTopMiddle: centre = {middleX, rect.top}; break;
    case kHitTopRight: centre = {rect.right, rect.top}; break;
    case kHitBottomLeft: centre = {rect.left, rect.bottom}; break;
    case kHitBottomMiddle: centre = {middleX, rect.bottom}; break;
    case kHitBottomRight: centre = {rect.right, rect.bottom}; break;
    case kHitLeftMiddle: centre = {rect.left, middleY}; break;
    case kHitRightMiddle: centre = {rect.right, middleY}; break;
    default: return std::nullopt;
    }
    return CentredRect(centre, m_MarkerSize.width(), m_MarkerSize.height());
}
