/*
 * Runs poppler's command line tools as child processes and turns their output into Qt values. The
 * words come as XML over standard output, the picture as a PNG in a temporary folder. A tool that
 * is absent, fails or exceeds two minutes gives an empty result.
 */
#include "PdfContents.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>

QList<QList<PlacedWord>> PdfWords(const QString& pdf)
{
    QProcess text;
    // A tool that is not found gives an empty program name; the start then fails and so does the
    // wait below.
    text.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    if (!text.waitForFinished(120000) || text.exitCode() != 0)
        return {};
    QList<QList<PlacedWord>> pages;
    QXmlStreamReader xml(text.readAllStandardOutput());
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("page")) {
            // A page gets its list before its words, so a page without words still keeps its
            // place: page 3 is at index 2.
            pages.append(QList<PlacedWord>());
        } else if (xml.name() == QLatin1String("word") && !pages.isEmpty()) {
            const QXmlStreamAttributes at = xml.attributes();
            const QPointF topLeft(at.value(QLatin1String("xMin")).toDouble(), at.value(QLatin1String("yMin")).toDouble());
            const QPointF bottomRight(at.value(QLatin1String("xMax")).toDouble(), at.value(QLatin1String("yMax")).toDouble());
            pages.last().append({xml.readElementText(), QRectF(topLeft, bottomRight)});
        }
    }
    // Pages read before an XML error are dropped, so a partial list is not taken for the whole
    // PDF.
    return xml.hasError() ? QList<QList<PlacedWord>>() : pages;
}

QImage PdfPageImage(const QString& pdf, int page, int dotsPerInch)
{
    QTemporaryDir folder;
    const QString stem = folder.filePath(QStringLiteral("page"));
    QProcess draw;
    draw.start(QStandardPaths::findExecutable(QStringLiteral("pdftoppm")),
               {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"), QString::number(page), QStringLiteral("-r"),
                QString::number(dotsPerInch), QStringLiteral("-gray"), QStringLiteral("-singlefile"), QStringLiteral("-png"), pdf, stem});
    if (!folder.isValid() || !draw.waitForFinished(120000) || draw.exitCode() != 0)
        return {};
    // With -singlefile the name carries no page number. The image is loaded before the folder is
    // deleted on return.
    return QImage(stem + QStringLiteral(".png"));
}
