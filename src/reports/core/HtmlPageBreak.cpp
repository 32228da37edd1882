#include "reports/core/HtmlPageBreak.h"

#include <QString>

#include <algorithm>

namespace {
// The tag named at `at` (just after its '<' and any '/'), matched in either case and ended by a
// space, '>' or '/'.
bool IsTag(QStringView html, qsizetype at, QLatin1StringView name)
{
    const qsizetype end = at + name.size();
    if (end > html.size() || html.sliced(at, name.size()).compare(name, Qt::CaseInsensitive) != 0)
        return false;
    if (end == html.size())
        return true;
    const QChar next = html[end];
    return next == u'>' || next == u'/' || next.isSpace();
}

// The position after the text `closing` from `at` on, matched in either case; the page's end when
// it is missing.
qsizetype After(QStringView html, qsizetype at, QLatin1StringView closing)
{
    const qsizetype found = html.indexOf(closing, at, Qt::CaseInsensitive);
    return found < 0 ? html.size() : found + closing.size();
}
} // namespace

qsizetype HtmlPageBreakAfter(QStringView html, qsizetype from)
{
    int tables = 0;
    for (qsizetype at = html.indexOf(u'<'); at >= 0; at = html.indexOf(u'<', at)) {
        if (html.sliced(at).startsWith(u"<!--")) {
            at = After(html, at + 4, QLatin1StringView("-->"));
            continue;
        }
        const bool closing = at + 1 < html.size() && html[at + 1] == u'/';
        const qsizetype name = at + (closing ? 2 : 1);
        const qsizetype closer = html.indexOf(u'>', name);
        if (closer < 0)
            return -1;
        const qsizetype tagEnd = closer + 1;
        if (!closing && IsTag(html, name, QLatin1StringView("style"))) {
            at = After(html, tagEnd, QLatin1StringView("</style>"));
            continue;
        }
        if (!closing && IsTag(html, name, QLatin1StringView("script"))) {
            at = After(html, tagEnd, QLatin1StringView("</script>"));
            continue;
        }
        bool ends = false;
        if (IsTag(html, name, QLatin1StringView("table"))) {
            // a stray closing tag leaves the body's own level where it was
            tables = closing ? std::max(0, tables - 1) : tables + 1;
            ends = closing && tables == 0;
        } else {
            ends = closing && tables == 0 && IsTag(html, name, QLatin1StringView("p"));
        }
        if (ends && tagEnd >= from)
            return tagEnd;
        at = tagEnd;
    }
    return -1;
}
