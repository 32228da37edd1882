/*
 * Finds the row of a report list whose number lies closest to a value and colours its cells, and
 * shows or hides a column by the numbers in it. Both public highlighters run one search, differing
 * in whether a slash-separated piece or the whole text is read. The chosen row is not remembered:
 * restoring runs the search again, so it reaches the same row only with the same arguments and
 * unchanged texts.
 */
#include "shell/widgets/ReportListRules.h"

#include "platform/NumberText.h"
#include "foundation/TextHelpers.h"
#include "shell/widgets/ReportCtrl.h"
#include "shell/widgets/Colours.h"

#include <cmath>

namespace {

// part < 0 reads the whole value text.
void HighlightNearest(const QString& name, int nameColumn, int valueColumn, bool restore, int part,
                      double value, CReportCtrl& list)
{
    // A row farther than this from the value is not chosen; if all are, no colours change.
    double best = 1e11;
    int chosen = -1;
    for (int row = 0; row < list.GetItemCount(); ++row) {
        QString valueText = list.GetItemText(row, valueColumn);
        if (part >= 0) {
            QStringList pieces;
            SplitString(pieces, valueText, '/');
            // Text that does not split into exactly three pieces is read whole.
            if (pieces.size() == 3)
                valueText = pieces[part <= 2 ? part : 0];
        }
        const double d = std::fabs(value - ParseLeadingNumber(valueText));
        if (d <= best) {
            best = d;
            chosen = row;
            if (list.GetItemText(row, nameColumn) == name)
                break;
        }
    }
    if (chosen < 0)
        return;
    const QColor text = restore ? QColor(Qt::black) : QColor(Qt::white);
    const QColor background = restore ? QColor(Qt::white) : kHighlightBackground;
    for (int column = 0; column < list.GetColumnCount(); ++column)
        list.SetItemColors(chosen, column, text, background);
}

}  // namespace

void HighlightNearestRowPart(const QString& name, int nameColumn, int valueColumn, bool restore,
                             int part, double value, CReportCtrl& list)
{
    // A negative part would make the search read the whole text, so it becomes the first piece.
    HighlightNearest(name, nameColumn, valueColumn, restore, part < 0 ? 0 : part, value, list);
}

void HighlightNearestRow(const QString& name, int nameColumn, int valueColumn, bool restore,
                         double value, CReportCtrl& list)
{
    HighlightNearest(name, nameColumn, valueColumn, restore, -1, value, list);
}

void ShowColumnIfUsed(int column, CReportCtrl& list)
{
    if (list.GetItemCount() < column)
        return;
    for (int row = 1; row < list.GetItemCount(); ++row) {
        if (ParseLeadingNumber(list.GetItemText(row, column)) > 0.00001) {
            list.SetColumnWidth(column, 120);
            return;
        }
    }
    list.SetColumnWidth(column, 0);
}
