// The project's refrigerant systems: owned here, kept in the project file by the systems' own
// storage.
#include "model/project/Project.h"

#include "model/network/NetworkNodes.h"
#include "model/project/ProjectNotices.h"
#include "model/project/RowData.h"
#include "model/systems/ProjectSystemList.h"
#include "model/storage/KeyedTreeView.h"
#include "model/systems/SystemFocus.h"
#include "model/systems/UnitSystem.h"

void CProject::DeleteAllSystems()
{
    DeleteSystemList(m_arSystem);
    m_notices->Tell(ProjectNotice::SystemsRemoved);
}

void CProject::RemoveRowFromSystems(CRowData* row)
{
    for (CUnitSystem* system : std::as_const(m_arSystem)) {
        system->m_RowList.removeAll(row);
        // A drawn unit must not keep showing a row about to be deleted.
        for (CEquipmentMap* node : std::as_const(system->m_arEquipment))
            if (auto* indoor = dynamic_cast<CInUnitMap*>(node); indoor && indoor->m_pUnit == &row->m_Unit)
                indoor->m_pUnit = nullptr;
    }
}

bool CProject::LoadSystems(const CNodeView& root, QStringList& damage)
{
    return LoadProjectSystems(root, m_arSystem, &damage);
}
