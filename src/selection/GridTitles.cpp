#include "selection/GridTitles.h"

#include "shell/widgets/GridCtrl.h"

#include <QFontMetrics>

#include <algorithm>

namespace {
constexpr int kTitlePadding = 12;
} // namespace

void SetGridColumnTitle(CGridCtrl& grid, int column, const QString& title, int width)
{
    grid.SetItemText(0, column, title);
    if (width == 0) {
        grid.SetColumnWidth(column, 0);
        return;
    }
    const QFontMetrics metrics(grid.font());
    int widest = 0;
    for (const QString& word : title.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        widest = std::max(widest, metrics.horizontalAdvance(word));
    grid.SetColumnWidth(column, std::max(width, widest + kTitlePadding));
}
