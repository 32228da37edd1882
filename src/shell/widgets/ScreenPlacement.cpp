/*
 * Shrinks and shifts a window so that its whole frame fits the usable area of the screen at a
 * requested point.
 */
#include "shell/widgets/ScreenPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

QRect FrameWithinArea(const QRect& frame, const QRect& area)
{
    // Bounding the size first keeps each clamp's upper limit from falling below its lower one.
    QRect rect(frame.topLeft(), frame.size().boundedTo(area.size()));
    // QRect::right() is the last pixel inside, hence the + 1: in an area 0 to 1919 a frame 400
    // wide starts at 1520 at most.
    rect.moveLeft(std::clamp(rect.left(), area.left(), area.right() + 1 - rect.width()));
    rect.moveTop(std::clamp(rect.top(), area.top(), area.bottom() + 1 - rect.height()));
    return rect;
}

void PlaceOnScreen(QWidget& window, const QPoint& topLeft)
{
    // The frame around the window's own area (title bar, borders), as far as it is known yet.
    const QSize frame = window.frameGeometry().size();
    // resize() takes the size without the frame while move() places the frame, so the border is
    // taken off again below.
    const QSize border = frame - window.size();
    const QScreen* screen = QGuiApplication::screenAt(topLeft);
    if (!screen)
        screen = window.screen();
    if (!screen) {
        window.move(topLeft);
        return;
    }
    const QRect placed = FrameWithinArea(QRect(topLeft, frame), screen->availableGeometry());
    window.resize(placed.size() - border);
    window.move(placed.topLeft());
}
