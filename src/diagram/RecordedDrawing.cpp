/*
 * Turns the calls a painter makes on the device into closures, each kept with the rectangle it may
 * draw in. The device hands painters its Engine, which appends to two vectors the device owns;
 * Paint() later runs the closures in order on another painter. State changes are steps of their
 * own, so a drawing step depends on the ones before it and the order must stay. The engine also
 * remembers the latest pen and transformation, from which it works out the rectangles.
 */
#include "diagram/RecordedDrawing.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <QRegion>
#include <QTextItem>

#include <algorithm>
#include <cmath>
#include <utility>

// Keeps every call as a step, the state changes in the order a painter gives them.
class CRecordedDrawing::Engine : public QPaintEngine {
public:
    // With all features claimed, the painter hands over gradients, transformations and opacity as
    // they are instead of emulating them with simpler calls.
    Engine(std::vector<Step>& steps, std::vector<QRectF>& reaches)
        : QPaintEngine(AllFeatures), m_steps(steps), m_reaches(reaches)
    {
    }

    // Nothing is cleared here: a second painter on the same device adds to the recording.
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }

    // The state object serves this call only, so each step captures its own copy of the value. One
    // call may carry several flags, and each becomes a separate step.
    void updateState(const QPaintEngineState& state) override
    {
        const DirtyFlags flags = state.state();
        if (flags & DirtyPen) {
            // Kept beside the step because Stroked() measures the drawings that follow with it;
            // the transformation below is kept for the same reason.
            m_pen = state.pen();
            Add([pen = state.pen()](QPainter& p, const QTransform&) { p.setPen(pen); });
        }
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
        if (flags & DirtyTransform) {
            m_transform = state.transform();
            // The recorded transformation acts first and the target's second. With a recorded
            // shift of 10 and a target scaled by 2, x = 5 becomes 15, then 30.
            Add([transform = state.transform()](QPainter& p, const QTransform& base) {
                p.setTransform(transform * base);
            });
        }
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
                // setRenderHints() touches only the hints it is given, so all are switched off
                // first; otherwise one set on the target painter but not on the recorded one would
                // stay on.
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
        // Two opposite corners of every rectangle give one box around them all, so the list is
        // painted or left out as a whole.
        QPolygonF corners;
        for (int i = 0; i < count; ++i)
            corners << rects[i].topLeft() << rects[i].bottomRight();
        // The array belongs to the caller and is copied, as the step runs long after this call.
        AddDrawing(Stroked(corners.boundingRect()), [list = std::vector<QRectF>(rects, rects + count)](QPainter& p, const QTransform&) {
            p.drawRects(list.data(), int(list.size()));
        });
    }
    void drawLines(const QLineF* lines, int count) override
    {
        QPolygonF ends;
        for (int i = 0; i < count; ++i)
            ends << lines[i].p1() << lines[i].p2();
        AddDrawing(Stroked(ends.boundingRect()), [list = std::vector<QLineF>(lines, lines + count)](QPainter& p, const QTransform&) {
            p.drawLines(list.data(), int(list.size()));
        });
    }
    void drawEllipse(const QRectF& rect) override
    {
        // A rectangle of negative width or height is turned round first, so that widening it makes
        // it larger.
        AddDrawing(Stroked(rect.normalized()), [rect](QPainter& p, const QTransform&) { p.drawEllipse(rect); });
    }
    void drawPath(const QPainterPath& path) override
    {
        // The box of the control points encloses the curve and needs no search for its extremes;
        // it may be larger than the curve, which only means fewer skips.
        AddDrawing(Stroked(path.controlPointRect()), [path](QPainter& p, const QTransform&) { p.drawPath(path); });
    }
    void drawPoints(const QPointF* points, int count) override
    {
        AddDrawing(Stroked(QPolygonF(QList<QPointF>(points, points + count)).boundingRect()),
                   [list = std::vector<QPointF>(points, points + count)](QPainter& p, const QTransform&) {
                       p.drawPoints(list.data(), int(list.size()));
                   });
    }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override
    {
        QPolygonF polygon(QList<QPointF>(points, points + count));
        // Taken before the polygon is moved into the step: inside the call below, the move could
        // come first.
        const QRectF bounds = Stroked(polygon.boundingRect());
        AddDrawing(bounds, [polygon = std::move(polygon), mode](QPainter& p, const QTransform&) {
            // The engine gets all polygon kinds through one call; the mode picks the painter call
            // that fills by the same rule, or for a polyline not at all.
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
        AddDrawing(Filled(rect.normalized()), [rect, image = pixmap.toImage(), source](QPainter& p, const QTransform&) {
            p.drawImage(rect, image, source);
        });
    }
    void drawImage(const QRectF& rect, const QImage& image, const QRectF& source,
                   Qt::ImageConversionFlags flags) override
    {
        AddDrawing(Filled(rect.normalized()),
                   [rect, image, source, flags](QPainter& p, const QTransform&) { p.drawImage(rect, image, source, flags); });
    }
    void drawTextItem(const QPointF& point, const QTextItem& item) override
    {
        // The painter has laid the text out already: each item is one run on its baseline. Its
        // reach takes a line's height more on every side, for overhanging glyphs and decorations.
        const qreal height = item.ascent() + item.descent();
        // The point lies on the baseline, so the top is the ascent above it. At (100, 50) with
        // ascent 12, descent 3 and width 40 the run spans (100, 38) to (140, 53), and a height of
        // 15 more widens it to (85, 23) to (155, 68).
        const QRectF run(point.x(), point.y() - item.ascent(), item.width(), height);
        AddDrawing(Filled(run.adjusted(-height, -height, height, height)),
                   [point, text = item.text(), font = item.font()](QPainter& p, const QTransform&) {
            // The run's font holds for this one text; the painter's own is put back so that the
            // step leaves no state behind.
            const QFont kept = p.font();
            p.setFont(font);
            p.drawText(point, text);
            p.setFont(kept);
        });
    }

private:
    // Both vectors grow together, here and in AddDrawing(), because Paint() pairs them by index.
    void Add(Step step)
    {
        m_steps.push_back(std::move(step));
        m_reaches.emplace_back();
    }
    void AddDrawing(const QRectF& reach, Step step)
    {
        m_steps.push_back(std::move(step));
        m_reaches.push_back(reach);
    }

    // The bounds of what is drawn, in the recording's pixels: widened by the pen for lines and
    // outlines (a mitred corner reaches out the miter limit times the pen's width), and by two
    // pixels for smoothing.
    QRectF Stroked(const QRectF& bounds) const
    {
        // A cosmetic pen keeps its width whatever the scale, so it widens the box after mapping;
        // any other pen widens it before, and is scaled with it. A plain pen of width 2 and miter
        // limit 2 adds 4, then 2 for smoothing: 10 to 20 becomes 4 to 26 when nothing is scaled.
        // Widths below 1 count as 1.
        const bool cosmetic = m_pen.isCosmetic();
        const qreal pen = m_pen.style() == Qt::NoPen ? 0 : std::max<qreal>(m_pen.widthF(), 1);
        const qreal out = cosmetic ? 0 : pen * std::max<qreal>(m_pen.miterLimit(), 1);
        const qreal deviceOut = cosmetic ? pen + 2 : 2;
        return m_transform.mapRect(bounds.adjusted(-out, -out, out, out))
            .adjusted(-deviceOut, -deviceOut, deviceOut, deviceOut);
    }
    QRectF Filled(const QRectF& bounds) const { return m_transform.mapRect(bounds).adjusted(-2, -2, 2, 2); }

    std::vector<Step>& m_steps;
    std::vector<QRectF>& m_reaches;
    QPen m_pen;
    QTransform m_transform;
};

// The vectors are declared after the engine and do not exist yet here. The engine's constructor
// may bind references to them but not use them; likewise they are gone before its destructor runs.
CRecordedDrawing::CRecordedDrawing(QSize size) : m_size(size), m_engine(std::make_unique<Engine>(m_steps, m_reaches))
{
}

// Defined here because deleting the engine needs its complete class.
CRecordedDrawing::~CRecordedDrawing() = default;

QPaintEngine* CRecordedDrawing::paintEngine() const
{
    return m_engine.get();
}

void CRecordedDrawing::Paint(QPainter& painter) const
{
    const QTransform base = painter.transform();
    // A picture painted a band at a time replays the recording once a band: each band would
    // otherwise lay out every text of the whole drawing again.
    const QPaintEngine* engine = painter.paintEngine();
    // The system clip is in device pixels. Without one the band stays empty and no step is
    // skipped.
    const QRegion clip = engine ? engine->systemClip() : QRegion();
    const QRectF band = clip.isEmpty() ? QRectF() : QRectF(clip.boundingRect());
    painter.save();
    for (size_t i = 0; i < m_steps.size(); ++i) {
        const QRectF& reach = m_reaches[i];
        // Reaches are in the recording's pixels and go through the target's transformation before
        // the comparison. An empty reach marks a state change, which later steps need even when
        // nothing near it is drawn.
        if (!band.isEmpty() && !reach.isEmpty() && !base.mapRect(reach).intersects(band))
            continue;
        m_steps[i](painter, base);
    }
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
        // Pixels to millimetres at 25.4 to the inch: 960 pixels at 96 dots per inch give 254.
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
