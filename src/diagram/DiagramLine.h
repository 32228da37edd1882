#pragma once
// The straight-line entity: its bounds are a directed segment from (left, top) to (right,
// bottom), either end may lie left of or above the other, and it has only two markers, the start
// (code 2) and the end (code 7). The base of pipes and wires.
#include "diagram/Entity.h"

class CDiagramLine : public CEntity {
public:
    CDiagramLine();

    CEntity* Clone() const override;
    // Stores the four values in the order given: no normalising and no size limits.
    void SetIntRect(int left, int top, int right, int bottom) override;
    // Some point of the segment lies in the rectangle (drawing units).
    bool IntersectsRect(const DrawRect& rect) const override;
    // The rectangle is the segment's normalised pixel rectangle; the line restores its own
    // direction in it before testing.
    int HitTestRect(QPoint point, const DrawRect& rect) const override;
    int HitTest(QPoint point) const override;
    void Draw(QPainter& painter, const DrawRect& rect) override;
    std::optional<Qt::CursorShape> GetCursorForHit(int hit) const override;
    void DrawMarkers(QPainter& painter, const DrawRect& rect) override;

private:
    // The point against the segment from (left, top) to (right, bottom) of a directed rectangle:
    // 1 within one unit of it, 2 on the start marker, 7 on the end marker (the later wins).
    int HitDirectedSegment(QPoint point, const DrawRect& segment) const;
};
