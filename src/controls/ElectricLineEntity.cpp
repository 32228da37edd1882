#include "controls/ElectricLineEntity.h"

#include "piping/SymbolPainting.h"

#include <QPainter>

CElectricLineEntity::CElectricLineEntity(const QList<QPoint>& points)
{
    SetType(QStringLiteral("PIPELINE"));
    SetMinimumSize(QSize(-1, -1));
    m_arPoints = points;
    if (!points.isEmpty())
        SetIntRect(points.first().x(), points.first().y(), points.first().x(), points.first().y());
    m_bLabel = 0;
}

void CElectricLineEntity::Draw(QPainter& painter, const DrawRect& rect)
{
    m_nLineKind = 2;
    QPoint label;
    int angle = 0;
    if (!GetTitle().isEmpty() && FindLabelPosition(angle, label, 0)) {
        const double zoom = GetZoom();
        const QPoint at(Truncate(label.x() * zoom), Truncate(label.y() * zoom));
        painter.save();
        painter.setFont(CaptionFont(zoom, 12));
        painter.setPen(Qt::black);
        DrawLeftText(painter, QRect(QPoint(at.x() + 2, at.y() - 13), QPoint(at.x() + 151, at.y() - 1)), GetTitle());
        painter.restore();
    }
    CPipeLineSegment::Draw(painter, rect);
}

void CElectricLineEntity::DrawMarkers(QPainter&, const DrawRect&)
{
}
