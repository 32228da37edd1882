#include "diagram/RecordedDrawing.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <QTextItem>

#include <cmath>
#include <utility>

// Keeps every call as a step, the state changes in the order a painter gives them.
class CRecordedDrawing::Engine : public QPaintEngine {
public:
    explicit Engine(std::vector<Step>& steps) : QPaintEngine(AllFeatures), m_steps(steps) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }

    void updateState(const QPaintEngineState& state) override
    {
        const DirtyFlags flags = state.state();
        if (flags & DirtyPen)
            Add([pen = state.pen()](QPainter& p, const QTransform&) { p.setPen(pen); });
        if (flags & DirtyBrush)
            Add([brush = state.brush()](QPainter& p, const QTransform&) { p.setBrush(brush); });
        if (flags & DirtyBrushOrigin)
            Add([origin = state.brushOrigin()](QPainter& p, const QTransform&) { p.setBrushOrigin(origin); });
        if (flags & DirtyBackground)
            Add([brush = state.backgroundBrush()](QPainter& p, const QTransform&) { p.setBackground(brush); });
        if (flags & DirtyBackgroundMode)
            Add([mode = state.backgroundMode()](QPainter& p, const QTransform&) { p.setBackgroundMode(mode); });
        if (flags & DirtyFont)
            Add([font = state.font()](QPainter& p, const QTransform&) { p.setFont(font); });
        if (flags & DirtyTransform)
            Add([transform = state.transform()](QPainter& p, const QTransform& base) {
                p.setTransform(transform * base);
            });
        if (flags & DirtyClipEnabled)
            Add([enabled = state.isClipEnabled()](QPainter& p, const QTransform&) { p.setClipping(enabled); });
        if (flags & DirtyClipRegion)
            Add([region = state.clipRegion(), operation = state.clipOperation()](QPainter& p, const QTransform&) {
                p.setClipRegion(region, operation);
            });
        if (flags & DirtyClipPath)
            Add([path = state.clipPath(), operation = state.clipOperation()](QPainter& p, const QTransform&) {
                p.setClipPath(path, operation);
            });
        if (flags & DirtyHints)
            Add([hints = state.renderHints()](QPainter& p, const QTransform&) {
                p.setRenderHints(QPainter::RenderHints(~0), false);
                p.setRenderHints(hints, true);
            });
        if (flags & DirtyCompositionMode)
            Add([mode = state.compositionMode()](QPainter& p, const QTransform&) { p.setCompositionMode(mode); });
        if (flags & DirtyOpacity)
            Add([opacity = state.opacity()](QPainter& p, const QTransform&) { p.setOpacity(opacity); });
    }

    void drawRects(const QRectF* rects, int count) override
    {
        Add([list = std::vector<QRectF>(rects, rects + count)](QPainter& p, const QTransform&) {
            p.drawRects(list.data(), int(list.size()));
        });
    }
    void drawLines(const QLineF* lines, int count) override
    {
        Add([list = std::vector<QLineF>(lines, lines + count)](QPainter& p, const QTransform&) {
            p.drawLines(list.data(), int(list.size()));
        });
    }
    void drawEllipse(const QRectF& rect) override
    {
        Add([rect](QPainter& p, const QTransform&) { p.drawEllipse(rect); });
    }
    void drawPath(const QPainterPath& path) override
    {
        Add([path](QPainter& p, const QTransform&) { p.drawPath(path); });
    }
    void drawPoints(const QPointF* points, int count) override
    {
        Add([list = std::vector<QPointF>(points, points + count)](QPainter& p, const QTransform&) {
            p.drawPoints(list.data(), int(list.size()));
        });
    }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override
    {
        Add([polygon = QPolygonF(QList<QPointF>(points, points + count)), mode](QPainter& p, const QTransform&) {
            switch (mode) {
            case OddEvenMode:
                p.drawPolygon(polygon, Qt::OddEvenFill);
                break;
            case WindingMode:
                p.drawPolygon(polygon, Qt::WindingFill);
                break;
            case ConvexMode:
                p.drawConvexPolygon(polygon);
                break;
            case PolylineMode:
                p.drawPolyline(polygon);
                break;
            }
        });
    }
    void drawPixmap(const QRectF& rect, const QPixmap& pixmap, const QRectF& source) override
    {
        // A pixmap belongs to the thread that made it: its image is drawn instead.
        Add([rect, image = pixmap.toImage(), source](QPainter& p, const QTransform&) {
            p.drawImage(rect, image, source);
        });
    }
    void drawImage(const QRectF& rect, const QImage& image, const QRectF& source,
                   Qt::ImageConversionFlags flags) override
    {
        Add([rect, image, source, flags](QPainter& p, const QTransform&) { p.drawImage(rect, image, source, flags); });
    }
    void drawTextItem(const QPointF& point, const QTextItem& item) override
    {
        // The painter has laid the text out already: each item is one run on its baseline.
        Add([point, text = item.text(), font = item.font()](QPainter& p, const QTransform&) {
            const QFont kept = p.font();
            p.setFont(font);
            p.drawText(point, text);
            p.setFont(kept);
        });
    }

private:
    void Add(Step step) { m_steps.push_back(std::move(step)); }

    std::vector<Step>& m_steps;
};

CRecordedDrawing::CRecordedDrawing(QSize size) : m_size(size), m_engine(std::make_unique<Engine>(m_steps)) {}

CRecordedDrawing::~CRecordedDrawing() = default;

QPaintEngine* CRecordedDrawing::paintEngine() const
{
    return m_engine.get();
}

void CRecordedDrawing::Paint(QPainter& painter) const
{
    const QTransform base = painter.transform();
    painter.save();
    for (const Step& step : m_steps)
        step(painter, base);
    painter.restore();
}

int CRecordedDrawing::metric(PaintDeviceMetric metric) const
{
    // An image's resolution, so that fonts and pens come out as on the image painted later.
    static const QImage image(1, 1, QImage::Format_RGB888);
    switch (metric) {
    case PdmWidth:
        return m_size.width();
    case PdmHeight:
        return m_size.height();
    case PdmWidthMM:
        return int(std::lround(m_size.width() * 25.4 / image.logicalDpiX()));
    case PdmHeightMM:
        return int(std::lround(m_size.height() * 25.4 / image.logicalDpiY()));
    case PdmNumColors:
        return 0;
    case PdmDepth:
        return 24;
    case PdmDpiX:
        return image.logicalDpiX();
    case PdmDpiY:
        return image.logicalDpiY();
    case PdmPhysicalDpiX:
        return image.physicalDpiX();
    case PdmPhysicalDpiY:
        return image.physicalDpiY();
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return int(devicePixelRatioFScale());
    }
    return QPaintDevice::metric(metric);
}
