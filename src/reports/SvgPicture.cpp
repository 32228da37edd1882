/*
 * Draws an SVG file into an image of the asked width and returns it as PNG bytes, empty when
 * reading, sizing or saving fails.
 */
#include "reports/SvgPicture.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

namespace {
constexpr int kDotsPerMetre = 7874;  // 200 dots per inch
constexpr int kMaxHeight = 20000;    // a picture far taller than wide is not drawn at full height
}

QByteArray RenderSvgToPng(const QString& path, int widthPixels)
{
    QSvgRenderer renderer(path);
    const QSizeF size = renderer.viewBoxF().size();
    if (!renderer.isValid() || widthPixels <= 0 || size.width() <= 0 || size.height() <= 0)
        return QByteArray();
    // The view box gives the proportions: 1000 pixels wide for a box of 200 by 100 makes 500 high,
    // held between 1 and kMaxHeight.
    const int height = qBound(1, qRound(widthPixels * size.height() / size.width()), kMaxHeight);
    QImage image(widthPixels, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setDotsPerMeterX(kDotsPerMetre);
    image.setDotsPerMeterY(kDotsPerMetre);
    {
        // The block ends the painter before the image is saved.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return QByteArray();
    return png;
}
