// Writes the project the British documents' end-to-end run starts from, with the program's own
// save: loads in Btu/h, lengths in feet, temperatures in degrees Fahrenheit, the estimate method in
// force. Eight rooms with a 2.8 kW cassette each, in two systems of four on a 22.4 kW outdoor unit
// whose piping the real calculation sizes and passes. The first room of GROUP1 ("Meeting") has no
// estimate but load items, as the room editor enters them in the estimate method (an inner wall,
// all of its load sensible, and open water); the other rooms have their loads typed, without a
// sensible part. Every step up to the result reached. With "kcal" the same project is in kcal/h,
// metres and degrees Celsius, as the unit change's run starts from it.
// Run with LUMRA_HOME naming a program folder (the catalogue is read).
// Usage: e2e_make_british_documents_project <project file> [kcal]
#include "model/network/NetworkNodes.h"
#include "model/project/Floor.h"
#include "model/project/LoadItems.h"
#include "model/project/Project.h"
#include "model/project/ProjectLookups.h"
#include "model/project/Room.h"
#include "model/project/RoomLoadCheck.h"
#include "model/project/RowData.h"
#include "model/systems/ProjectSystemList.h"
#include "model/systems/UnitSystem.h"
#include "piping/core/PipingCalculator.h"
#include "platform/NumberText.h"
#include "support/FixtureProjects.h"
#include "support/InstalledCatalogue.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const bool kcal = argc == 3 && qstrcmp(argv[2], "kcal") == 0;
    if (argc != 2 && !kcal) {
        std::fprintf(stderr, "usage: e2e_make_british_documents_project <project file> [kcal]\n");
        return 2;
    }
    CInstalledCatalogue catalogue;
    if (!catalogue.Open())
        return 1;
    CProject project;
    project.m_szProjectName = QStringLiteral("Hotel Madrid");
    project.m_nUnitIndex = kcal ? 3 : 2;    // kcal/h or Btu/h
    project.m_nUnit = kcal ? 0 : 1;         // metres, millimetres, kilograms or feet, inches, pounds
    project.m_nTempDegree = kcal ? 0 : 1;   // degrees Celsius or Fahrenheit
    project.m_nLoadCalculation = 1;  // estimate
    CFloor* floor = AddFloor();

    CRoom* meeting = floor->AddRoom();
    meeting->m_szRoomName = QStringLiteral("Meeting");
    // 150 m² x 5 W/m²K x 3 K = 2250 W through the inner wall, all of it sensible, and the latent
    // load of a square metre of water
    auto* wall = new CParameterInWall;
    wall->m_szArea = QStringLiteral("150");
    wall->m_szK = QStringLiteral("5");
    wall->m_szSummerDifferentTemp = QStringLiteral("3");
    wall->m_szWinterDifferentTemp = QStringLiteral("4");
    meeting->AddItem(wall);
    auto* water = new CParameterWater;
    water->m_szArea = QStringLiteral("1");
    meeting->AddItem(water);
    for (int i = 1; i < 8; ++i)
        AddRoomWithLoads(*floor, QStringLiteral("Guest room %1").arg(i), QStringLiteral("2500"),
                         QStringLiteral("3000"));
    if (!CheckRoomLoadsAndBuildRows(project))
        return 1;
    if (ParseLeadingNumber(meeting->m_szSensibleLoad) <= 0) {
        std::fprintf(stderr, "the meeting room's items give no sensible load\n");
        return 1;
    }
    const QList<CRowData*> rows = project.m_RowList;
    for (CRowData* row : rows)
        ChooseCassette(*row, QStringLiteral("LV4C-028"), QStringLiteral("2.8"), QStringLiteral("3.2"));
    // the selection's check shares the rooms' loads out to their rows
    CheckEveryRowAgainstLoad(project);
    for (int number = 0; number < 2; ++number) {
        CUnitSystem* system = AddVxSystem(project, QStringLiteral("GROUP%1").arg(number + 1));
        COutUnit& outdoor = system->m_OutUnit;
        ChooseLvx224H(outdoor);
        outdoor.m_nStyle = 1;
        const QList<CRowData*> own = rows.mid(4 * number, 4);
        for (CRowData* row : own)
            JoinSystem(*system, *row);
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
