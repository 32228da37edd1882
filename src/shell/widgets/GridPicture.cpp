/*
 * Works out where a cell's picture goes and keeps loaded pictures by path.
 */
#include "shell/widgets/GridPicture.h"

#include "shell/pictures/BitmapFile.h"

namespace {
// 95 % of a length, cut to whole pixels; taken as 95 hundredths so a whole length stays exact.
int NinetyFivePercent(double length)
{
    return int(length * 95.0 / 100.0);
}
} // namespace

QRect FitGridPicture(const QSize& picture, const QRect& cell)
{
    const double w = picture.width();
    const double h = picture.height();
    const double cellWidth = cell.width();
    const double cellHeight = cell.height();
    if (w <= 0 || h <= 0 || cellWidth <= 0 || cellHeight <= 0)
        return QRect();
    double width = cellHeight * w / h;
    double height = cellHeight;
    // The width is the tighter limit here. A 200 x 100 picture in a 100 x 100 cell becomes 100 x
    // 50, then 95 x 47, placed 2 from the left and 26 from the top.
    if (h / cellHeight < w / cellWidth) {
        width = cellWidth;
        height = cellWidth * h / w;
    }
    const int fittedWidth = NinetyFivePercent(width);
    const int fittedHeight = NinetyFivePercent(height);
    return QRect(cell.left() + (cell.width() - fittedWidth) / 2, cell.top() + (cell.height() - fittedHeight) / 2,
                 fittedWidth, fittedHeight);
}

const QImage& CGridPictureCache::Get(const QString& path)
{
    auto found = m_images.find(path);
    if (found == m_images.end())
        found = m_images.insert(path, LoadBitmapFile(path));
    return *found;
}
