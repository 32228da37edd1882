#include "piping/PipingSystemCalculation.h"

#include "diagram/Container.h"
#include "model/systems/SystemFocus.h"
#include "piping/DrawEquipmentEditor.h"
#include "piping/core/PipingCalculator.h"

#include <memory>

namespace {
bool CalculateIn(CDrawEquipmentEditor& editor, CUnitSystem& system, bool sizePipes)
{
    GetSystemFocus().MakeCurrent(&system);
    editor.SetCurrentSystem(&system);
    return CPipingCalculator(&system, &editor).CalculateSystem(sizePipes ? 1 : 0) == 1;
}
} // namespace

bool CalculateSystemPiping(CUnitSystem& system, bool sizePipes)
{
    if (CDrawEquipmentEditor* editor = GetPipingEditor())
        return CalculateIn(*editor, system, sizePipes);
    // No page yet: an editor of this call's own, never shown, lays the drawing out for the pictures.
    CContainer container;
    CDrawEquipmentEditor editor;
    editor.Create(QRect(0, 0, 800, 600), nullptr, &container);
    const bool passed = CalculateIn(editor, system, sizePipes);
    editor.ResetDrawing();
    return passed;
}
