/*
 * Adds systems of eight indoor units and calculates each before the next is added, stopping at the
 * first that does not return 1. Built then reports on the pair of projects with one message,
 * whichever of them failed.
 */
#include "CalculatedProject.h"

#include "model/systems/UnitSystem.h"
#include "piping/core/PipingCalculator.h"
#include "support/FixtureProjects.h"

#include <cstdio>

bool BuildCalculatedProject(CProject& project, int systems)
{
    for (int i = 0; i < systems; ++i) {
        // Names count from S1, but the labels below count from System0.
        CUnitSystem* system = AddVxSystem(project, QStringLiteral("S%1").arg(i + 1));
        FitVxOutdoorUnit(system->m_OutUnit, QStringLiteral("LVX-224H"), QStringLiteral("22.4"));
        system->m_szSystemLabel = QStringLiteral("System%1").arg(i);
        DrawCassetteSystem(project, *system, 8);
        CPipingCalculator calculator(system);
        if (calculator.CalculateSystem(1) != 1)
            return false;
    }
    return true;
}

bool CalculatedProjects::Built() const
{
    if (smallBuilt && largeBuilt)
        return true;
    std::fprintf(stderr, "a calculation did not pass its checks\n");
    return false;
}
