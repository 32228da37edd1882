#pragma once
// Bitmap files: loading, their size, and writing the Windows BMP layout our drawings keep
// beside their vector twin.
#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <functional>

class QPainter;
struct FileWriteOutcome;

// The picture in the file at its stored size; a null image when it cannot be read.
QImage LoadBitmapFile(const QString& path);
// Width and height of the picture in the file; 0 x 0 when it cannot be read.
QSize GetBitmapFileSize(const QString& path);
// Width and height as the file's headers give them, without reading the picture; an invalid size
// when they cannot be read.
QSize ReadBitmapFileSize(const QString& path);

// The device-independent block of a picture: 40-byte information header, colour table (for
// 8 bits per pixel or fewer), pixel rows bottom-up, each padded to 4 bytes. The bits per pixel
// follow the picture (1, 8, 24 or 32; other formats are stored as 32). Empty for a null picture.
QByteArray DDBToDIB(const QImage& picture);
// Writes the 14-byte file header and the block (the atomic writer); false when there is no
// block or the file is not in place, `outcome` saying how its write ended.
bool WriteDIBFile(const QString& path, const QByteArray& dib, FileWriteOutcome* outcome = nullptr);
// Writes a picture of that size as the two above write it in 24 bits, painted a band of rows at a
// time so that it is never held whole: `paint` draws the whole picture, in its own pixels, on a
// white picture of that size whose painter reaches only the band's rows, and each band is written
// as it is painted. The picture's memory is reserved whole, so no call reaches past it whatever
// its clip, but only the band's rows take memory. Headers, size and row padding are those of the
// whole picture painted at once, and so is every pixel but along a band's edge, where a line
// crossing it may come out a level or three off (within a dozen rows). False as WriteDIBFile gives
// it, and for an empty size or when the memory cannot be had (`outcome` giving its error).
bool WritePaintedBitmapFile(const QString& path, QSize size, const std::function<void(QPainter&)>& paint,
                            FileWriteOutcome* outcome = nullptr);
// The rows of each band WritePaintedBitmapFile paints a picture of that width in (about a megabyte).
int BitmapBandRows(int width);
// Writes a screen bitmap: 32 bits per pixel (the fourth byte 255), rows top-down, the pixels at
// a 4-byte boundary. LoadBitmapFile draws such a file from its mapped pages instead of copying
// it, so a large background costs no fresh memory. False when there is no picture or no file.
bool WriteScreenBitmapFile(const QString& path, const QImage& picture);
