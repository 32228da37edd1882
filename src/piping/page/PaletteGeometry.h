#pragma once
// The measures of the piping page's palette: how many pictures the strip holds and where the
// popup palette puts its pictures and rows.
#include <QPoint>
#include <QSize>

// Pictures the strip holds: (width / height) / 1.2, each step truncated; none while the strip
// has no height yet.
int PaletteSlotCount(QSize strip);
// A picture of the palette: as high as the strip and 1.2 times that wide (truncated).
QSize PalettePictureSize(int stripHeight);

// The popup palette: rows of nine cells, each the picture plus 3 px both ways.
constexpr int kPopupColumns = 9;
// Only this many rows can be chosen.
constexpr int kPopupChoosableRows = 20;
QSize PopupCellSize(QSize picture);
// The top left of the picture j (from 0): its cell's left, vertically centred in its row.
QPoint PopupPicturePosition(int j, QSize picture);
// The popup's client size for that many pictures.
QSize PopupClientSize(int count, QSize picture);
// The choosable row under the client y; -1 outside the first rows.
int PopupRowAt(int y, QSize picture);
