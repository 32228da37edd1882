#pragma once
// An interface picture as its icon holds it: the drawing rendered at its own size and at twice
// that. The build renders every picture of the bundle so, and start-up takes those pixels
// instead of parsing and drawing the drawings again (their words cost a font each).
#include <QByteArray>
#include <QImage>
#include <QList>

class QSvgRenderer;

// The drawing at its own size times `scale`, on transparent.
QImage RenderIconScale(QSvgRenderer& renderer, int scale);
// The drawing at its own size, then at twice it.
QList<QImage> RenderIconScales(QSvgRenderer& renderer);

// The rendered scales as a file's bytes, and back; nothing for bytes that are not such a file.
QByteArray EncodeIconScales(const QList<QImage>& scales);
QList<QImage> DecodeIconScales(const QByteArray& bytes);
