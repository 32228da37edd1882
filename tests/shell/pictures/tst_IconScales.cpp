/*
 * Checks the byte format that stores an icon's renderings: what EncodeIconScales writes must
 * decode to equal images, and damaged input must decode to an empty list. The damaged rows are
 * mostly made from one good encoding by cutting, extending or patching it, so they depend on the
 * layout of its header.
 */
#include "shell/pictures/IconScales.h"

#include <QTest>

class IconScalesTest : public QObject {
    Q_OBJECT
private slots:
    void readsBackWhatItWrote();
    void refusesWhatItDidNotWrite_data();
    void refusesWhatItDidNotWrite();
};

namespace {
QImage Pattern(QSize size, int seed)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            // Alpha varies from pixel to pixel, so the round trip covers partly transparent pixels
            // too; the seed makes the two scales differ in content as well as size.
            const int alpha = (x * 37 + y * 11 + seed) % 256;
            image.setPixel(x, y, qPremultiply(qRgba((x * 7 + seed) % 256, (y * 13) % 256, (x + y) % 256, alpha)));
        }
    return image;
}

QByteArray Written()
{
    return EncodeIconScales({Pattern(QSize(5, 3), 1), Pattern(QSize(10, 6), 2)});
}
}  // namespace

void IconScalesTest::readsBackWhatItWrote()
{
    const QList<QImage> scales = {Pattern(QSize(5, 3), 1), Pattern(QSize(10, 6), 2)};
    QCOMPARE(DecodeIconScales(EncodeIconScales(scales)), scales);
}

void IconScalesTest::refusesWhatItDidNotWrite_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray written = Written();
    QTest::newRow("nothing") << QByteArray();
    QTest::newRow("another file") << QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\"/>");
    QTest::newRow("cut in the header") << written.left(10);
    QTest::newRow("cut in the pixels") << written.left(written.size() - 1);
    QTest::newRow("bytes after the pixels") << written + QByteArray(1, '\0');
    // Byte 8 holds the number of scales. Keeping just the first 12 bytes leaves no pixel data
    // behind a count of zero.
    QByteArray noScales = written.left(12);
    noScales[8] = 0;
    QTest::newRow("no scales") << noScales;
    QByteArray manyScales = written;
    manyScales[8] = 3;
    QTest::newRow("more scales than an icon holds") << manyScales;
    QByteArray huge = written;
    huge[12] = char(0xff);
    huge[13] = char(0xff);
    QTest::newRow("a side too long") << huge;
    // Byte 12 is the low byte of the first width, 5 here, so clearing it makes the width 0.
    QByteArray empty = written;
    empty[12] = 0;
    QTest::newRow("no pixels wide") << empty;
}

void IconScalesTest::refusesWhatItDidNotWrite()
{
    QFETCH(QByteArray, bytes);
    QVERIFY(DecodeIconScales(bytes).isEmpty());
}

QTEST_MAIN(IconScalesTest)
#include "tst_IconScales.moc"
