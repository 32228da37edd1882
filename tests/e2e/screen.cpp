// The end-to-end runs' eye on the virtual display: pictures of the screen, their differences and a
// pixel's colour, read from the X server's frame buffer file (Xvfb -fbdir) instead of asking the
// server through ImageMagick, which cost the runs most of their processor time.
//
// Usage: e2e_screen <frame buffer file> grab <picture>
//        e2e_screen <frame buffer file> settle <picture> <seconds>
//        e2e_screen <frame buffer file> count <picture or -> <picture or -> [WxH+X+Y]
//        e2e_screen <frame buffer file> pixel <x> <y>
// "-" is the screen as it is now. count prints how many pixels differ (within the region when one
// is given, cut to the pictures as ImageMagick's crop cuts); pixel prints RRGGBB. settle writes
// the picture once two looks a short pause apart differ in fewer than 50 pixels, and ends with 1
// when the screen has not settled within the seconds.
#include <QtCore/QByteArray>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QRect>
#include <QtCore/QRegularExpression>
#include <QtCore/QSysInfo>
#include <QtCore/QThread>
#include <QtCore/QtEndian>
#include <QtGui/QImage>

#include <cstdio>
#include <optional>
#include <string>

namespace {

// What went wrong, for the run's own message.
struct Failure {
    std::string what;
};

// The XWD header of the frame buffer file: 25 big-endian words, then the window's name.
quint32 HeaderWord(const QByteArray &bytes, int index)
{
    return qFromBigEndian<quint32>(bytes.constData() + 4 * index);
}

// The screen now: the frame buffer's pixels copied out, as 32-bit RGB.
QImage ReadScreen(const QString &frameBuffer)
{
    QFile file(frameBuffer);
    if (!file.open(QIODevice::ReadOnly))
        throw Failure{"cannot read the frame buffer " + frameBuffer.toStdString()};
    const QByteArray header = file.read(100);
    if (header.size() < 100)
        throw Failure{"the frame buffer " + frameBuffer.toStdString() + " has no header"};
    const quint32 headerSize = HeaderWord(header, 0), format = HeaderWord(header, 2);
    const quint32 width = HeaderWord(header, 4), height = HeaderWord(header, 5);
    const quint32 byteOrder = HeaderWord(header, 7), bitsPerPixel = HeaderWord(header, 11);
    const quint32 bytesPerLine = HeaderWord(header, 12), colours = HeaderWord(header, 19);
    const bool littleEndianPixels = byteOrder == 0;
    const bool hostLittleEndian = QSysInfo::ByteOrder == QSysInfo::LittleEndian;
    // A 24-bit screen keeps a pixel in a 32-bit word, as QImage's RGB32 does on this machine.
    if (format != 2 || bitsPerPixel != 32 || littleEndianPixels != hostLittleEndian || width == 0
        || height == 0 || bytesPerLine < 4 * width)
        throw Failure{"the frame buffer is not a 24-bit screen in this machine's byte order"};
    const qint64 pixelsAt = qint64(headerSize) + 12 * qint64(colours);
    QImage screen(int(width), int(height), QImage::Format_RGB32);
    if (!file.seek(pixelsAt))
        throw Failure{"the frame buffer ends before its pixels"};
    for (int y = 0; y < int(height); ++y) {
        if (file.read(reinterpret_cast<char *>(screen.scanLine(y)), 4 * width) != 4 * qint64(width))
            throw Failure{"the frame buffer ends before its pixels"};
        if (bytesPerLine > 4 * width)
            file.skip(bytesPerLine - 4 * width);
    }
    return screen;
}

QImage Picture(const QString &frameBuffer, const QString &name)
{
    if (name == "-")
        return ReadScreen(frameBuffer);
    QImage picture(name);
    if (picture.isNull())
        throw Failure{"cannot read the picture " + name.toStdString()};
    return picture.convertToFormat(QImage::Format_RGB32);
}

void Write(const QImage &picture, const QString &name)
{
    if (!picture.save(name, "PNG"))
        throw Failure{"cannot write the picture " + name.toStdString()};
}

// A region given as WxH+X+Y.
QRect Region(const QString &text)
{
    static const QRegularExpression form(R"(^(\d+)x(\d+)\+(\d+)\+(\d+)$)");
    const auto match = form.match(text);
    if (!match.hasMatch())
        throw Failure{"a region is WxH+X+Y, not " + text.toStdString()};
    return {match.captured(3).toInt(), match.captured(4).toInt(), match.captured(1).toInt(),
            match.captured(2).toInt()};
}

// How many pixels differ, within the region when one is given.
long long DifferentPixels(const QImage &a, const QImage &b, std::optional<QRect> region)
{
    if (a.size() != b.size())
        throw Failure{"the pictures differ in size"};
    const QRect area = region ? region->intersected(a.rect()) : a.rect();
    long long count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto *left = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *right = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = area.left(); x <= area.right(); ++x)
            count += (left[x] & 0xffffff) != (right[x] & 0xffffff);
    }
    return count;
}

// The screen once it stops changing (a blinking text cursor changes a few pixels); false when it
// keeps changing for longer than the seconds. The pause between two looks is what "stopped
// changing" means.
bool Settle(const QString &frameBuffer, const QString &name, int seconds)
{
    QElapsedTimer clock;
    clock.start();
    QImage previous = ReadScreen(frameBuffer);
    for (;;) {
        QThread::msleep(150);
        QImage now = ReadScreen(frameBuffer);
        if (DifferentPixels(previous, now, std::nullopt) < 50) {
            Write(now, name);
            return true;
        }
        if (clock.elapsed() > 1000LL * seconds)
            return false;
        previous = std::move(now);
    }
}

int Run(const QStringList &arguments)
{
    const auto usage = Failure{"usage: e2e_screen <frame buffer> grab|settle|count|pixel ..."};
    if (arguments.size() < 2)
        throw usage;
    const QString &frameBuffer = arguments[0], &command = arguments[1];
    const qsizetype given = arguments.size() - 2;
    if (command == "grab" && given == 1) {
        Write(ReadScreen(frameBuffer), arguments[2]);
        return 0;
    }
    if (command == "settle" && given == 2)
        return Settle(frameBuffer, arguments[2], arguments[3].toInt()) ? 0 : 1;
    if (command == "count" && (given == 2 || given == 3)) {
        const QImage a = Picture(frameBuffer, arguments[2]), b = Picture(frameBuffer, arguments[3]);
        const auto region = given == 3 ? std::optional(Region(arguments[4])) : std::nullopt;
        std::printf("%lld\n", DifferentPixels(a, b, region));
        return 0;
    }
    if (command == "pixel" && given == 2) {
        const QImage screen = ReadScreen(frameBuffer);
        const QPoint at(arguments[2].toInt(), arguments[3].toInt());
        if (!screen.rect().contains(at))
            throw Failure{"the pixel is off the screen"};
        std::printf("%06X\n", unsigned(screen.pixel(at) & 0xffffff));
        return 0;
    }
    throw usage;
}

} // namespace

int main(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    try {
        return Run(arguments);
    } catch (const Failure &failure) {
        std::fprintf(stderr, "e2e_screen: %s\n", failure.what.c_str());
        return 2;
    }
}
