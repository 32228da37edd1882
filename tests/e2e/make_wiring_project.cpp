// Writes the project the controller and wiring pages' end-to-end run starts from, with the
// program's own save: two systems of eight four-way cassettes each on an LVX-224H, drawn as a
// balanced tree of joints that passes the piping calculation, the steps up to the piping drawing
// reached, the controller step among them.
// Usage: e2e_make_wiring_project <project file>
#include "model/project/Project.h"
#include "model/systems/ProjectSystemList.h"
#include "model/systems/UnitSystem.h"
#include "support/FixtureProjects.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: e2e_make_wiring_project <project file>\n");
        return 2;
    }
    CProject project;
    project.m_szProjectName = QStringLiteral("Wiring run");
    for (const char* name : {"GROUP1", "GROUP2"}) {
        CUnitSystem* system = AddVxSystem(project, QString::fromLatin1(name));
        ChooseLvx224H(system->m_OutUnit);
        DrawCassetteSystem(project, *system, 8);
    }
    // "System0" and "System1", as the program labels them: each system's pictures its own.
    RenumberSystems();
    project.m_bLoad = project.m_bSelect = project.m_bIUGroup = project.m_bOUSelect = project.m_bPipeDraw =
        project.m_bControlSelct = 1;
    return project.SaveProject(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
