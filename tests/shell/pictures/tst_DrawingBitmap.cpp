/*
 * Turns small SVG drawings into bitmaps, through ConvertMetafileToBitmap with a chosen target and
 * through SavePicture, which names the target itself, then reads the results back from disk to
 * check size and colour. Drawings come from MakeDrawing, or are written by hand where a broken one
 * is needed. The tests share one temporary folder, so each uses its own file names or a subfolder
 * to keep clear of the others.
 */
#include "shell/pictures/BitmapFile.h"
#include "shell/pictures/DrawingBitmap.h"

#include <QPainter>
#include <QSvgGenerator>
#include <QTemporaryDir>
#include <QTest>

class DrawingBitmapTest : public QObject {
    Q_OBJECT
private slots:
    void sizes_data();
    void sizes();
    void twinBesideTheDrawing();
    void drawnOnWhite();
    void pathWithoutDrawingEndingIsLeftAlone();
    void unreadableDrawing();

private:
    QString MakeDrawing(const QString& name, QSize size);
    QTemporaryDir m_dir;
};

// A drawing as the editors export it.
QString DrawingBitmapTest::MakeDrawing(const QString& name, QSize size)
{
    const QString path = m_dir.filePath(name);
    QSvgGenerator generator;
    generator.setFileName(path);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    QPainter painter(&generator);
    // Only the middle is painted: a 40 x 40 drawing gets blue from 10 to 29 both ways and nothing
    // elsewhere. drawnOnWhite depends on that empty border.
    painter.fillRect(QRect(size.width() / 4, size.height() / 4, size.width() / 2, size.height() / 2), Qt::blue);
    // Ending the painter makes the generator finish the file, which callers read as soon as the
    // path is returned.
    painter.end();
    return path;
}

void DrawingBitmapTest::sizes_data()
{
    QTest::addColumn<QSize>("drawing");
    QTest::addColumn<bool>("fit");
    QTest::addColumn<QSize>("expected");
    QTest::newRow("own size") << QSize(300, 120) << false << QSize(300, 120);
    // With fit set, the longer side becomes 800 and the other follows in proportion, dropping the
    // fraction: 300 x 100 gives 800 * 100 / 300 = 266.67, so 266.
    QTest::newRow("fit, twice as wide") << QSize(300, 150) << true << QSize(800, 400);
    QTest::newRow("fit, twice as high") << QSize(150, 300) << true << QSize(400, 800);
    QTest::newRow("fit, square") << QSize(64, 64) << true << QSize(800, 800);
    QTest::newRow("fit, truncated height") << QSize(300, 100) << true << QSize(800, 266);
}

void DrawingBitmapTest::sizes()
{
    QFETCH(QSize, drawing);
    QFETCH(bool, fit);
    QFETCH(QSize, expected);
    const QString svg = MakeDrawing("size.svg", drawing);
    const QString bmp = m_dir.filePath("size.bmp");
    QVERIFY(ConvertMetafileToBitmap(svg, bmp, fit));
    QCOMPARE(GetBitmapFileSize(bmp), expected);
}

void DrawingBitmapTest::twinBesideTheDrawing()
{
    const QString svg = MakeDrawing("drawing.svg", QSize(40, 20));
    SavePicture(svg);
    QCOMPARE(GetBitmapFileSize(m_dir.filePath("drawing.bmp")), QSize(40, 20));
}

void DrawingBitmapTest::drawnOnWhite()
{
    const QString svg = MakeDrawing("white.svg", QSize(40, 40));
    const QString bmp = m_dir.filePath("white.bmp");
    QVERIFY(ConvertMetafileToBitmap(svg, bmp, false));
    const QImage picture = LoadBitmapFile(bmp);
    // Pixel (2, 2) lies in the unpainted border and (20, 20) inside the blue square.
    QCOMPARE(picture.pixel(2, 2), qRgb(255, 255, 255));
    QCOMPARE(picture.pixel(20, 20), qRgb(0, 0, 255));
}

void DrawingBitmapTest::pathWithoutDrawingEndingIsLeftAlone()
{
    // Its twin's name would be its own: the drawing must not be overwritten.
    QVERIFY(QDir(m_dir.path()).mkdir("plain"));
    // The subfolder keeps other tests' files out of the listing compared at the end, which would
    // also reveal a stray bitmap.
    const QString svg = MakeDrawing("plain/drawing.txt", QSize(40, 20));
    QFile file(svg);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    SavePicture(svg);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
    QCOMPARE(QDir(m_dir.filePath("plain")).entryList(QDir::Files), QStringList("drawing.txt"));
}

void DrawingBitmapTest::unreadableDrawing()
{
    const QString svg = m_dir.filePath("broken.svg");
    QFile file(svg);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<svg this is not");
    file.close();
    const QString bmp = m_dir.filePath("broken.bmp");
    // Two kinds of failure, a file that does not parse and one that does not exist; neither may
    // leave a bitmap behind.
    QVERIFY(!ConvertMetafileToBitmap(svg, bmp, true));
    QVERIFY(!ConvertMetafileToBitmap(m_dir.filePath("missing.svg"), bmp, false));
    QVERIFY(!QFile::exists(bmp));
}

QTEST_MAIN(DrawingBitmapTest)
#include "tst_DrawingBitmap.moc"
