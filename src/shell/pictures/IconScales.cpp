/*
 * Renders a drawing at one and two times its size, and turns such images into a flat byte block
 * and back. Encoding and decoding walk the same layout in the same order, so a change to one needs
 * the same change in the other. Decoding checks each length before it reads, and gives either the
 * complete list or an empty one.
 */
#include "shell/pictures/IconScales.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QtEndian>

#include <cstring>

namespace {
// "LUMRAICN", the number of scales, then each scale's width and height and its rows of
// premultiplied 32-bit pixels, all little-endian.
constexpr char kMagic[8] = {'L', 'U', 'M', 'R', 'A', 'I', 'C', 'N'};
// Bounds what a header can make the decoder allocate: 4096 x 4096 x 4 is 64 MiB per scale.
constexpr int kLargestSide = 4096;
constexpr int kMostScales = 2;

void AppendU32(QByteArray& out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}
}  // namespace

QImage RenderIconScale(QSvgRenderer& renderer, int scale)
{
    QImage image(renderer.defaultSize() * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    return image;
}

QList<QImage> RenderIconScales(QSvgRenderer& renderer)
{
    QList<QImage> scales;
    for (int scale = 1; scale <= kMostScales; ++scale)
        scales << RenderIconScale(renderer, scale);
    return scales;
}

// A 24 x 24 icon with its 48 x 48 double takes 12 + (8 + 2304) + (8 + 9216) = 11548 bytes.
QByteArray EncodeIconScales(const QList<QImage>& scales)
{
    QByteArray out(kMagic, sizeof kMagic);
    AppendU32(out, quint32(scales.size()));
    for (const QImage& scale : scales) {
        // The rows are read as 32-bit values below, so any other format has to be converted first.
        const QImage pixels = scale.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        AppendU32(out, quint32(pixels.width()));
        AppendU32(out, quint32(pixels.height()));
        for (int y = 0; y < pixels.height(); ++y) {
            const auto* row = reinterpret_cast<const quint32*>(pixels.constScanLine(y));
            for (int x = 0; x < pixels.width(); ++x)
                AppendU32(out, row[x]);
        }
    }
    return out;
}

QList<QImage> DecodeIconScales(const QByteArray& bytes)
{
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    const qsizetype size = bytes.size();
    if (size < qsizetype(sizeof kMagic) + 4 || std::memcmp(data, kMagic, sizeof kMagic) != 0)
        return {};
    qsizetype at = sizeof kMagic;
    const quint32 count = qFromLittleEndian<quint32>(data + at);
    at += 4;
    if (count == 0 || count > kMostScales)
        return {};
    QList<QImage> scales;
    for (quint32 i = 0; i < count; ++i) {
        // Compared as bytes left, with `at` never past `size`, so the subtraction cannot go
        // negative.
        if (size - at < 8)
            return {};
        const quint32 width = qFromLittleEndian<quint32>(data + at);
        const quint32 height = qFromLittleEndian<quint32>(data + at + 4);
        at += 8;
        // The sides are limited before they are multiplied, which keeps the byte count within
        // range.
        if (width == 0 || height == 0 || width > kLargestSide || height > kLargestSide
            || size - at < qsizetype(width) * height * 4)
            return {};
        QImage image(int(width), int(height), QImage::Format_ARGB32_Premultiplied);
        if (image.isNull())
            return {};
        for (int y = 0; y < int(height); ++y) {
            auto* row = reinterpret_cast<quint32*>(image.scanLine(y));
            for (int x = 0; x < int(width); ++x, at += 4)
                row[x] = qFromLittleEndian<quint32>(data + at);
        }
        scales << image;
    }
    // Bytes left over after the last scale make the whole block invalid.
    return at == size ? scales : QList<QImage>();
}
