#include "PlainFloors.h"

#include "BenchTiming.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <cstring>

double PlainOpenMs(const QString& path, QSize windowSize)
{
    QElapsedTimer timer;
    timer.start();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0.0;
    const QString text = QString::fromUtf8(file.readAll());
    QWidget window;
    window.resize(windowSize);
    window.setWindowTitle(text.left(16));
    window.show();
    QCoreApplication::processEvents();
    window.grab();
    return Milliseconds(timer);
}

namespace {
// Kept, so that the pictures' bytes are not optimised away.
volatile char g_plainPictureBytes = 0;
} // namespace

double PlainPicturesMs(int pictures)
{
    constexpr int kWidth = 900;
    constexpr int kHeight = 1000;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < pictures; ++i) {
        QImage picture(kWidth, kHeight, QImage::Format_RGB888);
        std::memset(picture.bits(), 0xFF, size_t(picture.sizeInBytes()));
        {
            QPainter painter(&picture);
            painter.setRenderHint(QPainter::Antialiasing);
            for (int box = 0; box < 9; ++box) {
                const QRect place(100 + box % 3 * 250, 120 + box / 3 * 280, 160, 120);
                painter.drawRect(place);
                painter.drawText(place.adjusted(8, 8, -8, -8), Qt::AlignLeft | Qt::TextWordWrap,
                                 QStringLiteral("Unit %1\n2.8 kW, 220 V\nroom %2").arg(box).arg(i));
                painter.drawLine(place.center(), QPoint(kWidth / 2, 40));
            }
        }
        // A bitmap file as the program writes one: header, then the rows bottom-up, each a
        // multiple of four bytes.
        const int row = (kWidth * 3 + 3) / 4 * 4;
        QByteArray bytes(54 + row * kHeight, '\0');
        std::memcpy(bytes.data(), "BM", 2);
        for (int y = 0; y < kHeight; ++y)
            std::memcpy(bytes.data() + 54 + (kHeight - 1 - y) * row, picture.constScanLine(y), size_t(kWidth * 3));
        g_plainPictureBytes = bytes.back();
    }
    return Milliseconds(timer);
}
