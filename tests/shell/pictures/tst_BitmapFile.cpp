#include "shell/pictures/BitmapFile.h"

#include "platform/FileWriteOutcome.h"
#include "support/BandedPicture.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtEndian>
#include <QTest>

#include <cerrno>
#include <cstring>

class BitmapFileTest : public QObject {
    Q_OBJECT
private slots:
    void headerBytes_data();
    void headerBytes();
    void pixelRowsBottomUpInBlueGreenRed();
    void readsBackWhatItWrote();
    void readsAsQtsReader_data();
    void readsAsQtsReader();
    void screenBitmapReadsAsQtsReader_data();
    void screenBitmapReadsAsQtsReader();
    void paintedInBands_data();
    void paintedInBands();
    void paintingPastTheClip();
    void nothingToWrite();
    void unreadableFileHasNoSize();

private:
    QTemporaryDir m_dir;
};

namespace {
quint32 U32(const QByteArray& b, int at) { return qFromLittleEndian<quint32>(b.constData() + at); }
quint16 U16(const QByteArray& b, int at) { return qFromLittleEndian<quint16>(b.constData() + at); }

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

QByteArray WriteAndRead(const QString& path, const QImage& picture)
{
    if (!WriteDIBFile(path, DDBToDIB(picture)))
        return {};
    return ReadAll(path);
}

// A drawing as the editors paint their twins: antialiased and scaled a little below 1, with thin
// and wide lines, long flat ones and near upright ones among them, a circle, small pictures (one
// smoothly scaled, well inside a band) and texts across every row where a band of `bandRows` ends
// and the next begins. Its background is filled with the painter's clip turned off.
void PaintAcrossBands(QPainter& painter, QSize size, int bandRows)
{
    painter.setClipRect(QRect(QPoint(0, 0), size));
    painter.setClipping(false);
    painter.fillRect(QRect(QPoint(0, 0), size), QColor(250, 250, 245));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(0.9993, 0.9987);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(13);
    painter.setFont(font);
    QImage symbol(9, 7, QImage::Format_RGB32);
    for (int y = 0; y < symbol.height(); ++y)
        for (int x = 0; x < symbol.width(); ++x)
            symbol.setPixel(x, y, qRgb(20 * x, 30 * y, 200));
    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(QPointF(3.3, 1.7), QPointF(size.width() - 2.6, size.height() - 1.2));
    painter.drawLine(QPointF(size.width() - 5.5, 0.4), QPointF(10.25, size.height() - 0.6));
    for (int edge = bandRows; edge < size.height() + 20; edge += bandRows) {
        painter.setPen(QPen(Qt::black, 1));
        painter.drawLine(QPointF(0.5, edge - 3.7), QPointF(size.width() - 0.5, edge + 2.2));
        painter.drawLine(QPointF(0.5, edge - 60.3), QPointF(size.width() - 0.5, edge + 40.1));
        painter.drawText(QPointF(20.5, edge + 4.3), QStringLiteral("Outdoor unit LVX-224H, 22.4 kW"));
        painter.drawEllipse(QPointF(300.2, edge - 0.4), 11.3, 6.8);
        painter.setPen(QPen(QColor(49, 106, 197), 2.5, Qt::DashLine));
        painter.drawLine(QPointF(40.1, edge - 30.6), QPointF(260.7, edge + 25.3));
        painter.drawImage(QRectF(400.3, edge - 5.2, 18.6, 11.9), symbol);
        // A controller's wire, near upright, and its picture drawn smooth well inside the band.
        painter.setPen(QPen(Qt::red, 1));
        painter.drawLine(QPointF(200.5, edge - 40.2), QPointF(201.7, edge + 35.6));
        painter.save();
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRectF(500.4, edge + 100.3, 23.7, 17.1), symbol);
        painter.restore();
    }
}
}  // namespace

void BitmapFileTest::headerBytes_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("pixelOffset");
    QTest::addColumn<int>("rowBytes");
    // 5 pixels wide: rows of 15, 5, 1 and 20 bytes pad to 16, 8, 4 and 20.
    QTest::newRow("24-bit, no colour table") << int(QImage::Format_RGB888) << 24 << 54 << 16;
    QTest::newRow("8-bit, 256 colours") << int(QImage::Format_Indexed8) << 8 << 1078 << 8;
    QTest::newRow("1-bit, 2 colours") << int(QImage::Format_Mono) << 1 << 62 << 4;
    QTest::newRow("32-bit, no colour table") << int(QImage::Format_RGB32) << 32 << 54 << 20;
}

void BitmapFileTest::headerBytes()
{
    QFETCH(int, format);
    QFETCH(int, bits);
    QFETCH(int, pixelOffset);
    QFETCH(int, rowBytes);
    QImage picture(5, 3, QImage::Format(format));
    if (picture.format() == QImage::Format_Indexed8) {
        picture.setColorCount(256);
        for (int i = 0; i < 256; ++i)
            picture.setColor(i, qRgb(i, 255 - i, 7));
    }
    picture.fill(0);
    const QByteArray file = WriteAndRead(m_dir.filePath("header.bmp"), picture);
    QVERIFY(!file.isEmpty());

    QCOMPARE(file.left(2), QByteArray("BM"));
    QCOMPARE(U32(file, 2), quint32(file.size()));
    QCOMPARE(U16(file, 6), quint16(0));
    QCOMPARE(U16(file, 8), quint16(0));
    QCOMPARE(U32(file, 10), quint32(pixelOffset));
    QCOMPARE(U32(file, 14), 40u);             // header size
    QCOMPARE(U32(file, 18), 5u);              // width
    QCOMPARE(U32(file, 22), 3u);              // height, positive: bottom-up
    QCOMPARE(U16(file, 26), quint16(1));      // planes
    QCOMPARE(U16(file, 28), quint16(bits));
    QCOMPARE(U32(file, 30), 0u);              // uncompressed
    QCOMPARE(U32(file, 34), quint32(rowBytes * 3));
    QCOMPARE(file.size(), pixelOffset + rowBytes * 3);
    if (bits == 8) {  // colour table entries are blue, green, red, 0
        QCOMPARE(quint8(file[54 + 4 * 10]), quint8(7));
        QCOMPARE(quint8(file[54 + 4 * 10 + 1]), quint8(245));
        QCOMPARE(quint8(file[54 + 4 * 10 + 2]), quint8(10));
        QCOMPARE(quint8(file[54 + 4 * 10 + 3]), quint8(0));
    }
}

void BitmapFileTest::pixelRowsBottomUpInBlueGreenRed()
{
    QImage picture(2, 2, QImage::Format_RGB888);
    picture.setPixel(0, 0, qRgb(10, 20, 30));   // top-left
    picture.setPixel(1, 0, qRgb(40, 50, 60));
    picture.setPixel(0, 1, qRgb(70, 80, 90));   // bottom-left: the first row of the file
    picture.setPixel(1, 1, qRgb(100, 110, 120));
    const QByteArray file = WriteAndRead(m_dir.filePath("pixels.bmp"), picture);
    const QByteArray expected("\x5a\x50\x46\x78\x6e\x64\x00\x00"   // bottom row, padded to 8
                              "\x1e\x14\x0a\x3c\x32\x28\x00\x00", 16);
    QCOMPARE(file.mid(54), expected);
}

void BitmapFileTest::readsBackWhatItWrote()
{
    QImage picture(7, 4, QImage::Format_RGB888);
    picture.fill(QColor(12, 200, 99));
    picture.setPixel(6, 3, qRgb(1, 2, 3));
    const QString path = m_dir.filePath("round.bmp");
    QVERIFY(WriteDIBFile(path, DDBToDIB(picture)));
    const QImage back = LoadBitmapFile(path);
    QCOMPARE(back.size(), QSize(7, 4));
    QCOMPARE(back.pixel(0, 0), qRgb(12, 200, 99));
    QCOMPARE(back.pixel(6, 3), qRgb(1, 2, 3));
    QCOMPARE(GetBitmapFileSize(path), QSize(7, 4));
}

// Files of every layout read as Qt's own reader reads them: the 24-bit files of its own fast
// path (each row padding), and the others it leaves to Qt.
void BitmapFileTest::readsAsQtsReader_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("dotsPerMeter");  // written into the header when not 0
    QTest::addColumn<bool>("topDown");
    for (int width = 1; width <= 4; ++width)
        QTest::addRow("24 bits, %d wide", width) << int(QImage::Format_RGB888) << width << 3 << 0 << false;
    QTest::newRow("24 bits with a resolution") << int(QImage::Format_RGB888) << 5 << 2 << 3780 << false;
    QTest::newRow("24 bits, rows top-down") << int(QImage::Format_RGB888) << 3 << 3 << 0 << true;
    QTest::newRow("32 bits") << int(QImage::Format_RGB32) << 3 << 2 << 0 << false;
    QTest::newRow("8 bits") << int(QImage::Format_Indexed8) << 5 << 2 << 0 << false;
}

void BitmapFileTest::readsAsQtsReader()
{
    QFETCH(int, format);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, dotsPerMeter);
    QFETCH(bool, topDown);
    QImage picture(width, height, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, random.generate() | 0xff000000u);
    picture = format == QImage::Format_Indexed8 ? picture.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither)
                                                 : picture.convertToFormat(QImage::Format(format));
    QByteArray dib = DDBToDIB(picture);
    if (dotsPerMeter) {
        qToLittleEndian(qint32(dotsPerMeter), dib.data() + 24);
        qToLittleEndian(qint32(dotsPerMeter + 1), dib.data() + 28);
    }
    if (topDown)
        qToLittleEndian(qint32(-height), dib.data() + 8);
    const QString path = m_dir.filePath(QStringLiteral("layout.bmp"));
    QVERIFY(WriteDIBFile(path, dib));

    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    const QImage expected = reader.read();
    QVERIFY(!expected.isNull());
    const QImage read = LoadBitmapFile(path);
    QCOMPARE(read.format(), expected.format());
    QCOMPARE(read.dotsPerMeterX(), expected.dotsPerMeterX());
    QCOMPARE(read.dotsPerMeterY(), expected.dotsPerMeterY());
    QCOMPARE(read, expected);
    // The size from the headers alone is the one Qt's reader gives.
    QCOMPARE(ReadBitmapFileSize(path), QImageReader(path).size());
}

void BitmapFileTest::screenBitmapReadsAsQtsReader_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("clearedFourthByte");  // pixel whose fourth byte is made 0, or -1
    QTest::newRow("as written") << 5 << 3 << -1;
    QTest::newRow("one pixel wide") << 1 << 4 << -1;
    QTest::newRow("a pixel not opaque") << 5 << 3 << 7;
}

void BitmapFileTest::screenBitmapReadsAsQtsReader()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, clearedFourthByte);
    QImage picture(width, height, QImage::Format_RGB888);
    QRandomGenerator random(11);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, random.generate() | 0xff000000u);
    const QString path = m_dir.filePath(QStringLiteral("screen.bmp"));
    QVERIFY(WriteScreenBitmapFile(path, picture));
    if (clearedFourthByte >= 0) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.seek(56 + 4 * clearedFourthByte + 3));
        QVERIFY(file.putChar(0));
    }
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    const QImage expected = reader.read();
    QCOMPARE(expected, picture.convertToFormat(QImage::Format_RGB32));
    const QImage read = LoadBitmapFile(path);
    QCOMPARE(read.format(), expected.format());
    QCOMPARE(read, expected);
    // Byte for byte: QImage's comparison of 32-bit pictures leaves the fourth byte out.
    for (int y = 0; y < height; ++y)
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(read.constScanLine(y)), 4 * width),
                 QByteArray(reinterpret_cast<const char*>(expected.constScanLine(y)), 4 * width));
    QCOMPARE(ReadBitmapFileSize(path), QSize(width, height));
    // The picture outlives its file's name.
    QVERIFY(QFile::remove(path));
    QCOMPARE(read, expected);
}

// A picture painted a band at a time is written as the same painting of the whole picture: the
// same headers, size and row padding, and its pixels as near as StrayBandedPixel allows, at the
// bands' edges and on the last band, however short.
void BitmapFileTest::paintedInBands_data()
{
    QTest::addColumn<QSize>("size");
    // 699 pixels: rows of 2097 bytes pad to 2100, 499 rows to a band.
    const int width = 699;
    const int band = BitmapBandRows(width);
    QTest::newRow("bands and a part") << QSize(width, 2 * band + 123);
    QTest::newRow("bands exactly") << QSize(width, 2 * band);
    QTest::newRow("a last band of one row") << QSize(width, 2 * band + 1);
    QTest::newRow("one band exactly") << QSize(width, band);
    QTest::newRow("less than a band") << QSize(width, 300);
    QTest::newRow("one row") << QSize(width, 1);
    // Rows of 2100 bytes, no padding; of 2091 bytes, padded by one.
    QTest::newRow("no row padding") << QSize(700, 2 * BitmapBandRows(700) + 77);
    QTest::newRow("a byte of row padding") << QSize(697, 2 * BitmapBandRows(697) + 77);
}

void BitmapFileTest::paintedInBands()
{
    QFETCH(QSize, size);
    const int band = BitmapBandRows(size.width());
    QVERIFY(band > 1 && band < 1000);
    const auto paint = [size, band](QPainter& painter) { PaintAcrossBands(painter, size, band); };
    const QString banded = m_dir.filePath(QStringLiteral("banded.bmp"));
    QVERIFY(WritePaintedBitmapFile(banded, size, paint));

    QImage picture(size, QImage::Format_RGB888);
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        paint(painter);
    }
    const QString whole = m_dir.filePath(QStringLiteral("whole.bmp"));
    const QByteArray expected = WriteAndRead(whole, picture);
    const QByteArray written = ReadAll(banded);
    QCOMPARE(written.size(), expected.size());
    QCOMPARE(written.left(54), expected.left(54));
    const int rowBytes = (size.width() * 3 + 3) & ~3;
    for (int y = 0; y < size.height(); ++y) {
        const qsizetype padding = 54 + qsizetype(rowBytes) * y + 3 * size.width();
        QCOMPARE(written.mid(padding, rowBytes - 3 * size.width()), expected.mid(padding, rowBytes - 3 * size.width()));
    }
    const QString stray = StrayBandedPixel(LoadBitmapFile(banded), LoadBitmapFile(whole), band);
    QVERIFY2(stray.isEmpty(), qPrintable(stray));
}

// A painting that writes on its picture past the painter, clip and all, writes only the picture's
// own memory: every band takes its bytes and the row padding is still written as zero.
void BitmapFileTest::paintingPastTheClip()
{
    const QSize size(699, 3 * BitmapBandRows(699) + 40);
    const auto paint = [](QPainter& painter) {
        auto* picture = static_cast<QImage*>(painter.device());
        std::memset(picture->bits(), 0x80, size_t(picture->sizeInBytes()));
    };
    const QString path = m_dir.filePath(QStringLiteral("reach.bmp"));
    QVERIFY(WritePaintedBitmapFile(path, size, paint));
    QImage grey(size, QImage::Format_RGB888);
    grey.fill(QColor(128, 128, 128));
    QVERIFY(ReadAll(path) == WriteAndRead(m_dir.filePath(QStringLiteral("grey.bmp")), grey));
}

void BitmapFileTest::nothingToWrite()
{
    QVERIFY(DDBToDIB(QImage()).isEmpty());
    QVERIFY(!WriteDIBFile(m_dir.filePath("empty.bmp"), QByteArray()));
    QVERIFY(!QFile::exists(m_dir.filePath("empty.bmp")));
    QImage picture(2, 2, QImage::Format_RGB888);
    picture.fill(Qt::red);
    QVERIFY(!WriteDIBFile(m_dir.filePath("no/such/folder/x.bmp"), DDBToDIB(picture)));
    QVERIFY(!WriteScreenBitmapFile(m_dir.filePath("empty.bmp"), QImage()));
    QVERIFY(!WritePaintedBitmapFile(m_dir.filePath("empty.bmp"), QSize(0, 5), [](QPainter&) {}));
    FileWriteOutcome outcome;
    QVERIFY(!WritePaintedBitmapFile(m_dir.filePath("no/such/folder/x.bmp"), QSize(3, 3), [](QPainter&) {}, &outcome));
    QCOMPARE(outcome.state, FileWriteOutcome::NotWritten);
    QCOMPARE(outcome.error, ENOENT);
    QVERIFY(!QFile::exists(m_dir.filePath("empty.bmp")));
}

void BitmapFileTest::unreadableFileHasNoSize()
{
    QCOMPARE(GetBitmapFileSize(m_dir.filePath("missing.bmp")), QSize(0, 0));
    const QString junk = m_dir.filePath("junk.bmp");
    QFile file(junk);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("BM not really a picture");
    file.close();
    QVERIFY(LoadBitmapFile(junk).isNull());
    QCOMPARE(GetBitmapFileSize(junk), QSize(0, 0));
    for (const QString& path : {m_dir.filePath("missing.bmp"), junk})
        QCOMPARE(ReadBitmapFileSize(path), QImageReader(path).size());

    // A plain file cut short is not read as one: its size is what Qt's reader makes of it.
    QImage picture(4, 3, QImage::Format_RGB888);
    picture.fill(Qt::blue);
    const QString cut = m_dir.filePath("cut.bmp");
    QVERIFY(WriteDIBFile(cut, DDBToDIB(picture)));
    QVERIFY(QFile::resize(cut, QFileInfo(cut).size() - 5));
    QCOMPARE(ReadBitmapFileSize(cut), QImageReader(cut).size());
}

QTEST_MAIN(BitmapFileTest)
#include "tst_BitmapFile.moc"
