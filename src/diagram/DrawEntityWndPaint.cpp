// Painting the window: background, paper, grid, margins, entities, paper markers, the pan anchor
// and the rubber band; and the paper's own hit test.
#include "diagram/DrawEntityWnd.h"

#include "diagram/Container.h"
#include "diagram/HitCodes.h"
#include "diagram/Entity.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {
// The part of the paper that needs painting: the painter's clip when it has one (a paint event
// covers only the visible part), else the whole paper.
QRect VisiblePart(const QPainter& painter, const DrawRect& paper)
{
    const QRect whole = paper.ToQRect();
    // The clip bounds come back in the painter's logical coordinates, so after paintEvent's
    // translate they are paper pixels like whole. toAlignedRect rounds outward and keeps partly
    // covered pixels.
    return painter.hasClipping() ? painter.clipBoundingRect().toAlignedRect() & whole : whole;
}

// The first and last of the lines 0..count at spacing that fall into [from, to].
std::pair<int, int> LinesWithin(int count, double spacing, int from, int to)
{
    const int first = std::max(0, int(std::floor(from / spacing)));
    const int last = std::min(count, int(std::ceil(to / spacing)));
    return {first, last};
}
} // namespace

DrawRect CDrawEntityWnd::GetPaperPixelRect() const
{
    const QSize paper = GetPaperSize();
    // The extra 1 makes room for a line on the far edge, since right and bottom are exclusive: a
    // width of 100 at zoom 1.5 gives 151, so pixel column 150 still belongs to the paper.
    return {0, 0, TruncatePlusHalf(paper.width() * m_dZoom) + 1, TruncatePlusHalf(paper.height() * m_dZoom) + 1};
}

void CDrawEntityWnd::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    painter.setClipRect(event->rect());
    // Filled before the translate because the client rectangle is in viewport coordinates. The
    // clip set above stays on the same device pixels when the origin moves.
    DrawBackground(painter, viewport()->rect());
    painter.translate(-GetViewOrigin());
    Draw(painter, GetPaperPixelRect());
    // The band's corners are viewport coordinates, so the scroll offset must be gone before it is
    // drawn.
    painter.resetTransform();
    if (m_nMode == kModeRubberBand)
        DrawRubberBand(painter);
}

void CDrawEntityWnd::Draw(QPainter& painter, const DrawRect& paper)
{
    // Later steps paint over earlier ones, so entities cover the grid and margins, and the markers
    // and pan anchor lie above the entities.
    DrawPaper(painter, paper, m_dZoom);
    if (m_bShowGrid)
        DrawGrid(painter, paper, m_dZoom);
    if (m_bShowMargins)
        DrawMargins(painter, paper, m_dZoom);
    DrawEntities(painter, m_dZoom);
    if (m_bPaperResizable && m_bPaperSelected)
        DrawPaperMarkers(painter);
    if (m_bPanning)
        DrawPanAnchor(painter);
}

void CDrawEntityWnd::Print(QPainter& painter, double zoom)
{
    // DrawZoomed adds markers to a selected entity, so the selection is cleared to keep them out
    // of the output; it is not restored here.
    UnselectAll();
    DrawEntities(painter, zoom);
}

void CDrawEntityWnd::DrawBackground(QPainter& painter, const QRect& client)
{
    painter.fillRect(client, m_crNonPaper);
}

void CDrawEntityWnd::DrawPaper(QPainter& painter, const DrawRect& paper, double)
{
    painter.fillRect(paper.ToQRect(), m_crBackground);
}

void CDrawEntityWnd::DrawGrid(QPainter& painter, const DrawRect& paper, double zoom)
{
    const QRect visible = VisiblePart(painter, paper);
    if (visible.isEmpty())
        return;
    const QSize step = GetGridStep();
    const QSize size = GetPaperSize();
    painter.setPen(QPen(m_crGrid, 1, m_nGridPenStyle));
    const auto [firstColumn, lastColumn] = LinesWithin(size.width() / step.width(), step.width() * zoom,
                                                       visible.left(), visible.right());
    for (int i = firstColumn; i <= lastColumn; ++i) {
        // Worked out from the index rather than added up, so rounding errors do not gather: step 5
        // at zoom 1.5 gives 0, 8, 15, 23.
        const int x = TruncatePlusHalf(i * step.width() * zoom);
        painter.drawLine(x, visible.top(), x, visible.bottom());
    }
    const auto [firstRow, lastRow] = LinesWithin(size.height() / step.height(), step.height() * zoom,
                                                 visible.top(), visible.bottom());
    for (int j = firstRow; j <= lastRow; ++j) {
        const int y = TruncatePlusHalf(j * step.height() * zoom);
        painter.drawLine(visible.left(), y, visible.right(), y);
    }
    painter.setPen(Qt::black);
}

void CDrawEntityWnd::DrawMargins(QPainter& painter, const DrawRect& paper, double zoom)
{
    painter.setPen(QPen(m_crMargin, 0));
    const int left = paper.left + TruncatePlusHalf(m_Margins.left() * zoom);
    // The 1 undoes the extra pixel from GetPaperPixelRect: paper 100 wide at zoom 1 has right 101,
    // and a margin of 10 puts the line at 90.
    const int right = paper.right - TruncatePlusHalf(m_Margins.right() * zoom) - 1;
    const int top = paper.top + TruncatePlusHalf(m_Margins.top() * zoom);
    const int bottom = paper.bottom - TruncatePlusHalf(m_Margins.bottom() * zoom) - 1;
    // A margin of 0 gets no line of its own, yet its position still ends the lines that would meet
    // it, which then run to the paper's edge.
    if (m_Margins.left() != 0)
        painter.drawLine(left, top, left, bottom);
    if (m_Margins.right() != 0)
        painter.drawLine(right, top, right, bottom);
    if (m_Margins.top() != 0)
        painter.drawLine(left, top, right, top);
    if (m_Margins.bottom() != 0)
        painter.drawLine(left, bottom, right, bottom);
    painter.setPen(Qt::black);
}

void CDrawEntityWnd::DrawEntities(QPainter& painter, double zoom)
{
    if (!m_pContainer)
        return;
    for (CEntity* entity : m_pContainer->GetEntities())
        entity->DrawZoomed(painter, zoom);
}

void CDrawEntityWnd::DrawPaperMarkers(QPainter& painter)
{
    // The dereference relies on GetPaperMarkerRect having a case for every code in this range; a
    // code added between the two ends without one would yield an empty optional.
    for (int code = kHitTopLeft; code <= kHitRightMiddle; ++code)
        painter.fillRect(GetPaperMarkerRect(code)->ToQRect(), Qt::black);
}

void CDrawEntityWnd::DrawPanAnchor(QPainter& painter)
{
    // Adding the view origin cancels paintEvent's translate, so scrolling does not shift the
    // anchor in the window.
    const QPoint centre = m_PanAnchor + GetViewOrigin();
    painter.setPen(QColor(128, 128, 128));
    painter.setBrush(Qt::white);
    painter.drawEllipse(centre, 16, 16);
    painter.setBrush(QColor(192, 192, 192));
    painter.drawEllipse(centre, 4, 4);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
}

void CDrawEntityWnd::DrawRubberBand(QPainter& painter)
{
    const DrawRect band = DrawRect{m_BandAnchor.x(), m_BandAnchor.y(), m_BandCorner.x(), m_BandCorner.y()}.Normalized();
    if (band.Width() == 0 || band.Height() == 0)
        return;
    // Inverted dots, as a focus rectangle: visible on any colour.
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    // A one pixel pen makes drawRect cover one pixel more than the given size, so a band from 10
    // to 20 is passed as 9 wide and covers pixels 10 to 19.
    painter.drawRect(QRect(band.left, band.top, band.Width() - 1, band.Height() - 1));
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

std::optional<DrawRect> CDrawEntityWnd::GetPaperMarkerRect(int hit) const
{
    const QSize paper = GetPaperSize();
    // The centres lie on the paper's edge, so half of a marker falls outside it: size 6 centred on
    // 150 spans 147 to 153.
    const int width = TruncatePlusHalf(paper.width() * m_dZoom);
    const int height = TruncatePlusHalf(paper.height() * m_dZoom);
    QPoint centre;
    switch (hit) {
    case kHitTopLeft: centre = {0, 0}; break;
    case kHitTopMiddle: centre = {width / 2, 0}; break;
    case kHitTopRight: centre = {width, 0}; break;
    case kHitBottomLeft: centre = {0, height}; break;
    case kHitBottomMiddle: centre = {width / 2, height}; break;
    case kHitBottomRight: centre = {width, height}; break;
    case kHitLeftMiddle: centre = {0, height / 2}; break;
    case kHitRightMiddle: centre = {width, height / 2}; break;
    default: return std::nullopt;
    }
    return CentredRect(centre, m_PaperMarkerSize.width(), m_PaperMarkerSize.height());
}

int CDrawEntityWnd::HitTestPaper(QPoint drawingPoint) const
{
    const QSize paper = GetPaperSize();
    int hit = DrawRect{0, 0, paper.width(), paper.height()}.Contains(drawingPoint) ? kHitBody : kHitNone;
    // Markers have a fixed pixel size, so the point is scaled to meet them, while the body test
    // stays in drawing units. A marker hit replaces the body hit and can also catch a point just
    // outside the paper.
    const QPoint pixel(TruncatePlusHalf(drawingPoint.x() * m_dZoom), TruncatePlusHalf(drawingPoint.y() * m_dZoom));
    for (int code = kHitTopLeft; code <= kHitRightMiddle; ++code) {
        if (GetPaperMarkerRect(code)->Contains(pixel))
            hit = code;
    }
    return hit;
}

Qt::CursorShape CDrawEntityWnd::GetCursorForPaperHit(int hit) const
{
    // The three markers that touch neither the right nor the bottom edge fall through to the
    // arrow, as does the body.
    switch (hit) {
    case kHitTopRight:
    case kHitBottomLeft:
        return Qt::SizeBDiagCursor;
    case kHitBottomMiddle:
        return Qt::SizeVerCursor;
    case kHitBottomRight:
        return Qt::SizeFDiagCursor;
    case kHitRightMiddle:
        return Qt::SizeHorCursor;
    default:
        return Qt::ArrowCursor;
    }
}
