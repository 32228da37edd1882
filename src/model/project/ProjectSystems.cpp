// The project's refrigerant systems. Systems are not held yet: the project file carries their
// count, 0, under "UnitSystem", and a file's systems are checked but not read.
#include "model/project/Project.h"

#include "model/project/ProjectShell.h"
#include "model/project/StoredCounts.h"
#include "model/storage/KeyedTreeFile.h"

namespace {
const QString kSystems = QStringLiteral("UnitSystem");
} // namespace

void CProject::DeleteAllSystems()
{
    GetProjectShell().SystemsDeleted();
}

void CProject::RemoveRowFromSystems(CRowData* row)
{
    Q_UNUSED(row);
}

void CProject::SaveSystems(CIDPExHandle& store)
{
    store.SetInt(kSystems, 0);
}

bool CProject::LoadSystems(const CIDPExHandle& store)
{
    int count = 0;
    store.GetInt(kSystems, count);
    return IsSoundStoredCount(count);
}
