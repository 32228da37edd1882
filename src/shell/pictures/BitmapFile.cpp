#include "shell/pictures/BitmapFile.h"

#include "platform/AtomicFile.h"

#include <QFile>
#include <QPaintEngine>
#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <sys/mman.h>
#include <unistd.h>
#include <QImageReader>
#include <QtEndian>

namespace {

void PutU16(QByteArray& out, int offset, quint16 v) { qToLittleEndian(v, out.data() + offset); }
void PutU32(QByteArray& out, int offset, quint32 v) { qToLittleEndian(v, out.data() + offset); }

constexpr int kInfoHeaderSize = 40;
constexpr int kFileHeaderSize = 14;
// A band of a painted picture: about a megabyte of rows.
constexpr qint64 kBandBytes = qint64(1) << 20;

// A row of pixels in a file, padded to 4 bytes.
int RowBytes(int width, int bits)
{
    return ((width * bits + 31) & ~31) / 8;
}

void PutInfoHeader(char* at, int width, int height, int bits, int imageSize)
{
    qToLittleEndian(quint32(kInfoHeaderSize), at);
    qToLittleEndian(quint32(width), at + 4);
    qToLittleEndian(quint32(height), at + 8);  // positive: rows bottom-up
    qToLittleEndian(quint16(1), at + 12);
    qToLittleEndian(quint16(bits), at + 14);
    qToLittleEndian(quint32(0), at + 16);  // uncompressed
    qToLittleEndian(quint32(imageSize), at + 20);
}

void PutFileHeader(char* at, qint64 dibSize, int colours)
{
    at[0] = 'B';
    at[1] = 'M';
    qToLittleEndian(quint32(kFileHeaderSize + dibSize), at + 2);
    qToLittleEndian(quint32(kFileHeaderSize + kInfoHeaderSize + 4 * colours), at + 10);
}

// An RGB888 line as a 24-bit file holds it: blue, green, red.
void PutRow24(const uchar* line, char* row, int width)
{
    for (int x = 0; x < width; ++x) {
        row[3 * x] = char(line[3 * x + 2]);
        row[3 * x + 1] = char(line[3 * x + 1]);
        row[3 * x + 2] = char(line[3 * x]);
    }
}

int BitsPerPixel(QImage::Format format)
{
    switch (format) {
    case QImage::Format_Mono:
        return 1;
    case QImage::Format_Indexed8:
        return 8;
    case QImage::Format_RGB888:
        return 24;
    default:
        return 32;
    }
}

// Where the pixels of a plain file lie: uncompressed 24-bit with rows bottom-up (the pictures the
// program draws itself), or 32-bit with rows top-down at a 4-byte boundary (the screen bitmaps).
struct PlainBitmapLayout {
    qint32 width;
    qint32 height;
    qint64 offset;
    qint64 rowBytes;
    int bits;
};

// The layout the headers at the start of a file of the size describe; none for any other layout
// or a file too short for its rows.
std::optional<PlainBitmapLayout> ReadPlainLayout(const uchar* headers, qint64 size)
{
    if (headers[0] != 'B' || headers[1] != 'M')
        return std::nullopt;
    const qint64 offset = qFromLittleEndian<quint32>(headers + 10);
    const uchar* info = headers + kFileHeaderSize;
    const qint32 width = qFromLittleEndian<qint32>(info + 4);
    const qint32 storedHeight = qFromLittleEndian<qint32>(info + 8);
    const int bits = qFromLittleEndian<quint16>(info + 14);
    const bool plain = (bits == 24 && storedHeight > 0) || (bits == 32 && storedHeight < 0 && offset % 4 == 0);
    const qint32 height = storedHeight < 0 && storedHeight > -32768 ? -storedHeight : storedHeight;
    if (qFromLittleEndian<quint32>(info) != kInfoHeaderSize || qFromLittleEndian<quint16>(info + 12) != 1 || !plain
        || qFromLittleEndian<quint32>(info + 16) != 0 || width <= 0 || height <= 0 || width > 32767 || height > 32767)
        return std::nullopt;
    const qint64 rowBytes = (qint64(width) * bits / 8 + 3) & ~qint64(3);
    if (offset < kFileHeaderSize + kInfoHeaderSize || offset + rowBytes * height > size)
        return std::nullopt;
    return PlainBitmapLayout{width, height, offset, rowBytes, bits};
}

// A screen bitmap drawn from the file's own pages: mapped, not copied, so the picture costs no
// fresh memory. Null when a pixel's fourth byte is not 255 (Qt's reader makes such pixels opaque).
QImage MapScreenBitmap(const QFile& file, qint64 size, const PlainBitmapLayout& layout)
{
    void* mapped = mmap(nullptr, size_t(size), PROT_READ, MAP_PRIVATE, file.handle(), 0);
    if (mapped == MAP_FAILED)
        return {};
    const uchar* pixels = static_cast<const uchar*>(mapped) + layout.offset;
    const auto* values = reinterpret_cast<const quint32*>(pixels);
    const qint64 count = qint64(layout.width) * layout.height;
    quint32 opaque = 0xFF000000u;
    for (qint64 i = 0; i < count; ++i)
        opaque &= qFromLittleEndian(values[i]);
    if ((opaque & 0xFF000000u) != 0xFF000000u) {
        munmap(mapped, size_t(size));
        return {};
    }
    struct Mapping {
        void* start;
        size_t length;
    };
    auto* mapping = new Mapping{mapped, size_t(size)};
    return QImage(
        pixels, layout.width, layout.height, layout.rowBytes, QImage::Format_RGB32,
        [](void* info) {
            auto* done = static_cast<Mapping*>(info);
            munmap(done->start, done->length);
            delete done;
        },
        mapping);
}

// The pictures the program draws itself are uncompressed 24-bit files with rows bottom-up. Those
// are read here in one pass over the mapped file, as Qt's reader reads them but several times
// faster (the start page's background is one); a null image for any other layout.
QImage ReadPlainBitmap(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() < kFileHeaderSize + kInfoHeaderSize)
        return {};
    const qint64 size = file.size();
    const uchar* data = file.map(0, size);
    if (!data)
        return {};
    const std::optional<PlainBitmapLayout> layout = ReadPlainLayout(data, size);
    if (!layout)
        return {};
    if (layout->bits == 32)
        return MapScreenBitmap(file, size, *layout);
    const auto [width, height, offset, rowBytes, bits] = *layout;
    const uchar* info = data + kFileHeaderSize;
    QImage picture(width, height, QImage::Format_RGB32);
    if (picture.isNull())
        return {};
    for (int y = 0; y < height; ++y) {
        const uchar* line = data + offset + rowBytes * (height - 1 - y);
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < width; ++x, line += 3)
            row[x] = qRgb(line[2], line[1], line[0]);
    }
    const qint32 dotsX = qFromLittleEndian<qint32>(info + 24);
    const qint32 dotsY = qFromLittleEndian<qint32>(info + 28);
    if (dotsX > 0)
        picture.setDotsPerMeterX(dotsX);
    if (dotsY > 0)
        picture.setDotsPerMeterY(dotsY);
    return picture;
}

// A picture's memory, ours whole but only reserved: a page takes memory once it is written, until
// it is given back.
class CReservedPixels {
public:
    explicit CReservedPixels(size_t length)
        : m_length(length)
        , m_at(mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0))
    {
    }
    CReservedPixels(const CReservedPixels&) = delete;
    CReservedPixels& operator=(const CReservedPixels&) = delete;
    ~CReservedPixels()
    {
        if (m_at != MAP_FAILED)
            munmap(m_at, m_length);
    }

    // The memory; null when it could not be had (errno says why).
    uchar* Pixels() const { return m_at == MAP_FAILED ? nullptr : static_cast<uchar*>(m_at); }
    // Takes memory for that many bytes from that one in a single call, where the system can, so that
    // the band about to be painted does not stop for each of its pages in turn.
    void Populate(size_t from, size_t bytes)
    {
        const size_t page = size_t(sysconf(_SC_PAGESIZE));
        const size_t start = from / page * page;
        madvise(static_cast<char*>(m_at) + start, std::min(m_length, from + bytes) - start, MADV_POPULATE_WRITE);
    }
    // Gives back the pages from the one holding that byte to the end; they read as zero after.
    void Release(size_t from)
    {
        const size_t page = size_t(sysconf(_SC_PAGESIZE));
        const size_t start = from / page * page;
        madvise(static_cast<char*>(m_at) + start, m_length - start, MADV_DONTNEED);
    }

private:
    size_t m_length;
    void* m_at;
};

}  // namespace

QImage LoadBitmapFile(const QString& path)
{
    if (QImage plain = ReadPlainBitmap(path); !plain.isNull())
        return plain;
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    return reader.read();
}

QSize ReadBitmapFileSize(const QString& path)
{
    // Qt's reader would first look through, and load, every image format plugin.
    QFile file(path);
    uchar headers[kFileHeaderSize + kInfoHeaderSize];
    if (file.open(QIODevice::ReadOnly) && file.read(reinterpret_cast<char*>(headers), sizeof headers) == sizeof headers)
        if (const std::optional<PlainBitmapLayout> layout = ReadPlainLayout(headers, file.size()))
            return QSize(layout->width, layout->height);
    return QImageReader(path).size();
}

QSize GetBitmapFileSize(const QString& path)
{
    const QImage picture = LoadBitmapFile(path);
    return picture.isNull() ? QSize(0, 0) : picture.size();
}

QByteArray DDBToDIB(const QImage& source)
{
    if (source.isNull())
        return {};
    const int bits = BitsPerPixel(source.format());
    QImage picture = source;
    if (bits == 32)
        picture = source.convertToFormat(QImage::Format_RGB32);
    const int width = picture.width();
    const int height = picture.height();
    const int colours = bits <= 8 ? (1 << bits) : 0;
    const int rowBytes = RowBytes(width, bits);
    const int imageSize = rowBytes * height;

    QByteArray dib(kInfoHeaderSize + 4 * colours + imageSize, '\0');
    PutInfoHeader(dib.data(), width, height, bits, imageSize);

    const QList<QRgb> table = picture.colorTable();
    for (int i = 0; i < colours; ++i) {
        const QRgb c = i < table.size() ? table[i] : qRgb(0, 0, 0);
        char* entry = dib.data() + kInfoHeaderSize + 4 * i;
        entry[0] = char(qBlue(c));
        entry[1] = char(qGreen(c));
        entry[2] = char(qRed(c));
    }

    char* pixels = dib.data() + kInfoHeaderSize + 4 * colours;
    for (int y = 0; y < height; ++y) {
        const uchar* line = picture.constScanLine(height - 1 - y);
        char* row = pixels + rowBytes * y;
        if (bits == 24) {
            PutRow24(line, row, width);
        } else if (bits == 32) {
            for (int x = 0; x < width; ++x)
                qToLittleEndian(quint32(reinterpret_cast<const QRgb*>(line)[x] & 0xFFFFFF), row + 4 * x);
        } else {
            memcpy(row, line, size_t((width * bits + 7) / 8));  // mono and indexed rows are alike
        }
    }
    return dib;
}

bool WriteScreenBitmapFile(const QString& path, const QImage& source)
{
    if (source.isNull())
        return false;
    const QImage picture = source.convertToFormat(QImage::Format_RGB32);
    const int width = picture.width();
    const int height = picture.height();
    // The pixels start at a 4-byte boundary, two bytes after the headers.
    constexpr int kPixelOffset = kFileHeaderSize + kInfoHeaderSize + 2;
    const qint64 imageSize = qint64(width) * height * 4;
    QByteArray bytes(kPixelOffset + imageSize, '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    PutU32(bytes, 2, quint32(bytes.size()));
    PutU32(bytes, 10, quint32(kPixelOffset));
    PutU32(bytes, kFileHeaderSize, kInfoHeaderSize);
    PutU32(bytes, kFileHeaderSize + 4, quint32(width));
    PutU32(bytes, kFileHeaderSize + 8, quint32(-height));  // negative: rows top-down
    PutU16(bytes, kFileHeaderSize + 12, 1);
    PutU16(bytes, kFileHeaderSize + 14, 32);
    PutU32(bytes, kFileHeaderSize + 20, quint32(imageSize));
    for (int y = 0; y < height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        char* row = bytes.data() + kPixelOffset + qint64(y) * width * 4;
        for (int x = 0; x < width; ++x)
            qToLittleEndian(quint32(line[x] | 0xFF000000u), row + 4 * x);
    }
    return WriteFileAtomically(path, bytes);
}

bool WriteDIBFile(const QString& path, const QByteArray& dib, FileWriteOutcome* outcome)
{
    if (dib.size() < kInfoHeaderSize)
        return false;
    const quint32 bits = qFromLittleEndian<quint16>(dib.constData() + 14);
    QByteArray header(kFileHeaderSize, '\0');
    PutFileHeader(header.data(), dib.size(), bits <= 8 ? (1 << bits) : 0);

    // Written in two pieces: a picture's pixels are megabytes, not to be copied behind a header.
    CAtomicFileWriter file(path);
    file.Write(header);
    file.Write(dib);
    return file.Commit(outcome);
}

int BitmapBandRows(int width)
{
    return int(qMax<qint64>(1, kBandBytes / RowBytes(width, 24)));
}

bool WritePaintedBitmapFile(const QString& path, QSize size, const std::function<void(QPainter&)>& paint, FileWriteOutcome* outcome)
{
    if (size.isEmpty())
        return false;
    const int width = size.width();
    const int height = size.height();
    const int rowBytes = RowBytes(width, 24);  // an RGB888 image's rows are padded alike
    const int bandRows = qMin(height, BitmapBandRows(width));
    CReservedPixels reserved(size_t(rowBytes) * size_t(height));
    uchar* pixels = reserved.Pixels();
    if (!pixels) {
        if (outcome)
            *outcome = FileWriteOutcome{FileWriteOutcome::NotWritten, errno, false};
        return false;
    }
    // Two rows aside, for turning a band's rows over in place.
    QByteArray upper(rowBytes, '\0');
    QByteArray lower(rowBytes, '\0');

    QByteArray headers(kFileHeaderSize + kInfoHeaderSize, '\0');
    PutFileHeader(headers.data(), kInfoHeaderSize + qint64(rowBytes) * height, 0);
    PutInfoHeader(headers.data() + kFileHeaderSize, width, height, 24, rowBytes * height);
    CAtomicFileWriter file(path);
    file.Write(headers);
    // The file begins with the bottom row: the bottom band is painted first.
    for (int top = (height - 1) / bandRows * bandRows; top >= 0; top -= bandRows) {
        const int count = qMin(bandRows, height - top);
        char* band = reinterpret_cast<char*>(pixels) + size_t(rowBytes) * size_t(top);
        // White is every byte at its highest: set at once, where filling with a colour goes pixel
        // by pixel in this format.
        reserved.Populate(size_t(rowBytes) * size_t(top), size_t(rowBytes) * size_t(count));
        std::memset(band, 0xFF, size_t(rowBytes) * size_t(count));
        // The painter sees the whole picture in its own pixels, painting held to the band's rows by
        // the engine's own clip, which no clip of the painter's widens; a call that went past it
        // would still write only the picture's own memory. A band of its own size with the painter
        // moved onto it would not do: lines are cut at the band's edges, and coordinates moved
        // onto it round otherwise, so that lines, curves, text and pictures anywhere in it come
        // out a few levels off, some pixels twenty and more.
        QImage picture(pixels, width, height, rowBytes, QImage::Format_RGB888);
        picture.paintEngine()->setSystemClip(QRegion(0, top, width, count));
        {
            QPainter painter(&picture);
            paint(painter);
        }
        // The band's rows as the file holds them, turned over in place: bottom-up, blue, green,
        // red, the padding zero.
        for (int y = 0, z = count - 1; y <= z; ++y, --z) {
            char* high = band + qsizetype(rowBytes) * y;
            char* low = band + qsizetype(rowBytes) * z;
            std::memcpy(upper.data(), high, size_t(rowBytes));
            std::memcpy(lower.data(), low, size_t(rowBytes));
            PutRow24(reinterpret_cast<const uchar*>(lower.constData()), high, width);
            PutRow24(reinterpret_cast<const uchar*>(upper.constData()), low, width);
            std::memset(high + 3 * width, 0, size_t(rowBytes - 3 * width));
            std::memset(low + 3 * width, 0, size_t(rowBytes - 3 * width));
        }
        file.Write(band, qsizetype(rowBytes) * count);
        // The band above sets its own rows anew; after the top band the whole picture goes at once.
        if (top > 0)
            reserved.Release(size_t(rowBytes) * size_t(top));
    }
    return file.Commit(outcome);
}
