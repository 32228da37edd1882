#pragma once
// Texts wrapped within a width (grid cells, list titles): at spaces, or inside a word too long for
// a line, so that no part of a title is cut off.
#include <QFont>
#include <QRect>
#include <QString>

class QPainter;

// The text as a wrapping label or text view lays it out with every figure's unit sign whole and on
// the figure's line: no break after a slash inside a word ("Btu/h", "ккал/ч"), held by a word
// joiner (U+2060) that shows nothing, as the documents hold their unit signs, nor at the blank
// after a figure ("209800 Btu/h"), which becomes a no-break space.
QString KeepFiguresWithUnits(const QString& text);

// The width of the text's widest word (words end at spaces and line breaks).
int LongestWordWidth(const QString& text, const QFont& font);
// The width of the widest piece of the text, as it stands, that Qt's word wrapping cannot part:
// a word, or a part of one up to a colon or a hyphen.
int WidestUnbrokenPiece(const QString& text, const QFont& font);
// The width of the text's widest piece that its wrapping keeps on one line: a word, or a part of
// one up to its hyphen (a unit such as "W/(m²·K)" stays whole).
int LongestUnbreakableWidth(const QString& text, const QFont& font);
// The height the text needs in lines no wider than width.
int WrappedTextHeight(const QString& text, const QFont& font, int width);
// The text with a line break where each wrapped line ends.
QString WrapTextLines(const QString& text, const QFont& font, int width);
// Draws the wrapped text in the rectangle with the alignment (horizontal and vertical), clipped
// to it, in the painter's pen.
void DrawWrappedText(QPainter& painter, const QRect& rect, const QString& text, const QFont& font,
                     Qt::Alignment alignment);
