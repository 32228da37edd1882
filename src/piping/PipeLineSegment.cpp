/*
 * Draws a polyline with a title at its label point and tells which part of it a point hits.
 * Points, bounds and hit tests are in drawing units: painting scales the points by the zoom, and
 * HitTestRect takes a client point back to units before it asks HitTest. Painting the title and
 * both hit tests get the label's place afresh from FindLabelPosition, so they agree on it.
 */
#include "piping/PipeLineSegment.h"

#include "diagram/HitCodes.h"
#include "diagram/LineWalk.h"
#include "piping/SymbolPainting.h"

#include <QPainter>

#include <cmath>

namespace {
QColor LineColour(int kind)
{
    switch (kind) {
    case 1: return QColor(0, 90, 245);
    case 2: return QColor(255, 0, 0);
    default: return QColor(0, 0, 0);
    }
}

// Near means within one unit on both axes: beside a level line at y = 10, a point at y = 11 counts
// and one at y = 12 does not.
bool NearLine(QPoint point, QPoint start, QPoint end)
{
    return WalkLine(start, end, [point](QPoint p) {
        return std::abs(p.x() - point.x()) <= 1 && std::abs(p.y() - point.y()) <= 1;
    });
}
} // namespace

CPipeLineSegment::CPipeLineSegment()
{
    SetType(QStringLiteral("PIPELINE"));
    SetMinimumSize(QSize(-1, -1));
}

// CPipeLineEntity inherits this, so the copy of a pipe is a plain segment without its node.
CEntity* CPipeLineSegment::Clone() const
{
    auto* clone = new CPipeLineSegment;
    clone->CopyFrom(*this);
    return clone;
}

int CPipeLineSegment::HitTestRect(QPoint point, const DrawRect& rect) const
{
    // The rectangle is where the bounds lie in client pixels: map the point back to units.
    const double zoom = GetZoom() > 0 ? GetZoom() : 1.0;
    const DrawRect normal = rect.Normalized();
    const DrawRect bounds = GetRect().Normalized();
    // With zoom 2, bounds starting at 50 and a rectangle starting at 100, a point at 120 maps to
    // 50 + 20 / 2 = 60.
    const QPoint drawing(bounds.left + Truncate((point.x() - normal.left) / zoom),
                         bounds.top + Truncate((point.y() - normal.top) / zoom));
    int hit = HitTest(drawing);
    QPoint label;
    int angle = 0;
    if (FindLabelPosition(angle, label, 0)) {
        // Ten markers wide and four high, with the marker size first rounded down to even: 7 by 7
        // gives 60 by 24.
        const QSize box(10 * (m_MarkerSize.width() / 2) * 2, 4 * (m_MarkerSize.height() / 2) * 2);
        if (CentredRect(label, box.width(), box.height()).Contains(drawing))
            hit = kHitTopLeft;
    }
    return hit;
}

int CPipeLineSegment::HitTest(QPoint point) const
{
    const DrawRect bounds = GetRect();
    int hit = NearLine(point, QPoint(bounds.left, bounds.top), QPoint(bounds.right, bounds.bottom)) ? kHitBody : kHitNone;
    // The marker tests come after the line's and overwrite its result, so a marker wins where it
    // covers the diagonal.
    for (int i = 0; i < m_arPoints.size(); ++i)
        if (GetPointMarkerRect(i).Contains(point))
            hit = kHitTopLeft;
    QPoint label;
    int angle = 0;
    if (FindLabelPosition(angle, label, 0)
        && CentredRect(label, m_MarkerSize.width(), m_MarkerSize.height()).Contains(point))
        hit = kHitTopLeft;
    return hit;
}

QList<QPoint> CPipeLineSegment::ZoomedPoints() const
{
    const double zoom = GetZoom();
    QList<QPoint> points;
    points.reserve(m_arPoints.size());
    for (const QPoint& p : m_arPoints)
        points.append(QPoint(Truncate(p.x() * zoom), Truncate(p.y() * zoom)));
    return points;
}

void CPipeLineSegment::DrawPolyline(QPainter& painter, const QColor& colour) const
{
    painter.save();
    painter.setPen(QPen(colour, 2));
    painter.setBrush(Qt::black);
    const QList<QPoint> points = ZoomedPoints();
    painter.drawPolyline(points.constData(), int(points.size()));
    painter.restore();
}

void CPipeLineSegment::Draw(QPainter& painter, const DrawRect&)
{
    DrawPolyline(painter, LineColour(m_nLineKind));
    QPoint label;
    int angle = 0;
    if (!m_bLabel || GetTitle().isEmpty() || !FindLabelPosition(angle, label, 0))
        return;
    const double zoom = GetZoom();
    label = QPoint(Truncate(label.x() * zoom), Truncate(label.y() * zoom));
    const int k = CaptionHeight(zoom);
    const int c = Truncate(12 * zoom + 0.5);
    const int width = int(GetTitle().size()) * c;
    painter.save();
    painter.setFont(CaptionFont(zoom));
    painter.setPen(Qt::black);
    DrawCentredText(painter, QRect(QPoint(label.x() - width / 2, label.y() - k - 1),
                                   QPoint(label.x() - width / 2 + width, label.y() - 1)), GetTitle());
    painter.restore();
}

void CPipeLineSegment::DrawMarkers(QPainter& painter, const DrawRect&)
{
    const double zoom = GetZoom();
    // Scales the marker's centre but not its size: at zoom 2 one centred on (30, 40) moves to (60,
    // 80) and stays as large.
    const auto zoomed = [zoom](const DrawRect& r) {
        const QPoint centre((r.left + r.right) / 2, (r.top + r.bottom) / 2);
        return CentredRect(QPoint(Truncate(centre.x() * zoom), Truncate(centre.y() * zoom)), r.Width(), r.Height());
    };
    for (int i = 0; i < m_arPoints.size(); ++i)
        painter.fillRect(zoomed(GetPointMarkerRect(i)).ToQRect(), Qt::black);
    // This marker uses the stored m_LabelPoint, which does not follow m_arPoints by itself, so
    // code that changes the points has to set it too.
    painter.fillRect(zoomed(CentredRect(m_LabelPoint, m_MarkerSize.width(), m_MarkerSize.height())).ToQRect(), Qt::black);
}

DrawRect CPipeLineSegment::GetPointMarkerRect(int index) const
{
    const QPoint centre = index >= 0 && index < m_arPoints.size() ? m_arPoints.at(index) : QPoint(0, 0);
    return CentredRect(centre, m_MarkerSize.width(), m_MarkerSize.height());
}

bool CPipeLineSegment::FindLabelPosition(int& angle, QPoint& point, int minimumLength) const
{
    if (m_arPoints.size() < 2)
        return false;
    int chosen = -1;
    double longest = 0;
    for (int i = 0; i + 1 < m_arPoints.size(); ++i) {
        const QPoint d = m_arPoints.at(i + 1) - m_arPoints.at(i);
        const double length = std::hypot(double(d.x()), double(d.y()));
        // Strictly longer, so the first of equal segments wins and one of zero length is not
        // chosen.
        if (length > longest) {
            longest = length;
            chosen = i;
        }
    }
    // For (0, 0), (0, 100), (30, 100) a minimum of 20 picks the last segment, as 30 exceeds it,
    // and gives (15, 100); a minimum of 0 keeps the longest and gives (0, 50).
    if (minimumLength != 0 && m_arPoints.size() > 2) {
        const int last = int(m_arPoints.size()) - 2;
        const QPoint d = m_arPoints.at(last + 1) - m_arPoints.at(last);
        if (std::hypot(double(d.x()), double(d.y())) > minimumLength)
            chosen = last;
    }
    if (chosen < 0)
        return false;
    const QPoint a = m_arPoints.at(chosen);
    const QPoint b = m_arPoints.at(chosen + 1);
    point = QPoint((a.x() + b.x()) / 2, (a.y() + b.y()) / 2);
    // The coordinates are whole numbers, so this tests for equal x; a slanted segment gets 90 too.
    angle = std::abs(a.x() - b.x()) <= 0.00001 ? 0 : 90;
    return true;
}
