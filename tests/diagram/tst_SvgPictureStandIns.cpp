// The pictures of a drawing's SVG drawn as stand-ins and put back: the file is byte for byte the
// one the pictures drawn themselves give, whatever pictures are drawn how often, and nothing is
// stood in for on any other device or after the drawing.
#include "diagram/SvgPictureStandIns.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>
#include <QTest>

#include <functional>

namespace {
QImage Picture(int width, int height, QRgb colour, bool alpha = false)
{
    QImage picture(width, height, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB888);
    picture.fill(colour);
    // a line of another colour, so that the pixels are no single colour
    for (int x = 0; x < width; ++x)
        picture.setPixelColor(x, height / 2, QColor(Qt::darkGreen));
    return picture;
}

// The SVG of the drawing, made with or without stand-ins.
QByteArray Svg(const std::function<void(QPainter&)>& draw, bool standingIn)
{
    QBuffer svg;
    svg.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&svg);
    generator.setSize(QSize(400, 300));
    generator.setViewBox(QRectF(0, 0, 400, 300));
    std::optional<CSvgPictureStandIns> standIns;
    if (standingIn)
        standIns.emplace(&generator);
    {
        QPainter painter(&generator);
        painter.scale(1.5, 0.75);
        draw(painter);
    }
    return standIns ? standIns->Restore(svg.data()) : svg.data();
}
} // namespace

class SvgPictureStandInsTest : public QObject {
    Q_OBJECT
private slots:
    void sameFileAsThePictures_data();
    void sameFileAsThePictures();
    void onlyOnTheGeneratorWhileDrawing();
};

void SvgPictureStandInsTest::sameFileAsThePictures_data()
{
    // each picture drawn at its own boxes
    QTest::addColumn<QList<QImage>>("pictures");
    QTest::addColumn<int>("boxesEach");
    const QImage unit = Picture(40, 30, qRgb(200, 10, 10));
    QTest::newRow("one picture once") << QList<QImage>{unit} << 1;
    QTest::newRow("one picture in many boxes") << QList<QImage>{unit} << 9;
    QTest::newRow("pictures of the same pixels")
        << QList<QImage>{unit, Picture(40, 30, qRgb(200, 10, 10))} << 3;
    QTest::newRow("several pictures, alpha and one pixel among them")
        << QList<QImage>{unit, Picture(17, 23, qRgba(0, 0, 255, 90), true), Picture(1, 1, qRgba(0, 0, 0, 1), true),
                         Picture(64, 8, qRgb(255, 255, 255))}
        << 4;
}

void SvgPictureStandInsTest::sameFileAsThePictures()
{
    QFETCH(QList<QImage>, pictures);
    QFETCH(int, boxesEach);
    const auto draw = [&](QPainter& painter) {
        for (int box = 0; box < boxesEach; ++box)
            for (int i = 0; i < pictures.size(); ++i) {
                painter.drawLine(0, box, 10 * i, 20);
                painter.drawImage(QRect(10 + 30 * box, 5 + 40 * i, 25, 19),
                                  CSvgPictureStandIns::ToDraw(painter, pictures[i]));
            }
    };
    const QByteArray expected = Svg(draw, false);
    QVERIFY(expected.contains("data:image/png;base64,"));
    QCOMPARE(Svg(draw, true), expected);
}

void SvgPictureStandInsTest::onlyOnTheGeneratorWhileDrawing()
{
    const QImage picture = Picture(40, 30, qRgb(10, 200, 10));
    QBuffer svg;
    QSvgGenerator generator;
    generator.setOutputDevice(&svg);
    QImage other(50, 50, QImage::Format_RGB32);
    {
        const CSvgPictureStandIns standIns(&generator);
        QPainter onGenerator(&generator);
        QCOMPARE(CSvgPictureStandIns::ToDraw(onGenerator, picture).size(), QSize(1, 1));
        QPainter onOther(&other);
        QCOMPARE(CSvgPictureStandIns::ToDraw(onOther, picture), picture);
    }
    QPainter after(&generator);
    QCOMPARE(CSvgPictureStandIns::ToDraw(after, picture), picture);
}

QTEST_MAIN(SvgPictureStandInsTest)
#include "tst_SvgPictureStandIns.moc"
