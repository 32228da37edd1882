/*
 * Checks that a picture painted through CScaledPicture gives exactly the pixels QPainter gives
 * when it stretches the picture itself. Straight() paints the reference and ThroughKept() the
 * result under test, both on canvases from Canvas(), and the tests compare the two images whole.
 * Painting twice with one object, changing the target's size and changing the picture show whether
 * anything kept between paints is used when it no longer fits.
 */
#include "shell/pictures/ScaledPicture.h"

#include <QPainter>
#include <QRandomGenerator>
#include <QTest>

class ScaledPictureTest : public QObject {
    Q_OBJECT
private slots:
    void paintsAsStretchedStraight_data();
    void paintsAsStretchedStraight();
    void followsTheTargetsSize();
    void newPictureReplacesTheKeptOne();
};

namespace {
// Random pixels show any pixel taken from the wrong place.
QImage Noise(QSize size, QImage::Format format)
{
    QImage picture(size, format);
    // The seed comes from the size alone, so every run paints the same pixels, while 30 x 20 and
    // 31 x 21 start from 237590 and 245510.
    QRandomGenerator random(size.width() * 7919 + size.height());
    for (int y = 0; y < size.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            row[x] = format == QImage::Format_RGB32 ? (random.generate() | 0xff000000u) : qPremultiply(random.generate());
    }
    return picture;
}

QImage Canvas(QSize logical, qreal ratio)
{
    QImage canvas((QSizeF(logical) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    // With the ratio set, painters work in logical units: a canvas of 100 x 76 at ratio 2 holds
    // 200 x 152 pixels.
    canvas.setDevicePixelRatio(ratio);
    // The even green gives away pixels painted outside the target or left out, and shows through
    // translucent ones.
    canvas.fill(QColor(10, 200, 30));
    return canvas;
}

QImage Straight(const QImage& picture, QSize canvasSize, qreal ratio, const QRect& target, QPointF shift)
{
    QImage canvas = Canvas(canvasSize, ratio);
    QPainter painter(&canvas);
    painter.translate(shift);
    painter.drawImage(target, picture);
    return canvas;
}

// The steps must match those of Straight() except for the Paint call, so that a difference can
// come only from there.
QImage ThroughKept(CScaledPicture& scaled, QSize canvasSize, qreal ratio, const QRect& target, QPointF shift)
{
    QImage canvas = Canvas(canvasSize, ratio);
    QPainter painter(&canvas);
    painter.translate(shift);
    scaled.Paint(painter, target);
    return canvas;
}
}  // namespace

void ScaledPictureTest::paintsAsStretchedStraight_data()
{
    QTest::addColumn<QSize>("pictureSize");
    QTest::addColumn<QRect>("target");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QPointF>("shift");
    QTest::addColumn<bool>("opaque");
    QTest::newRow("stretched up") << QSize(80, 60) << QRect(0, 0, 128, 102) << 1.0 << QPointF() << true;
    QTest::newRow("squeezed, other proportions") << QSize(102, 77) << QRect(0, 0, 80, 80) << 1.0 << QPointF() << true;
    QTest::newRow("moved target") << QSize(40, 30) << QRect(7, 3, 97, 61) << 1.0 << QPointF() << true;
    QTest::newRow("twice the pixels") << QSize(80, 60) << QRect(0, 0, 91, 67) << 2.0 << QPointF() << true;
    QTest::newRow("one and a half, whole pixels") << QSize(80, 60) << QRect(0, 0, 90, 66) << 1.5 << QPointF() << true;
    // 91 x 67 at 1.5 is 136.5 x 100.5 pixels, so the target's far edges fall inside a pixel; 90 x
    // 66 above gives a whole 135 x 99.
    QTest::newRow("one and a half, half pixels") << QSize(80, 60) << QRect(0, 0, 91, 67) << 1.5 << QPointF() << true;
    QTest::newRow("painter shifted by a fraction") << QSize(80, 60) << QRect(0, 0, 90, 70) << 1.0 << QPointF(0.5, 0.25)
                                                   << true;
    QTest::newRow("painter shifted whole") << QSize(80, 60) << QRect(2, 2, 90, 70) << 1.0 << QPointF(3, 5) << true;
    QTest::newRow("translucent picture") << QSize(50, 40) << QRect(0, 0, 90, 70) << 1.0 << QPointF() << false;
}

void ScaledPictureTest::paintsAsStretchedStraight()
{
    QFETCH(QSize, pictureSize);
    QFETCH(QRect, target);
    QFETCH(qreal, ratio);
    QFETCH(QPointF, shift);
    QFETCH(bool, opaque);
    const QImage picture = Noise(pictureSize, opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    // right() and bottom() are the last column and row inside the target, so nine logical pixels
    // stay free beyond it.
    const QSize canvasSize(target.right() + 10, target.bottom() + 10);
    const QImage expected = Straight(picture, canvasSize, ratio, target, shift);
    CScaledPicture scaled;
    scaled.SetPicture(picture);
    // The second paint comes from what the first one kept.
    QCOMPARE(ThroughKept(scaled, canvasSize, ratio, target, shift), expected);
    QCOMPARE(ThroughKept(scaled, canvasSize, ratio, target, shift), expected);
}

void ScaledPictureTest::followsTheTargetsSize()
{
    const QImage picture = Noise(QSize(64, 48), QImage::Format_RGB32);
    CScaledPicture scaled;
    scaled.SetPicture(picture);
    // One object serves six paints, and the pixel size changes before each: 100 x 80, 200 x 160,
    // 60 x 90, 120 x 180 and then the first two again.
    for (const QRect& target : {QRect(0, 0, 100, 80), QRect(0, 0, 60, 90), QRect(0, 0, 100, 80)})
        for (qreal ratio : {1.0, 2.0})
            QCOMPARE(ThroughKept(scaled, QSize(110, 100), ratio, target, QPointF()),
                     Straight(picture, QSize(110, 100), ratio, target, QPointF()));
}

void ScaledPictureTest::newPictureReplacesTheKeptOne()
{
    CScaledPicture scaled;
    QVERIFY(scaled.IsNull());
    const QRect target(0, 0, 70, 50);
    scaled.SetPicture(Noise(QSize(30, 20), QImage::Format_RGB32));
    // This paint lets the object keep something for the first picture at the very target used
    // below; without it the replacement would prove nothing.
    ThroughKept(scaled, QSize(80, 60), 1.0, target, QPointF());
    const QImage other = Noise(QSize(31, 21), QImage::Format_RGB32);
    scaled.SetPicture(other);
    QCOMPARE(scaled.Picture(), other);
    QCOMPARE(ThroughKept(scaled, QSize(80, 60), 1.0, target, QPointF()),
             Straight(other, QSize(80, 60), 1.0, target, QPointF()));
}

QTEST_MAIN(ScaledPictureTest)
#include "tst_ScaledPicture.moc"
