// A drawing recorded and painted again gives the pixels of painting it straight away, on the
// interface thread and on another one alike, and so does each band of rows a picture is painted in.
#include "diagram/RecordedDrawing.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPaintEngine>
#include <QPainterPath>
#include <QRegion>
#include <QTest>
#include <QThread>

#include <cstring>
#include <functional>

namespace {
constexpr QSize kSize(320, 240);

// What the drawings' entities draw: lines and boxes in pens of their own, a filled ellipse, a
// clipped and turned part, a picture, texts in a pixel-sized font.
void DrawSample(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    painter.setFont(font);
    painter.setPen(QPen(QColor(49, 106, 197), 2));
    painter.drawLine(QPointF(10, 10), QPointF(300, 40));
    painter.drawRect(QRectF(20, 50, 80, 40));
    painter.setBrush(QColor(230, 235, 238));
    painter.drawEllipse(QRectF(120, 50, 60, 30));
    painter.setBrush(Qt::NoBrush);
    painter.drawText(QPointF(24, 70), QStringLiteral("IU-1 2.8 kW"));
    painter.drawText(QRectF(200, 50, 100, 60), Qt::AlignCenter | Qt::TextWordWrap,
                     QStringLiteral("Ø15.88*1.0,Ø9.52*0.8"));
    QImage picture(16, 12, QImage::Format_ARGB32);
    picture.fill(QColor(52, 174, 204));
    painter.drawImage(QRectF(30, 120, 32, 24), picture);
    painter.save();
    painter.translate(160, 160);
    painter.rotate(30);
    painter.setClipRect(QRectF(-40, -20, 60, 40));
    QPainterPath path;
    path.addRoundedRect(QRectF(-50, -25, 100, 50), 8, 8);
    painter.setPen(QPen(Qt::red, 1, Qt::DashLine));
    painter.drawPath(path);
    painter.drawText(QPointF(-30, 5), QStringLiteral("clipped"));
    painter.restore();
    painter.drawPolyline(QPolygonF({QPointF(200, 200), QPointF(250, 180), QPointF(300, 230)}));
}

// Painted on white at half again the size, as a bitmap twin is scaled to its pixels; held to the
// band's pixels where one is given, as a picture painted band by band is.
QImage Painted(const std::function<void(QPainter&)>& draw, const QRegion& band = QRegion())
{
    QImage image(kSize * 3 / 2, QImage::Format_RGB888);
    std::memset(image.bits(), 0xFF, size_t(image.sizeInBytes()));
    if (!band.isEmpty())
        image.paintEngine()->setSystemClip(band);
    QPainter painter(&image);
    painter.scale(1.5, 1.5);
    draw(painter);
    return image;
}
} // namespace

class RecordedDrawingTest : public QObject {
    Q_OBJECT
private slots:
    void paintsAsDrawnStraightAway();
    void paintsEveryBandAsDrawnStraightAway_data();
    void paintsEveryBandAsDrawnStraightAway();
};

void RecordedDrawingTest::paintsAsDrawnStraightAway()
{
    const QImage straight = Painted(DrawSample);
    CRecordedDrawing recording(kSize);
    {
        QPainter painter(&recording);
        DrawSample(painter);
    }
    QCOMPARE(Painted([&](QPainter& painter) { recording.Paint(painter); }), straight);
    // As the pictures' writers paint it: on a thread of their own.
    class Painter : public QThread {
    public:
        explicit Painter(const CRecordedDrawing& recording) : m_recording(recording) {}
        QImage image;

    private:
        void run() override
        {
            image = Painted([this](QPainter& painter) { m_recording.Paint(painter); });
        }
        const CRecordedDrawing& m_recording;
    } thread(recording);
    thread.start();
    QVERIFY(thread.wait(30000));
    QCOMPARE(thread.image, straight);
}

void RecordedDrawingTest::paintsEveryBandAsDrawnStraightAway_data()
{
    QTest::addColumn<int>("rows");
    // Thin bands cut through every text, line end and corner somewhere.
    QTest::newRow("one row") << 1;
    QTest::newRow("seven rows") << 7;
    QTest::newRow("a third") << kSize.height() / 2;
}

// The calls left out of a band, as wholly outside it, would have drawn nothing in it.
void RecordedDrawingTest::paintsEveryBandAsDrawnStraightAway()
{
    QFETCH(int, rows);
    CRecordedDrawing recording(kSize);
    {
        QPainter painter(&recording);
        DrawSample(painter);
    }
    const int width = kSize.width() * 3 / 2;
    for (int top = 0; top < kSize.height() * 3 / 2; top += rows) {
        const QRegion band(0, top, width, rows);
        QCOMPARE(Painted([&](QPainter& painter) { recording.Paint(painter); }, band), Painted(DrawSample, band));
    }
}

QTEST_MAIN(RecordedDrawingTest)
#include "tst_RecordedDrawing.moc"
