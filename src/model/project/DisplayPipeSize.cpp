#include "model/project/DisplayPipeSize.h"

#include "foundation/catalogue/UnitConversion.h"
#include "model/project/Project.h"

namespace {
int ProjectUnitSystem()
{
    const CProject* project = GetCurrentProject();
    return project ? project->m_nUnit : 0;
}
} // namespace

QString ToDisplayPipeSize(const QString& size)
{
    return ToDisplayPipeSize(size, ProjectUnitSystem());
}

QString ToMetricPipeSize(const QString& size)
{
    return ToMetricPipeSize(size, ProjectUnitSystem());
}
