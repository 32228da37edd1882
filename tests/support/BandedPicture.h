#pragma once
// How far a picture painted a band at a time (WritePaintedBitmapFile) may stray from the same
// painting of the whole picture at once. The painter sees the whole picture with its reach held to
// the band's rows, but the paint engine does not cut every line at the same place then: a line or
// curve crossing a band's edge may come out a few levels off on the rows beside that edge. Every
// other pixel is the whole picture's. On the wiring benchmark's drawings (bands of 459 rows), 58
// pixels differ at 8 units, at most 2 levels and 10 rows from an edge; 174 at 64 units, at most 3
// levels and 11 rows from an edge.
#include <QImage>
#include <QString>

#include <algorithm>
#include <cstdlib>

// The rows either side of a band's edge where a pixel may stray, and by how many levels at most in
// any colour channel.
constexpr int kBandEdgeRows = 12;
constexpr int kBandEdgeLevels = 3;

// The first pixel of `banded` that strays from `whole` more than the above allows, described;
// empty when none does.
inline QString StrayBandedPixel(const QImage& banded, const QImage& whole, int bandRows)
{
    if (banded.size() != whole.size())
        return QStringLiteral("the pictures' sizes differ");
    const QImage written = banded.convertToFormat(QImage::Format_RGB32);
    const QImage expected = whole.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < written.height(); ++y) {
        // Rows from the nearest edge between two bands.
        const int below = y >= bandRows ? y % bandRows : written.height();
        const int above = y / bandRows + 1 < (written.height() + bandRows - 1) / bandRows ? bandRows - 1 - y % bandRows
                                                                                            : written.height();
        const int allowed = std::min(below, above) < kBandEdgeRows ? kBandEdgeLevels : 0;
        const auto* row = reinterpret_cast<const QRgb*>(written.constScanLine(y));
        const auto* wholeRow = reinterpret_cast<const QRgb*>(expected.constScanLine(y));
        for (int x = 0; x < written.width(); ++x) {
            const QRgb a = row[x];
            const QRgb b = wholeRow[x];
            const int off = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                      std::abs(qBlue(a) - qBlue(b))});
            if (off > allowed)
                return QStringLiteral("pixel %1, %2 is %3 levels off (%4 for %5, bands of %6 rows)")
                    .arg(x)
                    .arg(y)
                    .arg(off)
                    .arg(a & 0xFFFFFF, 6, 16, QLatin1Char('0'))
                    .arg(b & 0xFFFFFF, 6, 16, QLatin1Char('0'))
                    .arg(bandRows);
        }
    }
    return {};
}
