#pragma once
// The texts a widget's painting writes and where, taken from the painter's calls rather than from
// pixels, so that a test can tell two texts over each other or a text shortened.
#include <QList>
#include <QRectF>
#include <QString>

class QWidget;

struct PaintedText {
    QString text;
    // As wide as its advance, from the top of its ascent to the bottom of its descent.
    QRectF box;
};

// The texts the widget paints, in its pixels and in the order painted. A text one call drew in
// several fonts (a Chinese month's name before its day's figure) comes whole.
QList<PaintedText> PaintedTexts(QWidget& widget);
