#pragma once
// The picture of a grid cell: where it goes in the cell, and the files already read.
#include <QHash>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

// The picture scaled to the cell's width or height, whichever it reaches first, then to 95 %
// (whole pixels, cut), centred in the cell. Empty for an empty picture or cell.
QRect FitGridPicture(const QSize& picture, const QRect& cell);

// Cell pictures read once per path; a path set on a cell again is read again.
class CGridPictureCache {
public:
    // The picture in the file; a null image when it cannot be read.
    const QImage& Get(const QString& path);
    void Forget(const QString& path) { m_images.remove(path); }

private:
    QHash<QString, QImage> m_images;
};
