/*
 * Writes the title row of the selection grids and sets up their frame. SetUpSelectionGrid has to
 * run first, since it creates the columns that SetGridColumnTitles then fills through
 * SetGridColumnTitle. The titles can be written again at any time, which is how a new language or
 * load unit reaches the grid.
 */
#include "selection/GridTitles.h"

#include "foundation/Language.h"
#include "model/project/DisplayUnits.h"
#include "model/project/Project.h"
#include "shell/widgets/Colours.h"
#include "shell/widgets/GridCtrl.h"

#include <QFontMetrics>
#include <QSignalBlocker>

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
    // Measured in the grid's own font. With a width of 60, a longest word of 55 pixels gives 55 +
    // 12 = 67, while one of 40 gives 52 and the column keeps 60.
    const QFontMetrics metrics(grid.font());
    int widest = 0;
    for (const QString& word : title.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        widest = std::max(widest, metrics.horizontalAdvance(word));
    grid.SetColumnWidth(column, std::max(width, widest + kTitlePadding));
}

void SetGridColumnTitles(CGridCtrl& grid, std::span<const GridColumnTitle> titles)
{
    const QSignalBlocker blocker(&grid);
    const QString suffix = GetLoadUnitSuffix(DisplayUnitOf(GetCurrentProject()));
    // Starts at 1 because the mark column has no title; its width comes from SetUpSelectionGrid.
    for (int column = 1; column < int(titles.size()); ++column) {
        const GridColumnTitle& title = titles[column];
        SetGridColumnTitle(grid, column,
                           Translate(QString::fromLatin1(title.key)) + (title.unitSuffix ? suffix : QString()),
                           title.width);
    }
    // Has to follow the loop: the height needed depends on the final column widths, at which the
    // titles wrap.
    grid.AutoSizeRow(0);
}

void SetUpSelectionGrid(CGridCtrl& grid, std::span<const GridColumnTitle> titles)
{
    grid.SetColumnCount(int(titles.size()));
    grid.SetRowCount(1);
    grid.SetFixedRowCount(1);
    grid.SetFixedColumnCount(1);
    grid.SetFixedBkColor(kTitleCellBackground);
    grid.SetGridBkColor(kDialogBackground);
    grid.SetDefaultRowHeight(kSelectionLineHeight);
    grid.SetColumnWidth(0, titles[0].width);
}
