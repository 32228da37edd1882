// Writes the project the selection page's end-to-end run starts from, with the program's own
// save: two floors, rooms with typed loads (estimate method), one indoor-unit row per room, the
// load step passed. Usage: e2e_make_selection_project <project file>
#include "model/project/Project.h"
#include "model/project/ProjectLookups.h"
#include "model/project/RoomLoadCheck.h"
#include "support/FixtureProjects.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: e2e_make_selection_project <project file>\n");
        return 2;
    }
    CProject project;
    project.m_szProjectName = QStringLiteral("Selection run");
    CFloor* ground = AddFloor();
    AddRoomWithLoads(*ground, "Office", "2500", "3000");
    CFloor* upper = AddFloor();
    AddRoomWithLoads(*upper, "Hall", "2500", "3000");
    AddRoomWithLoads(*upper, "Meeting", "4000", "4200");
    if (!CheckRoomLoadsAndBuildRows(project))
        return 1;
    project.m_bLoad = project.m_bSelect = 1;
    return project.SaveProject(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
