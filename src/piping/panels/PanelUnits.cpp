#include "piping/panels/PanelUnits.h"

#include "model/project/DisplayUnits.h"
#include "model/project/Project.h"

int ShownLengthUnit()
{
    const CProject* project = GetCurrentProject();
    return project ? project->m_nUnit : 0;
}

int ShownLoadUnit()
{
    return DisplayUnitOf(GetCurrentProject());
}
