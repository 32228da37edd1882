/*
 * Computes a pop-up's rectangle beside a cell from plain rectangles, and a second function feeds
 * it the real screen and shows the result.
 */
#include "selection/PopupPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

QRect PopupRectBesideCell(const QSize& popup, const QRect& cell, PopupSide side, const QRect& available)
{
    QRect rect(side == PopupSide::Right ? QPoint(cell.right() + 1, cell.top()) : QPoint(cell.left(), cell.bottom() + 1),
               popup);
    if (rect.bottom() > available.bottom())
        rect.moveBottom(cell.top() - 1);
    // On an area from 0 to 1919, a pop-up 100 wide at 1900 moves to 1820. The left edge wins when
    // the pop-up is wider than the area.
    rect.moveLeft(std::max(available.left(), std::min(rect.left(), available.right() - rect.width() + 1)));
    rect.moveTop(std::max(available.top(), std::min(rect.top(), available.bottom() - rect.height() + 1)));
    return rect;
}

void ShowPopupBesideCell(QWidget& popup, const QRect& cell, PopupSide side)
{
    const QScreen* screen = QGuiApplication::screenAt(cell.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    popup.resize(popup.sizeHint());
    // With no screen, the clamping puts the pop-up at (0, 0).
    const QRect available = screen ? screen->availableGeometry() : QRect(QPoint(0, 0), popup.size());
    popup.setGeometry(PopupRectBesideCell(popup.size(), cell, side, available));
    popup.show();
}
