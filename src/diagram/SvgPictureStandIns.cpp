#include "diagram/SvgPictureStandIns.h"

#include <QBuffer>
#include <QHash>
#include <QMutex>
#include <QPainter>

namespace {
thread_local CSvgPictureStandIns* t_pCurrent = nullptr;

// The picture as QSvgGenerator writes an image's data: PNG, in base 64.
QByteArray PngBase64(const QImage& picture)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    buffer.close();
    return png.toBase64();
}

// The pictures drawn are the same few loaded once: each is encoded once. The cache is emptied
// when it grows past what a catalogue's pictures need, as a key may be a picture gone since.
QByteArray CachedPngBase64(const QImage& picture)
{
    static QMutex mutex;
    static QHash<qint64, QByteArray> encoded;
    constexpr qsizetype kMostKept = 256;
    const qint64 key = picture.cacheKey();
    {
        QMutexLocker lock(&mutex);
        if (const auto found = encoded.constFind(key); found != encoded.cend())
            return *found;
    }
    QByteArray data = PngBase64(picture);
    QMutexLocker lock(&mutex);
    if (encoded.size() >= kMostKept)
        encoded.clear();
    encoded.insert(key, data);
    return data;
}

QByteArray ImageData(const QByteArray& base64)
{
    return QByteArrayLiteral("xlink:href=\"data:image/png;base64,") + base64 + '"';
}
} // namespace

CSvgPictureStandIns::CSvgPictureStandIns(const QPaintDevice* generator)
    : m_pGenerator(generator), m_pOuter(t_pCurrent)
{
    t_pCurrent = this;
}

CSvgPictureStandIns::~CSvgPictureStandIns()
{
    t_pCurrent = m_pOuter;
}

QImage CSvgPictureStandIns::ToDraw(const QPainter& painter, const QImage& picture)
{
    CSvgPictureStandIns* current = t_pCurrent;
    // A one-pixel picture could be mistaken for a stand-in: it is drawn as it is.
    if (!current || painter.device() != current->m_pGenerator || picture.isNull()
        || picture.width() * picture.height() <= 1)
        return picture;
    return current->StandInFor(picture);
}

QImage CSvgPictureStandIns::StandInFor(const QImage& picture)
{
    qsizetype index = 0;
    while (index < m_standIns.size() && m_standIns[index].picture.cacheKey() != picture.cacheKey())
        ++index;
    // One pixel, its colour the stand-in's number, almost transparent as no drawn picture is.
    QImage standIn(1, 1, QImage::Format_ARGB32);
    standIn.setPixel(0, 0, qRgba(int(index & 0xFF), int((index >> 8) & 0xFF), int((index >> 16) & 0xFF), 1));
    if (index == m_standIns.size())
        m_standIns.append({picture, PngBase64(standIn)});
    return standIn;
}

QByteArray CSvgPictureStandIns::Restore(QByteArray svg) const
{
    for (const StandIn& standIn : m_standIns)
        svg.replace(ImageData(standIn.data), ImageData(CachedPngBase64(standIn.picture)));
    return svg;
}
