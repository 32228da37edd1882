/*
 * Paints a network symbol as its picture with an optional title above it, and places its rectangle
 * from an anchor point and a size. MoveTo uses the stored width and height, so SetSymbolSize has
 * to come first, while MoveToFitting brings its own size. Caption bounds are measured with the
 * font and box that painting uses.
 */
#include "piping/EquipmentEntity.h"

#include "diagram/HitCodes.h"
#include "piping/SymbolPainting.h"

#include <QPainter>

CEquipmentEntity::CEquipmentEntity()
{
    m_nKind = kEntityEmptySlot;
    SetType(QStringLiteral("EQUIPMENT"));
}

CEntity* CEquipmentEntity::Clone() const
{
    auto* clone = new CEquipmentEntity;
    clone->CopyFrom(*this);
    return clone;
}

void CEquipmentEntity::Draw(QPainter& painter, const DrawRect& rect)
{
    DrawPictureFile(painter, m_szPicture, rect.ToQRect());
    if (m_bLabel)
        DrawTitleAbove(painter, rect, GetTitle());
}

QList<QRect> CEquipmentEntity::GetCaptionBounds(double zoom) const
{
    if (!m_bLabel)
        return {};
    return {CentredTextBounds(CaptionFont(zoom), TitleAboveBox(PixelRect(zoom), zoom), GetTitle())};
}

DrawRect CEquipmentEntity::PixelRect(double zoom) const
{
    const DrawRect r = GetRect();
    return DrawRect{TruncatePlusHalf(r.left * zoom), TruncatePlusHalf(r.top * zoom), TruncatePlusHalf(r.right * zoom),
                    TruncatePlusHalf(r.bottom * zoom)};
}

void CEquipmentEntity::DrawMarkers(QPainter& painter, const DrawRect& rect)
{
    for (int code : {kHitTopLeft, kHitTopRight, kHitBottomLeft, kHitBottomRight})
        painter.fillRect(GetMarkerRect(code, rect)->ToQRect(), Qt::black);
}

// The anchor lies on the left edge: a symbol 60 wide and 40 high moved to (100, 200) spans 100 to
// 160 across and 180 to 240 down.
void CEquipmentEntity::MoveTo(int x, int y)
{
    m_nX = x;
    m_nY = y;
    SetRect(x, y - m_nHeight / 2, x + m_nWidth, y + m_nHeight);
}

void CEquipmentEntity::MoveToFitting(int x, int y)
{
    m_nX = x;
    m_nY = y;
    m_nWidth = 50;
    m_nHeight = 24;
    SetRect(x, y - 12, x + 50, y + 24);
}

// Equal lower and upper limits keep the symbol at exactly this size.
void CEquipmentEntity::SetSymbolSize(int width, int height)
{
    m_nWidth = width;
    m_nHeight = height;
    SetSizeLimits(QSize(width, height), QSize(width, height));
}

void CEquipmentEntity::DrawTitleAbove(QPainter& painter, const DrawRect& rect, const QString& text, int widen)
{
    const double zoom = GetZoom();
    painter.save();
    painter.setFont(CaptionFont(zoom));
    painter.setPen(Qt::black);
    DrawCentredText(painter, TitleAboveBox(rect, zoom, widen), text);
    painter.restore();
}
