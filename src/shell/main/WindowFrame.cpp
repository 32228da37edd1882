/*
 * Works out the frame a window switches to from its size, the work area and the full screen,
 * without touching any window.
 */
#include "shell/main/WindowFrame.h"

QRect ToggledWindowFrame(QSize current, const QRect& workArea, QSize fullScreen)
{
    // Only the size is compared, so a window of the work area's size counts as filling it wherever
    // it stands.
    if (current != workArea.size())
        return workArea;
    // Edges as left, top, right, bottom with the right and bottom edges outside.
    const int left = workArea.left(), top = workArea.top();
    // QRect::right() and bottom() give the last pixel inside, hence the 1.
    const int right = workArea.right() + 1, bottom = workArea.bottom() + 1;
    QRect frame;
    // Width and height are decided separately. With a work area of 1920 by 1040 at 0,0 on a 1920
    // by 1080 screen, the left edge is 960 - 512 = 448 and the top is 520 - 385 = 135.
    if (fullScreen.width() > 1024)
        frame.setRect((left + right) / 2 - 512, 0, 1024, 0);
    else
        frame.setRect(0, 0, right, 0);
    if (fullScreen.height() > 770) {
        frame.moveTop((top + bottom) / 2 - 385);
        frame.setHeight(770);
    } else {
        frame.moveTop(0);
        frame.setHeight(bottom);
    }
    return frame;
}
