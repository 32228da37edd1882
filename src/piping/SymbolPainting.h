#pragma once
// What the piping symbols and pipe lines share when they draw: the caption font, the text boxes
// and the pictures, loaded once per path.
#include <QFont>
#include <QRect>
#include <QString>

struct DrawRect;
class QImage;
class QPainter;

// Arial of the caption height at the zoom (12 units), normal weight.
QFont CaptionFont(double zoom, int units = 12, bool bold = false);
// The caption height in pixels: 12 x zoom, truncated.
int CaptionHeight(double zoom);

// The caption band above the rectangle (pixels), widened on both sides.
QRect TitleAboveBox(const DrawRect& rect, double zoom, int widen = 0);

// One line of text centred in the box, or left-aligned and vertically centred; never cut.
void DrawCentredText(QPainter& painter, const QRect& box, const QString& text);
void DrawLeftText(QPainter& painter, const QRect& box, const QString& text);
// What that line covers: as wide as the text in the font, as high as the box; empty for an empty
// text.
QRect CentredTextBounds(const QFont& font, const QRect& box, const QString& text);
QRect LeftTextBounds(const QFont& font, const QRect& box, const QString& text);

// The picture file fitted into the rectangle, its aspect kept; false (nothing drawn) when the
// file does not exist or is no picture. Files are read once and kept.
bool DrawPictureFile(QPainter& painter, const QString& path, const QRect& rect);
// The same for a picture already loaded.
void DrawPicture(QPainter& painter, const QImage& picture, const QRect& rect);
