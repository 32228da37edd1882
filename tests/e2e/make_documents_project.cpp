// Writes the project the documents' end-to-end run starts from, with the program's own save: a
// name of 100 CJK characters, sixteen rooms with a 2.8 kW cassette each (the first room's name 200
// letters without a space), grouped into two systems of eight on a 22.4 kW outdoor unit each, their
// piping drawn as balanced trees of joints and sized by the real piping calculation, which both
// must pass; every step up to the result reached.
// Run with LUMRA_HOME naming a program folder (the catalogue is read).
// Usage: e2e_make_documents_project <project file>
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
    if (argc != 2) {
        std::fprintf(stderr, "usage: e2e_make_documents_project <project file>\n");
        return 2;
    }
    CInstalledCatalogue catalogue;
    if (!catalogue.Open())
        return 1;
    CProject project;
    project.m_szProjectName = QString(100, QChar(0x9879));
    CFloor* floor = AddFloor();
    for (int i = 0; i < 16; ++i)
        AddRoomWithLoads(*floor, i == 0 ? QString(200, QLatin1Char('W')) : QStringLiteral("Office %1").arg(i + 1),
                         QStringLiteral("2500"), QStringLiteral("3000"));
    if (!CheckRoomLoadsAndBuildRows(project))
        return 1;
    const QList<CRowData*> rows = project.m_RowList;
    for (int number = 0; number < 2; ++number) {
        CUnitSystem* system = AddVxSystem(project, QStringLiteral("GROUP%1").arg(number + 1));
        COutUnit& outdoor = system->m_OutUnit;
        FitVxOutdoorUnit(outdoor, QStringLiteral("LVX-224H"), QStringLiteral("22.4"));
        outdoor.m_szCapacityHeatLoad = QStringLiteral("25.0");
        outdoor.m_nStyle = 1;
        const QList<CRowData*> own = rows.mid(8 * number, 8);
        for (CRowData* row : own) {
            ChooseCassette(*row, QStringLiteral("LV4C-028"), QStringLiteral("2.8"), QStringLiteral("3.2"));
            JoinSystem(*system, *row);
        }
        RenumberSystems();
        HangRows(*system, DrawOutdoorUnit(*system), COutUnitMap::kNext, own);
        CPipingCalculator calculator(system);
        if (calculator.CalculateSystem(1) != 1) {
            std::fprintf(stderr, "the fixture's system %d does not pass the piping calculation\n", number + 1);
            return 1;
        }
    }
    project.m_bLoad = project.m_bSelect = project.m_bIUGroup = project.m_bOUSelect = 1;
    project.m_bPipeDraw = project.m_bControlSelct = project.m_bElectricDraw = project.m_bResult = 1;
    return project.SaveProject(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
