#pragma once
// Where a report page can be cut so that its beginning, shown alone, lays out as it does in the
// whole page: after a paragraph or a table that closes outside every table.
#include <QStringView>

// The position just after the first such element ending at or after `from`; -1 when none does.
// Tags are matched in either case; comments and the head's style and script texts are passed by.
qsizetype HtmlPageBreakAfter(QStringView html, qsizetype from);
