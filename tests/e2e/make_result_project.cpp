// Writes the project the result step's end-to-end run starts from, with the program's own save:
// eight rooms with a 2.8 kW cassette each, grouped into one system with a 22.4 kW outdoor unit, its
// piping drawn as a balanced tree of joints with 3 m pipes and sized by the real piping
// calculation, which the system must pass; every step up to the result reached. A load unit
// after the file shows the project's loads in it ("kW", "Btu" for Btu/h, or "kcal" for kcal/h,
// whose figures run to seven characters); a room name after it describes the rooms as that name
// with the letters A to H ("办公室" gives "办公室A").
// Run with LUMRA_HOME naming a program folder (the catalogue is read).
// Usage: e2e_make_result_project <project file> [kW | Btu | kcal [<room name>]]
#include "model/network/NetworkNodes.h"
#include "model/project/Floor.h"
#include "model/project/Project.h"
#include "model/project/ProjectLookups.h"
#include "model/project/RoomLoadCheck.h"
#include "model/project/RowData.h"
#include "model/systems/ProjectSystemList.h"
#include "model/systems/UnitSystem.h"
#include "piping/core/PipingCalculator.h"
#include "support/FixtureProjects.h"
#include "support/InstalledCatalogue.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    // the load units by their index in the project
    const char* const units[] = {"kW", "", "Btu", "kcal"};
    int unit = 0;
    if (argc >= 3)
        while (unit < 4 && (!*units[unit] || qstrcmp(argv[2], units[unit]) != 0))
            ++unit;
    if (argc < 2 || argc > 4 || unit == 4) {
        std::fprintf(stderr, "usage: e2e_make_result_project <project file> [kW | Btu | kcal [<room name>]]\n");
        return 2;
    }
    const QString roomName = argc == 4 ? QString::fromLocal8Bit(argv[3]) : QString();
    CInstalledCatalogue catalogue;
    if (!catalogue.Open())
        return 1;
    CProject project;
    project.m_szProjectName = QStringLiteral("Result run");
    project.m_nUnitIndex = unit;
    CFloor* floor = AddFloor();
    for (int i = 0; i < 8; ++i) {
        const QString name = roomName.isEmpty() ? QStringLiteral("Office %1").arg(i + 1) : roomName + QChar(u'A' + i);
        AddRoomWithLoads(*floor, name, QStringLiteral("2500"), QStringLiteral("3000"));
    }
    if (!CheckRoomLoadsAndBuildRows(project))
        return 1;
    CUnitSystem* system = AddVxSystem(project, QStringLiteral("GROUP1"));
    COutUnit& outdoor = system->m_OutUnit;
    FitVxOutdoorUnit(outdoor, QStringLiteral("LVX-224H"), QStringLiteral("22.4"));
    outdoor.m_szCapacityHeatLoad = QStringLiteral("25.0");
    // A VRF unit, as the outdoor-unit page sets it for the VX series: its panel offers the series.
    outdoor.m_nStyle = 2;
    for (CRowData* row : std::as_const(project.m_RowList)) {
        ChooseCassette(*row, QStringLiteral("LV4C-028"), QStringLiteral("2.8"), QStringLiteral("3.2"));
        JoinSystem(*system, *row);
    }
    RenumberSystems();
    HangRows(*system, DrawOutdoorUnit(*system), COutUnitMap::kNext, project.m_RowList);

    CPipingCalculator calculator(system);
    if (calculator.CalculateSystem(1) != 1) {
        std::fprintf(stderr, "the fixture's system does not pass the piping calculation\n");
        return 1;
    }
    project.m_bLoad = project.m_bSelect = project.m_bIUGroup = project.m_bOUSelect = 1;
    project.m_bPipeDraw = project.m_bControlSelct = project.m_bElectricDraw = project.m_bResult = 1;
    return project.SaveProject(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
