#pragma once
// A picture stretched over a widget, kept at the widget's size once stretched: a window's
// background is painted again on every page and every hover, and stretching it is the costly
// part. The pixels are those of drawing the picture stretched straight onto the widget.
#include <QImage>
#include <QRect>
#include <QSize>

class QPainter;

class CScaledPicture {
public:
    void SetPicture(QImage picture);
    // The picture with its stretch made beforehand, as Stretched gave it; a stretch made for
    // another size or pixel ratio than the painting's is made again.
    void SetPicture(QImage picture, QImage stretched);
    const QImage& Picture() const { return m_picture; }
    bool IsNull() const { return m_picture.isNull(); }

    // Paints the picture stretched over `target`.
    void Paint(QPainter& painter, const QRect& target);

    // What Paint keeps of an opaque picture for a target of that size at that pixel ratio, the
    // size in device pixels being whole; may be made on any thread.
    static QImage Stretched(const QImage& picture, QSize targetSize, qreal ratio);

private:
    QImage m_picture;
    QImage m_stretched;
};
