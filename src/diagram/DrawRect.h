#pragma once
// Integer rectangles and coordinate rounding as the drawing code uses them. A rectangle keeps its
// corners as given (a line keeps its direction in it); right and bottom are exclusive.
#include <QPoint>
#include <QRect>

// Largest distance from the origin a bound or a paper side may have; lines read from text that
// go beyond it are refused.
inline constexpr double kMaxDrawingCoordinate = 1000000.0;

// Truncates toward zero as a cast does, kept inside the int range (NaN gives 0).
int Truncate(double value);
// The rounding the drawing code uses everywhere: add one half, then truncate toward zero.
int TruncatePlusHalf(double value);

struct DrawRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    // Left not right of right, top not below bottom.
    DrawRect Normalized() const;
    // The point lies inside; right and bottom edges are outside, and so is every point of a
    // rectangle that is not normalised.
    bool Contains(QPoint point) const;
    // Both rectangles, normalised, share some area.
    bool Intersects(const DrawRect& other) const;
    QRect ToQRect() const { return QRect(left, top, right - left, bottom - top); }
    bool operator==(const DrawRect& other) const = default;
};

// The rectangle of the given size centred on the point (halves truncated).
DrawRect CentredRect(QPoint centre, int width, int height);
