/*
 * Goes once over the columns, noting those narrower than their contents, then compares their total
 * with the viewport and joins the findings into one text.
 */
#include "support/window/GridColumns.h"

#include "shell/widgets/GridCtrl.h"

QString ColumnsOutOfSight(const CGridCtrl& grid)
{
    QStringList faults;
    int taken = 0;
    for (int column = 0; column < grid.GetColumnCount(); ++column) {
        const int width = grid.GetColumnWidth(column);
        // A column without width is hidden: it is not checked and adds nothing.
        if (width <= 0)
            continue;
        taken += width;
        if (const int needed = grid.NeededColumnWidth(column); width < needed)
            faults << QStringLiteral("column %1 '%2' is %3 wide, its contents need %4")
                          .arg(column)
                          .arg(grid.GetItemText(0, column))
                          .arg(width)
                          .arg(needed);
    }
    // Three columns of 100 in a viewport of 280 are reported here, though each may be wide enough.
    if (taken > grid.viewport()->width())
        faults << QStringLiteral("the columns take %1 of the viewport's %2").arg(taken).arg(grid.viewport()->width());
    return faults.join(QStringLiteral("; "));
}
