/*
 * Turns vector drawings into bitmap files: SavePicture derives the twin's path and hands over to
 * ConvertMetafileToBitmap, which settles the pixel size and gives WritePaintedBitmapFile a
 * callback that draws it.
 */
#include "shell/pictures/DrawingBitmap.h"

#include "shell/pictures/BitmapFile.h"

#include <QPainter>
#include <QSvgRenderer>

bool SavePicture(const QString& drawingPath, FileWriteOutcome* outcome)
{
    const qsizetype at = drawingPath.indexOf(".svg");
    if (at <= 0)
        return true;
    return ConvertMetafileToBitmap(drawingPath, drawingPath.left(at) + ".bmp", false, outcome);
}

bool ConvertMetafileToBitmap(const QString& drawingPath, const QString& bitmapPath, bool fit, FileWriteOutcome* outcome)
{
    QSvgRenderer renderer(drawingPath);
    if (!renderer.isValid())
        return false;
    // The drawing's own coordinates are the screen pixels it was drawn in.
    const QSizeF own = renderer.viewBoxF().isEmpty() ? QSizeF(renderer.defaultSize()) : renderer.viewBoxF().size();
    int width = int(own.width());
    int height = int(own.height());
    if (width <= 0 || height <= 0)
        return false;
    // The longer side becomes 800 and the other is truncated: 1600 x 400 gives 800 x 200, and 300
    // x 600 gives 400 x 800.
    if (fit) {
        const double ratio = double(width) / height;
        if (ratio > 1) {
            width = 800;
            height = int(800 / ratio);
        } else {
            width = int(ratio * 800);
            height = 800;
        }
    }
    // Run for each band, so it draws the whole drawing in the same place every time and leaves the
    // clipping to the painter.
    const auto paint = [&renderer, width, height](QPainter& painter) {
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(0, 0, width, height));
    };
    return WritePaintedBitmapFile(bitmapPath, QSize(width, height), paint, outcome);
}
