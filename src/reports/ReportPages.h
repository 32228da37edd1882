#pragma once
// Where the pages of a printed report begin. The report is laid out as one long page of the
// printed text's width, and each printed page takes as much of it as fits: a page ends between two
// lines of text or between two rows of a table, never through a line or a row, and never just
// below a heading (a paragraph all in bold: the report's title, a section's numbered title, a
// table's caption), which goes to the page of what it heads.
#include <QList>

class QTextDocument;

// The tops of the pages in the laid-out report's coordinates, the first at 0, for pages that
// height; each page ends where the next begins, the last where the report does. Only a line or a
// row taller than a page is cut, where the page ends.
QList<qreal> ReportPageTops(const QTextDocument& report, qreal pageHeight);
