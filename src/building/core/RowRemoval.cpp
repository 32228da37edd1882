/*
 * Notes which systems hold rows, runs the change, then deletes those it finds empty.
 */
#include "building/core/RowRemoval.h"

#include "model/project/Project.h"
#include "model/project/ProjectNotices.h"
#include "model/systems/ProjectSystemList.h"
#include "model/systems/UnitSystem.h"

void DropSystemsEmptiedBy(CProject& project, const std::function<void()>& change)
{
    // Noted beforehand, because afterwards a system that never had a row looks like one just
    // emptied. The pointers are used again after the change, so the change itself must not delete
    // systems.
    QList<CUnitSystem*> withRows;
    for (CUnitSystem* system : std::as_const(project.m_arSystem))
        if (!system->m_RowList.isEmpty())
            withRows.append(system);
    change();
    bool dropped = false;
    for (CUnitSystem* system : std::as_const(withRows)) {
        if (system->m_RowList.isEmpty()) {
            DeleteSystem(system);
            dropped = true;
        }
    }
    if (!dropped)
        return;
    RenumberSystems();
    // No page may keep a system that is gone.
    project.Notices().Tell(ProjectNotice::SystemsRemoved);
}
