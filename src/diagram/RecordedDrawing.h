#pragma once
// A drawing recorded in memory and painted later, on any thread: what a painter drew on it
// (state changes, paths, polygons, pictures and texts) is kept as it was given, and painted again
// on another painter in the same order. Unlike QPicture nothing is encoded: a picture drawn is
// kept as it is, so recording costs little more than the calls themselves.
#include <QPaintDevice>
#include <QPainter>
#include <QRectF>
#include <QSize>

#include <functional>
#include <memory>
#include <vector>

class CRecordedDrawing : public QPaintDevice {
public:
    // A device of that size in pixels, with the resolution of an image's.
    explicit CRecordedDrawing(QSize size);
    ~CRecordedDrawing() override;
    CRecordedDrawing(const CRecordedDrawing&) = delete;
    CRecordedDrawing& operator=(const CRecordedDrawing&) = delete;

    QPaintEngine* paintEngine() const override;

    // Paints the recording on the painter, within its present transformation. A drawing call
    // that would fall wholly outside the painter's system clip (a band of a picture painted band
    // by band) is left out: its pixels would all be cut away. Reads the recording only: several
    // threads may paint one recording at once.
    void Paint(QPainter& painter) const;

    using Step = std::function<void(QPainter&, const QTransform&)>;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    class Engine;
    QSize m_size;
    std::unique_ptr<Engine> m_engine;
    std::vector<Step> m_steps;
    // Where each step may draw, in the recording's pixels, with room for pens and smoothing; an
    // empty rectangle for a state change, which is never left out.
    std::vector<QRectF> m_reaches;
};
