// Writes the project the room editor's end-to-end runs start from, with the program's own save:
// the detailed load calculation, loads shown in W (with "british", in Btu/h and lengths in feet),
// one floor with room 1001 "Office" holding a roof.
// Usage: e2e_make_room_project <project file> [british]
#include "model/project/Floor.h"
#include "model/project/LoadItems.h"
#include "model/project/Project.h"
#include "model/project/ProjectLookups.h"
#include "model/project/Room.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const bool british = argc == 3 && qstrcmp(argv[2], "british") == 0;
    if (argc != 2 && !british) {
        std::fprintf(stderr, "usage: e2e_make_room_project <project file> [british]\n");
        return 2;
    }
    CProject project;
    project.m_szProjectName = QStringLiteral("Room editor run");
    project.m_nLoadCalculation = 0;
    project.m_nUnitIndex = british ? 2 : 1;
    project.m_nUnit = british ? 1 : 0;
    CRoom* room = AddFloor()->AddRoom();
    room->m_szRoomName = QStringLiteral("Office");
    room->m_szArea = QStringLiteral("40");
    auto* roof = new CParameterRoof;
    roof->m_szArea = QStringLiteral("40");
    roof->m_szK = QStringLiteral("0.8");
    room->AddItem(roof);
    return project.SaveProject(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
