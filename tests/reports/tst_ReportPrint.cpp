// A report printed whole on A4: a page that fits a portrait page prints portrait at full size, a
// table wider than that turns the page landscape, one wider still is printed smaller to the
// text's width, and a drawing larger than the page is drawn smaller, whole on a page, turning
// nothing; the figures keep their line in every case and the pages are written.
#include "LaidOutFigures.h"

#include "reports/ReportPrint.h"

#include <QAbstractTextDocumentLayout>
#include <QFileInfo>
#include <QImage>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextObjectInterface>

namespace {
// A page with a table of that many figures, written as the report's figure cells are, and below
// it a drawing of that size, in a table of half the page as the report has its drawings.
QString ReportPage(int columns, const QSize& drawing)
{
    QString html = QStringLiteral("<html><head><style type=\"text/css\">td { font-family: Arial; font-size: 9pt; }"
                                  "</style></head><body><p>Specifications</p>"
                                  "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"3\"><TR>");
    for (int column = 0; column < columns; ++column)
        html += QStringLiteral("<td style=\"white-space: nowrap;\">%1.838</td>").arg(12424 + column);
    html += QStringLiteral("</TR></table>");
    if (!drawing.isEmpty())
        html += QStringLiteral("<p>Drawing</p><table width=\"50%\" cellpadding=\"4\"><TR><TD>"
                               "<img src=\"image/drawing.bmp\"></TD></TR></table>");
    return html + QStringLiteral("</body></html>");
}

// The sizes of the pictures as the document lays them out.
QList<QSizeF> PictureSizes(QTextDocument& document)
{
    QTextObjectInterface* pictures = document.documentLayout()->handlerForObject(QTextFormat::ImageObject);
    QList<QSizeF> sizes;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto piece = block.begin(); !piece.atEnd(); ++piece)
            if (piece.fragment().charFormat().isImageFormat())
                sizes << pictures->intrinsicSize(&document, piece.fragment().position(), piece.fragment().charFormat());
    return sizes;
}
} // namespace

class ReportPrintTest : public QObject {
    Q_OBJECT
private slots:
    void printedWhole_data();
    void printedWhole();
};

void ReportPrintTest::printedWhole_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<QSize>("drawing");
    QTest::addColumn<QPageLayout::Orientation>("orientation");
    QTest::addColumn<bool>("smaller");
    QTest::newRow("fits portrait") << 4 << QSize() << QPageLayout::Portrait << false;
    QTest::newRow("fits landscape") << 10 << QSize() << QPageLayout::Landscape << false;
    QTest::newRow("wider than landscape") << 30 << QSize() << QPageLayout::Landscape << true;
    QTest::newRow("drawing wider than the page") << 4 << QSize(4000, 1000) << QPageLayout::Portrait << false;
    QTest::newRow("drawing taller than the page") << 4 << QSize(500, 3000) << QPageLayout::Portrait << false;
    QTest::newRow("drawing beside a landscape table") << 10 << QSize(4000, 3000) << QPageLayout::Landscape << false;
}

void ReportPrintTest::printedWhole()
{
    QFETCH(int, columns);
    QFETCH(QSize, drawing);
    QFETCH(QPageLayout::Orientation, orientation);
    QFETCH(bool, smaller);
    QTextDocument report;
    if (!drawing.isEmpty()) {
        QImage picture(drawing, QImage::Format_RGB32);
        picture.fill(Qt::white);
        report.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("image/drawing.bmp")), picture);
    }
    report.setHtml(ReportPage(columns, drawing));
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("report.pdf")));
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);

    ChooseReportOrientation(report, printer);
    QCOMPARE(printer.pageLayout().orientation(), orientation);
    const ReportPrintLayout print = LayOutForPrinter(report, printer);
    const LaidOutFigures figures = FiguresOf(*print.document);
    QCOMPARE(figures.cells, columns);
    QVERIFY2(figures.broken.isEmpty(), qPrintable(figures.broken.join(QLatin1Char(' '))));
    QCOMPARE(print.scale < 1, smaller);
    // the whole report on the page (a table of the page's width may end a pixel beyond it, its
    // columns rounded), the page on the paper
    const QSizeF page = print.page;
    QVERIFY(print.document->size().width() <= page.width() + 1);
    QVERIFY(page.width() * print.scale <= printer.width());
    for (const QSizeF& picture : PictureSizes(*print.document))
        QVERIFY2(picture.width() <= page.width() && picture.height() <= page.height(),
                 qPrintable(QStringLiteral("%1 x %2").arg(picture.width()).arg(picture.height())));

    PrintReport(report, printer);
    QVERIFY(QFileInfo(printer.outputFileName()).size() > 0);
}

QTEST_MAIN(ReportPrintTest)
#include "tst_ReportPrint.moc"
