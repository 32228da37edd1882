/*
 * Paints a picture stretched over a target and keeps the stretched copy for the next painting.
 * Paint reuses the copy while its size and pixel ratio match, makes it again through Stretched
 * when they differ, and bypasses it where a copy could not land exactly on device pixels.
 */
#include "shell/pictures/ScaledPicture.h"

#include <QPainter>

#include <cmath>

namespace {
bool IsWhole(qreal value)
{
    return value == std::floor(value);
}
}  // namespace

void CScaledPicture::SetPicture(QImage picture)
{
    m_picture = std::move(picture);
    // Paint compares only size and ratio, so an old stretch of the same size would otherwise still
    // be shown.
    m_stretched = QImage();
}

void CScaledPicture::SetPicture(QImage picture, QImage stretched)
{
    m_picture = std::move(picture);
    m_stretched = std::move(stretched);
}

QImage CScaledPicture::Stretched(const QImage& picture, QSize targetSize, qreal ratio)
{
    // A 400 x 300 target at ratio 1.5 gets 600 x 450 pixels; with the ratio set, drawing still
    // uses target coordinates.
    QImage stretched((QSizeF(targetSize) * ratio).toSize(), QImage::Format_RGB32);
    stretched.setDevicePixelRatio(ratio);
    QPainter stretch(&stretched);
    stretch.drawImage(QRect(QPoint(), targetSize), picture);
    return stretched;
}

void CScaledPicture::Paint(QPainter& painter, const QRect& target)
{
    if (m_picture.isNull())
        return;
    // Kept for an opaque picture under a plain scale whose target corner and size fall on whole
    // device pixels; anything else is stretched as it is painted.
    const QTransform& transform = painter.deviceTransform();
    const qreal ratio = transform.m11();
    const QPointF corner = transform.map(QPointF(target.topLeft()));
    const QSizeF pixels = QSizeF(target.size()) * ratio;
    // At ratio 1.5 a corner at x = 1 maps to 1.5, so that picture is drawn directly.
    if (m_picture.hasAlphaChannel() || transform.type() > QTransform::TxScale || ratio <= 0
        || transform.m22() != ratio || !IsWhole(corner.x()) || !IsWhole(corner.y()) || !IsWhole(pixels.width())
        || !IsWhole(pixels.height())) {
        painter.drawImage(target, m_picture);
        return;
    }
    const QSize size = pixels.toSize();
    if (m_stretched.size() != size || m_stretched.devicePixelRatio() != ratio)
        m_stretched = Stretched(m_picture, target.size(), ratio);
    painter.drawImage(target.topLeft(), m_stretched);
}
