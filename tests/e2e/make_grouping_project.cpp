// Writes the projects the grouping page's end-to-end run starts from, with the program's own save:
// rooms 1001 (first floor), 2001 and 2002 (second floor) with typed loads.
//   grouping: one indoor unit per room, each fitting its room's load, not grouped; the selection
//             step passed.
//   systems:  three units per room grouped by room, each system with an outdoor unit that its
//             units load to 95 %; every step up to the piping drawing passed.
// Usage: e2e_make_grouping_project grouping|systems <project file>
#include "model/project/Floor.h"
#include "model/project/Project.h"
#include "model/project/ProjectLookups.h"
#include "model/project/Room.h"
#include "model/project/RoomLoadCheck.h"
#include "model/project/RowData.h"
#include "model/systems/ProjectSystemList.h"
#include "model/systems/UnitSystem.h"
#include "support/FixtureProjects.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstring>

namespace {
struct Model {
    const char* name;
    const char* cool;
    const char* heat;
};
const Model kSlimDuct28 = {"LVSD-028", "2.8", "3.2"};
const Model kSlimDuct45 = {"LVSD-045", "4.5", "5.0"};
const Model kSlimDuct71 = {"LVSD-071", "7.1", "8.0"};

void ChooseSlimDuct(CRowData& row, const Model& model)
{
    ChooseVxIndoorUnit(row, "iu_slim_duct.bmp", "Slim Duct", model.name, model.cool, model.heat);
}

// One system per room, named "GROUP" and the room's running number, with a 22.4 kW outdoor unit.
void GroupByRoom(CProject& project)
{
    for (CRowData* row : std::as_const(project.m_RowList))
        row->m_szSystemName = QStringLiteral("GROUP%1").arg(GetRoomNumber(row->m_pRoom));
    for (CRowData* row : std::as_const(project.m_RowList)) {
        CUnitSystem* system = FindSystemByName(row->m_szSystemName);
        if (!system) {
            system = AddVxSystem(project, row->m_szSystemName);
            system->m_bIsMP4 = 1;
            ChooseLvx224H(system->m_OutUnit);
            system->m_OutUnit.m_nStyle = 2;
        }
        system->m_RowList.append(row);
    }
    RenumberSystems();
}
} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const bool systems = argc == 3 && std::strcmp(argv[1], "systems") == 0;
    if (argc != 3 || (!systems && std::strcmp(argv[1], "grouping") != 0)) {
        std::fprintf(stderr, "usage: e2e_make_grouping_project grouping|systems <project file>\n");
        return 2;
    }
    CProject project;
    project.m_szProjectName = systems ? QStringLiteral("Systems run") : QStringLiteral("Grouping run");
    CFloor* ground = AddFloor();
    CFloor* upper = AddFloor();
    if (systems) {
        for (CRoom* room : {AddRoomWithLoads(*ground, "Office", "20000", "22000"),
                            AddRoomWithLoads(*upper, "Hall", "20000", "22000"),
                            AddRoomWithLoads(*upper, "Meeting", "20000", "22000")})
            project.SetRoomRowCount(room, 3);
    } else {
        AddRoomWithLoads(*ground, "Office", "2500", "3000");
        AddRoomWithLoads(*upper, "Hall", "2500", "3000");
        AddRoomWithLoads(*upper, "Meeting", "4000", "4200");
    }
    if (!CheckRoomLoadsAndBuildRows(project))
        return 1;
    for (CRowData* row : std::as_const(project.m_RowList))
        ChooseSlimDuct(*row, systems ? kSlimDuct71 : row->m_szRoomName == QLatin1String("2002") ? kSlimDuct45
                                                                                                 : kSlimDuct28);
    project.m_bLoad = project.m_bSelect = 1;
    if (systems) {
        GroupByRoom(project);
        project.m_bIUGroup = project.m_bOUSelect = project.m_bPipeDraw = 1;
    }
    return project.SaveProject(QString::fromLocal8Bit(argv[1 + 1])) ? 0 : 1;
}
