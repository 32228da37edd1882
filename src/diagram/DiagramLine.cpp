/*
 * Treats the entity's rectangle as a directed segment from left, top to right, bottom, where the
 * end may lie above or to the left of the start. Hit tests and rectangle selection visit the
 * segment's points through WalkLine, and only the two ends have markers.
 */
#include "diagram/DiagramLine.h"

#include "diagram/HitCodes.h"
#include "diagram/LineWalk.h"

#include <QPainter>

#include <cstdlib>
#include <utility>

CDiagramLine::CDiagramLine()
{
    SetType(QStringLiteral("line"));
    SetMinimumSize(QSize(-1, -1));  // a line may be horizontal, vertical or a single point
}

CEntity* CDiagramLine::Clone() const
{
    auto* clone = new CDiagramLine;
    clone->CopyFrom(*this);
    return clone;
}

void CDiagramLine::SetIntRect(int left, int top, int right, int bottom)
{
    // The sides are passed on unsorted, because ordering just one pair would turn the line into
    // the other diagonal.
    SetLeft(left);
    SetTop(top);
    SetRight(right);
    SetBottom(bottom);
}

bool CDiagramLine::IntersectsRect(const DrawRect& rect) const
{
    const DrawRect band = rect.Normalized();
    const DrawRect segment = GetRect();
    return WalkLine(QPoint(segment.left, segment.top), QPoint(segment.right, segment.bottom),
                    [&band](QPoint point) { return band.Contains(point); });
}

int CDiagramLine::HitDirectedSegment(QPoint point, const DrawRect& segment) const
{
    int hit = kHitNone;
    const bool onSegment = WalkLine(QPoint(segment.left, segment.top), QPoint(segment.right, segment.bottom),
                                    [point](QPoint visited) {
                                        // Allows one pixel each way: a visited point 10,10 is hit
                                        // from 11,9 but not from 12,10.
                                        return std::abs(visited.x() - point.x()) <= 1
                                            && std::abs(visited.y() - point.y()) <= 1;
                                    });
    if (onSegment)
        hit = kHitBody;
    // The markers are tested after the body, so an end wins over it; where both markers overlap,
    // the bottom-right one wins.
    if (GetMarkerRect(kHitTopLeft, segment)->Contains(point))
        hit = kHitTopLeft;
    if (GetMarkerRect(kHitBottomRight, segment)->Contains(point))
        hit = kHitBottomRight;
    return hit;
}

int CDiagramLine::HitTest(QPoint point) const
{
    return HitDirectedSegment(point, GetRect());
}

int CDiagramLine::HitTestRect(QPoint point, const DrawRect& rect) const
{
    // Expects an ordered rectangle and gives it this line's direction: for a line from 0,50 to
    // 80,10, the rectangle 0,10 to 80,50 becomes the segment 0,50 to 80,10.
    DrawRect segment = rect;
    if (GetBottom() < GetTop())
        std::swap(segment.top, segment.bottom);
    if (GetRight() < GetLeft())
        std::swap(segment.left, segment.right);
    return HitDirectedSegment(point, segment);
}

void CDiagramLine::Draw(QPainter& painter, const DrawRect& rect)
{
    painter.setPen(Qt::black);
    painter.drawLine(rect.left, rect.top, rect.right, rect.bottom);
}

std::optional<Qt::CursorShape> CDiagramLine::GetCursorForHit(int hit) const
{
    if (hit == kHitBody || hit == kHitTopLeft || hit == kHitBottomRight)
        return Qt::SizeAllCursor;
    return std::nullopt;
}

void CDiagramLine::DrawMarkers(QPainter& painter, const DrawRect& rect)
{
    painter.fillRect(GetMarkerRect(kHitTopLeft, rect)->ToQRect(), Qt::black);
    painter.fillRect(GetMarkerRect(kHitBottomRight, rect)->ToQRect(), Qt::black);
}
