/*
 * Looks through the project's systems for one with a drawing and shows the refusal when it finds
 * one; a project without systems refuses nothing, as any_of is false for an empty list.
 */
#include "building/core/PipingDrawingLock.h"

#include "foundation/Language.h"
#include "foundation/Messages.h"
#include "model/project/Project.h"
#include "model/systems/UnitSystem.h"

#include <algorithm>

bool HasPipingDrawing(const CProject& project)
{
    return std::any_of(project.m_arSystem.cbegin(), project.m_arSystem.cend(),
                       [](const CUnitSystem* system) { return system->HasDrawing(); });
}

bool RefusedForPipingDrawing(const CProject& project)
{
    if (!HasPipingDrawing(project))
        return false;
    ShowMessage(Translate(QStringLiteral("System have been piping drawed,Cannot be modified")));
    return true;
}
