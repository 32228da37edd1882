#pragma once
// A polyline with a title: the base of the pipe lines and of the wiring drawing's wires. Its
// points are in drawing units; the zoom applies when it is drawn.
#include "diagram/DiagramLine.h"

#include <QColor>
#include <QList>
#include <QPoint>

class CPipeLineSegment : public CDiagramLine {
public:
    CPipeLineSegment();

    // A plain segment with the entity fields only; the points are not copied.
    CEntity* Clone() const override;
    // The point (client pixels) against the rectangle the window passes, in drawing units.
    int HitTestRect(QPoint point, const DrawRect& rect) const override;
    // 1 on the bounds' diagonal, 2 on a vertex's or the label's marker (drawing units).
    int HitTest(QPoint point) const override;
    // The polyline in the colour of the line kind and the title at the label point.
    void Draw(QPainter& painter, const DrawRect& rect) override;
    // A marker on every point and one on the label point.
    void DrawMarkers(QPainter& painter, const DrawRect& rect) override;
    // The marker centred on the point of that index; centred on (0, 0) outside the list.
    DrawRect GetPointMarkerRect(int index) const;

    // The middle of the longest segment (the last one instead when it is longer than
    // minimumLength, there are more than two points and minimumLength is not 0); angle 0 for a
    // vertical segment, else 90. False with fewer than two points or only zero-length segments.
    bool FindLabelPosition(int& angle, QPoint& point, int minimumLength) const;

    const QList<QPoint>& GetPoints() const { return m_arPoints; }

    int m_bLabel = 1;
    int m_nLineKind = 0;     // 0 black, 1 blue, 2 red
    QPoint m_LabelPoint;
    QSize m_LabelSize{0, 0};

protected:
    // The points scaled to pixels at the zoom of the last draw.
    QList<QPoint> ZoomedPoints() const;
    void DrawPolyline(QPainter& painter, const QColor& colour) const;

    QList<QPoint> m_arPoints;
};
