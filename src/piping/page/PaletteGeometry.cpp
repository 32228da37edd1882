/*
 * Size arithmetic for the palette strip and its popup. The popup's functions share PopupCellSize,
 * so drawing and hit testing use one row height.
 */
#include "piping/page/PaletteGeometry.h"

int PaletteSlotCount(QSize strip)
{
    if (strip.height() <= 0 || strip.width() <= 0)
        return 0;
    // A strip of 1000 x 90 gives 1000 / 90 = 11, then 11 / 1.2 = 9 slots.
    return int(double(strip.width() / strip.height()) / 1.2);
}

QSize PalettePictureSize(int stripHeight)
{
    return QSize(int(1.2 * stripHeight), stripHeight);
}

QSize PopupCellSize(QSize picture)
{
    return picture + QSize(3, 3);
}

QPoint PopupPicturePosition(int j, QSize picture)
{
    const QSize cell = PopupCellSize(picture);
    const int centre = cell.height() / 2 + (j / kPopupColumns) * cell.height();
    return QPoint((j % kPopupColumns) * cell.width(), centre - picture.height() / 2);
}

QSize PopupClientSize(int count, QSize picture)
{
    const QSize cell = PopupCellSize(picture);
    // Rounds up: 10 pictures need (10 + 8) / 9 = 2 rows.
    const int rows = count > 0 ? (count + kPopupColumns - 1) / kPopupColumns : 1;
    return QSize(kPopupColumns * cell.width(), rows * cell.height());
}

int PopupRowAt(int y, QSize picture)
{
    const int cell = PopupCellSize(picture).height();
    // Without the sign test, y = -5 would truncate to row 0.
    if (y < 0 || cell <= 0)
        return -1;
    const int row = y / cell;
    return row < kPopupChoosableRows ? row : -1;
}
