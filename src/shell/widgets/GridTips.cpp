/*
 * Chooses the hover tip for a grid cell from the grid's tip kind and the cell's place. GridTipFor
 * turns away rows and columns without a tip, then fetches the picture and text from the controller
 * source or from the current project.
 */
#include "shell/widgets/GridTips.h"

#include "foundation/Language.h"
#include "model/project/Project.h"
#include "model/project/RowData.h"

namespace {
std::optional<CGridTip> ControllerTip(const QString& models, const CControllerTipSource* controllers)
{
    if (!controllers)
        return std::nullopt;
    // Shown even when the catalogue has no description.
    return CGridTip{controllers->GetPictureList(models), Translate(controllers->GetDescriptionText(models))};
}

std::optional<CGridTip> IndoorUnitTip(int position)
{
    const CProject* project = GetCurrentProject();
    // The grid and the project's list can differ in length, so a row past the list's end gets no
    // tip.
    if (!project || position < 0 || position >= project->m_RowList.size())
        return std::nullopt;
    const CUnit& unit = project->m_RowList.at(position)->m_Unit;
    return CGridTip{unit.GetSeriesBitmapName(), Translate(unit.m_szContents)};
}
} // namespace

std::optional<CGridTip> GridTipFor(int kind, int row, int column, const std::function<QString(int, int)>& cellText,
                                   const CControllerTipSource* controllers)
{
    if (row <= 0)
        return std::nullopt;
    switch (kind) {
    case 0:
        return column == 5 ? ControllerTip(cellText(row, 6), controllers) : std::nullopt;
    case 1:
        return column == 1 ? ControllerTip(cellText(row, 2), controllers) : std::nullopt;
    case 3:
        // Row 0 holds no data, so grid row 1 stands for position 0 in the project's list.
        return column == 6 || column == 7 ? IndoorUnitTip(row - 1) : std::nullopt;
    default:
        return std::nullopt;
    }
}
