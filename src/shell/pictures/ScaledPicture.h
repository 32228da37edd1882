#pragma once
// A picture stretched over a widget, kept at the widget's size once stretched: a window's
// background is painted again on every page and every hover, and stretching it is the costly
// part. The pixels are those of drawing the picture stretched straight onto the widget.
#include <QImage>
#include <QRect>

class QPainter;

class CScaledPicture {
public:
    void SetPicture(QImage picture);
    const QImage& Picture() const { return m_picture; }
    bool IsNull() const { return m_picture.isNull(); }

    // Paints the picture stretched over `target`.
    void Paint(QPainter& painter, const QRect& target);

private:
    QImage m_picture;
    QImage m_stretched;
};
