/*
 * Renders a widget onto a paint device that has no pixels and collects the texts drawn. The device
 * answers size and resolution queries from the widget, so the painting lays out as it would there,
 * and hands the painter an engine that ignores shapes and pictures. Each text run reaches the
 * engine after any transform change, is mapped to device coordinates, and is either joined to the
 * previous entry or appended to the device's list.
 */
#include "PaintedTexts.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QTextItem>
#include <QWidget>

#include <cmath>

namespace {
// Keeps the text items; everything else is drawn nowhere.
class TextEngine : public QPaintEngine {
public:
    explicit TextEngine(QList<PaintedText>& texts) : QPaintEngine(AllFeatures), m_texts(texts) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }
    void updateState(const QPaintEngineState& state) override
    {
        // The state carries only what changed, so the last transform is kept for the text items
        // that follow.
        if (state.state() & DirtyTransform)
            m_transform = state.transform();
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawRects(const QRectF*, int) override {}
    void drawLines(const QLineF*, int) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawTextItem(const QPointF& point, const QTextItem& item) override
    {
        // The point lies on the baseline: with y 20, ascent 12 and descent 3 the box runs from 8
        // to 23.
        const QRectF box = m_transform.mapRect(
            QRectF(point.x(), point.y() - item.ascent(), item.width(), item.ascent() + item.descent()));
        const QPointF baseline = m_transform.map(point);
        // The painter lays a text out in runs of one font each, one after the other on a line.
        if (!m_texts.isEmpty() && std::abs(baseline.y() - m_baseline.y()) < 0.5
            && std::abs(baseline.x() - m_baseline.x()) < 0.5) {
            m_texts.last().text += item.text();
            m_texts.last().box |= box;
        } else {
            m_texts.append({item.text(), box});
        }
        // The next run must start within half a pixel of here to be joined: after a run from x 10,
        // 30 wide, one at 40.3 joins and one at 41 starts a new entry.
        m_baseline = QPointF(box.right(), baseline.y());
    }

private:
    QList<PaintedText>& m_texts;
    QTransform m_transform;
    QPointF m_baseline;  // where the last run ended
};

// A device as large as the widget, with its resolution.
class TextDevice : public QPaintDevice {
public:
    explicit TextDevice(const QWidget& widget) : m_widget(widget), m_engine(texts) {}
    QPaintEngine* paintEngine() const override { return const_cast<TextEngine*>(&m_engine); }
    // Declared before the engine, which holds a reference to it, so the list is constructed first
    // and destroyed last.
    QList<PaintedText> texts;

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth: return m_widget.width();
        case PdmHeight: return m_widget.height();
        case PdmWidthMM: return m_widget.widthMM();
        case PdmHeightMM: return m_widget.heightMM();
        case PdmNumColors: return 0;
        case PdmDepth: return 24;
        case PdmDpiX: return m_widget.logicalDpiX();
        case PdmDpiY: return m_widget.logicalDpiY();
        case PdmPhysicalDpiX: return m_widget.physicalDpiX();
        case PdmPhysicalDpiY: return m_widget.physicalDpiY();
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        }
        return QPaintDevice::metric(metric);
    }

private:
    const QWidget& m_widget;
    TextEngine m_engine;
};
} // namespace

QList<PaintedText> PaintedTexts(QWidget& widget)
{
    TextDevice device(widget);
    widget.render(&device, QPoint(), QRegion(), QWidget::DrawChildren);
    return device.texts;
}
