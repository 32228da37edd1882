#pragma once
// A widget that paints texts of its own, not in child widgets (a calendar's days), tells where
// they stand, so that the end-to-end checks can tell a text cut short or two texts over each
// other from the widget's geometry.
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

struct DrawnText {
    QString part;   // what the text belongs to (a day): the texts of one part stay apart
    QRect area;     // the part's rectangle, which its texts do not leave
    QString text;   // the whole text, as it reads before any shortening
    QRect box;      // where the text is drawn, at most the room it is given
    QSize needed;   // the room it needs whole on one line
};

class CDrawnTexts {
public:
    virtual ~CDrawnTexts() = default;
    // The texts of the last layout, in the widget's pixels.
    virtual QList<DrawnText> DrawnTextPlaces() const = 0;
};
