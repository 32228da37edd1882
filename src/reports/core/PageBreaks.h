#pragma once
// Pages cut from a document laid out as one long column of parts (lines of text, table rows):
// each page takes as many whole parts as fit, so that a page ends between two parts, never through
// one, and never just below a part kept with the next (a heading with what it heads).
#include <QList>

struct PagePart {
    double top = 0;
    double bottom = 0;
    bool keptWithNext = false;
};

// The tops of the pages, the first at 0, for parts in order from top to bottom and pages that
// high; each page ends where the next begins. A part kept with the next that fits on no page
// with it goes alone, and only a part taller than a page is cut, where the page ends.
QList<double> PageTops(const QList<PagePart>& parts, double pageHeight);
