#include "CalculatedProject.h"

#include "BenchSystems.h"
#include "model/network/NetworkNodes.h"
#include "model/systems/UnitSystem.h"
#include "piping/core/PipingCalculator.h"

bool BuildCalculatedProject(CProject& project, int systems)
{
    for (int i = 0; i < systems; ++i) {
        CUnitSystem* system = AddSystem(project, QStringLiteral("LVX-224H"), QStringLiteral("22.4"));
        system->m_szSystemLabel = QStringLiteral("System%1").arg(i);
        HangUnits(project, *system, system->m_arEquipment.first(), COutUnitMap::kNext, 8);
        CPipingCalculator calculator(system);
        if (calculator.CalculateSystem(1) != 1)
            return false;
    }
    return true;
}
