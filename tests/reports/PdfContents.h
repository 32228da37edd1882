#pragma once
// What poppler's tools read of a PDF's pages: the words where pdftotext finds them, and a page
// drawn by pdftoppm.
#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>

// A word of a PDF page where pdftotext found it, in points from the page's top left corner.
struct PlacedWord {
    QString text;
    QRectF box;
};

// The words of each page of the PDF with their boxes (pdftotext -bbox); empty when it cannot be read.
QList<QList<PlacedWord>> PdfWords(const QString& pdf);

// The page (from 1) drawn in grey at the resolution (pdftoppm); null when it cannot be drawn.
QImage PdfPageImage(const QString& pdf, int page, int dotsPerInch);
