#pragma once
// A report page printed whole. Its figures and short texts keep their line, so a table wider than
// a portrait page's text turns the page to landscape, and one wider still is printed smaller, down
// to the text's width: nothing is cut at the page's edge or wrapped to fit it. A drawing larger
// than the page is drawn smaller instead, whole on one page. Pages end between lines and between
// table rows, and a heading goes to the page of what it heads (ReportPages.h).
#include <QList>
#include <QSizeF>
#include <QTextDocument>

#include <memory>

class QPrinter;

// Landscape when the report, its drawings fitted, is wider than the text of a portrait page of the
// printer's paper; otherwise portrait.
void ChooseReportOrientation(const QTextDocument& report, QPrinter& printer);

// The report laid out for the printer's pages in their orientation: a copy laid out on the printer
// as one long page with 2 cm around each page's text, its drawings fitted, the scale it is printed
// at, below 1 where even so it is wider than the text, a page's text in the copy's units and where
// in the copy each page begins.
struct ReportPrintLayout {
    std::unique_ptr<QTextDocument> document;
    qreal scale = 1;
    QSizeF page;
    QList<qreal> pageTops;
};
ReportPrintLayout LayOutForPrinter(const QTextDocument& report, QPrinter& printer);

// The report on the printer's pages as laid out above, each page numbered.
void PrintReport(const QTextDocument& report, QPrinter& printer);
