#include "reports/core/PageBreaks.h"

QList<double> PageTops(const QList<PagePart>& parts, double pageHeight)
{
    QList<double> tops{0};
    if (pageHeight <= 0)
        return tops;
    double pageTop = 0;
    for (qsizetype first = 0; first < parts.size();) {
        // the parts that go to a page together
        qsizetype last = first;
        while (last + 1 < parts.size() && parts[last].keptWithNext)
            ++last;
        // together taller than a page: each on its own
        if (parts[last].bottom - parts[first].top > pageHeight)
            last = first;
        const double pageBottom = pageTop + pageHeight;
        if (parts[last].bottom <= pageBottom) {
            first = last + 1;
        } else if (parts[first].top > pageTop) {
            pageTop = parts[first].top;
            tops.append(pageTop);
        } else {
            // a part taller than a page
            pageTop = pageBottom;
            tops.append(pageTop);
        }
    }
    return tops;
}
