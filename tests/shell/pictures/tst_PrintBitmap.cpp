/*
 * Prints bitmaps to PDF files to check PrintBitmapOnPrinter from loading to finished document, and
 * checks the page arithmetic of PrintTargetRect separately with plain numbers. A message sink is
 * created before each print call, so a test can tell a silent success from a reported failure.
 */
#include "shell/pictures/BitmapFile.h"
#include "shell/pictures/PrintBitmap.h"
#include "support/ScriptedMessageSink.h"

#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

class PrintBitmapTest : public QObject {
    Q_OBJECT
private slots:
    void printsToPdf_data();
    void printsToPdf();
    void unreadableBitmap();
    void placement_data();
    void placement();

private:
    QTemporaryDir m_dir;
};

void PrintBitmapTest::printsToPdf_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::newRow("small: 20 printer pixels per pixel") << QSize(30, 20);
    QTest::newRow("large: across the page width") << QSize(1200, 900);
}

void PrintBitmapTest::printsToPdf()
{
    QFETCH(QSize, picture);
    QImage image(picture, QImage::Format_RGB888);
    image.fill(QColor(49, 106, 197));
    const QString bmp = m_dir.filePath("picture.bmp");
    QVERIFY(WriteDIBFile(bmp, DDBToDIB(image)));

    // The width in the name gives each row its own PDF, so a row cannot pass on the output of the
    // one before.
    const QString pdf = m_dir.filePath(QString("printed-%1.pdf").arg(picture.width()));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    ScriptedMessageSink sink;
    QVERIFY(PrintBitmapOnPrinter(bmp, printer));
    QCOMPARE(sink.messages, QStringList());
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    QVERIFY(content.startsWith("%PDF"));
    QVERIFY(content.contains("/Type /Page"));
    // The print job is named after the bitmap's full path.
    QCOMPARE(printer.docName(), bmp);
}

void PrintBitmapTest::unreadableBitmap()
{
    const QString pdf = m_dir.filePath("never.pdf");
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    ScriptedMessageSink sink;
    QVERIFY(!PrintBitmapOnPrinter(m_dir.filePath("missing.bmp"), printer));
    QCOMPARE(sink.messages, QStringList("Error loading bitmap!"));
    QCOMPARE(sink.captions, QStringList("Lumra"));
    // Loading has to fail before painting starts on the printer, otherwise an output file would
    // already exist.
    QVERIFY(!QFile::exists(pdf));
}

void PrintBitmapTest::placement_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("page");
    QTest::addColumn<QRect>("expected");
    const QSize page(4800, 6600);
    QTest::newRow("20 times fits") << QSize(200, 300) << page << QRect(0, 0, 4000, 6000);
    // 240 * 20 is exactly the page width of 4800, so the 20 times rule and the page width rule
    // agree here.
    QTest::newRow("20 times the width fills the page exactly: page width")
        << QSize(240, 100) << page << QRect(0, 0, 4800, 2000);
    // 400 * 20 = 8000 exceeds the page height of 6600, so the page width is used instead. The
    // height follows as 400 * 4800 / 100 = 19200 and is not limited to the page.
    QTest::newRow("too high at 20 times") << QSize(100, 400) << page << QRect(0, 0, 4800, 19200);
    // 333 * 4800 / 1000 = 1598.4, cut to 1598.
    QTest::newRow("height scaled, truncated") << QSize(1000, 333) << page << QRect(0, 0, 4800, 1598);
}

void PrintBitmapTest::placement()
{
    QFETCH(QSize, picture);
    QFETCH(QSize, page);
    QFETCH(QRect, expected);
    QCOMPARE(PrintTargetRect(picture, page), expected);
}

QTEST_MAIN(PrintBitmapTest)
#include "tst_PrintBitmap.moc"
