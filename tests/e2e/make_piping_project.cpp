// Writes the project the piping page's end-to-end run starts from, with the program's own save:
// one floor of two rooms with typed loads, their rows given four-way cassettes (LV4C-112 and
// LV4C-090) and grouped into the system GROUP1 with the outdoor unit LVX-224H, the steps up to
// the piping drawing reached. With "zero" the system is drawn already (a joint below the outdoor
// unit, a unit in each of its slots) and the pipe up to the first unit is 0 m long. With "direct"
// the project is drawn directly: no rooms, one system made as the system manager makes a new one,
// its outdoor unit LVX-224H chosen and drawn, no indoor units yet. "layout" writes the project of
// the page's layout run instead (see WriteLayoutProject); "british" the same project in Btu/h and
// feet, GROUP1's outdoor unit the combined LVX-670H over larger units, the pipe up to GROUP2's unit
// 200 m long, beyond its outdoor unit's length limits.
// Usage: e2e_make_piping_project <project file> [zero | direct | layout | british]
#include "model/network/NetworkNodes.h"
#include "model/project/Floor.h"
#include "model/project/Project.h"
#include "model/project/ProjectLookups.h"
#include "model/project/RoomLoadCheck.h"
#include "model/project/RowData.h"
#include "model/systems/UnitSystem.h"
#include "selection/core/SystemCommands.h"
#include "selection/core/SystemSeries.h"
#include "support/FixtureProjects.h"

#include <QCoreApplication>

#include <cstdio>

namespace {
struct RoomFigures {
    const char* name;
    const char* cool;  // W
    const char* model;
    const char* capacity;  // kW
};

template <typename Node>
Node* Link(CUnitSystem& system, CEquipmentMap* parent, int slot, Node* node)
{
    parent->SetSlot(slot, node);
    system.AddEquipmentMap(node);
    return node;
}

// Outdoor unit, a joint and a unit in each of the joint's slots; the first unit's pipe is 0 m.
void DrawSystem(CUnitSystem& system)
{
    auto* joint = Link(system, DrawOutdoorUnit(system), COutUnitMap::kNext, new CMP2Map);
    for (int i = 0; i < 2; ++i) {
        auto* unit = new CInUnitMap;
        unit->m_pUnit = &system.m_RowList[i]->m_Unit;
        unit->m_Pipe.m_dbLength = i == 0 ? 0.0 : 3.0;
        Link(system, joint, i == 0 ? CMP2Map::kRight : CMP2Map::kLeft, unit);
    }
}
// Every kind of node for its panel: GROUP1 of the VX series with a joint below its outdoor unit, a
// four-way distributor in the joint's first slot holding a unit, a unit in the joint's second slot
// and a third room's unit still in the palette; GROUP2 of the VR (three-pipe) series with an MS box
// below its outdoor unit and a unit below it, a second room's unit still in the palette. The rooms
// have Russian names whose letters reach below the line.
bool WriteLayoutProject(const QString& path, bool british)
{
    struct Member {
        const char* room;  // UTF-8
        const char* model;
        const char* capacity;  // kW
        int system;
    };
    Member members[] = {{"Переговорная", "LV4C-112", "11.2", 0}, {"Приёмная", "LV4C-090", "9.0", 0},
                              {"Студия", "LV4C-056", "5.6", 0},        {"Кабинет", "LV4C-140", "14.0", 1},
                              {"Душевая", "LV4C-045", "4.5", 1}};
    struct Series {
        const char* name;
        const char* contents;
        const char* outdoorProduct;
        const char* outdoorModel;
        bool threePipe;
    };
    const Series series[] = {{"GROUP1", "LUMRA VX", "VX Heat Pump Outdoor Unit", "LVX-224H", false},
                             {"GROUP2", "LUMRA VR", "VR Heat Recovery Outdoor Unit", "LVR-224R", true}};
    // GROUP1's units large enough for the combined outdoor unit of the British project.
    if (british) {
        members[1] = {"Приёмная", "LV4C-140", "14.0", 0};
        members[2] = {"Студия", "LV4C-112", "11.2", 0};
    }
    CProject project;
    project.m_szProjectName = QStringLiteral("Piping layout");
    if (british) {
        project.m_nUnitIndex = 2;
        project.m_nUnit = 1;
    }
    CFloor* floor = AddFloor();
    for (const Member& member : members) {
        const QString load = QString::number(int(QByteArray(member.capacity).toDouble() * 900));
        AddRoomWithLoads(*floor, QString::fromUtf8(member.room), load, load);
    }
    if (!CheckRoomLoadsAndBuildRows(project))
        return false;
    QList<CUnitSystem*> systems;
    for (const Series& figures : series) {
        auto* system = new CUnitSystem(2);
        system->m_szSystemName = QString::fromLatin1(figures.name);
        system->m_szContents = QString::fromLatin1(figures.contents);
        system->m_szRefrigerant = QStringLiteral("R410A");
        system->m_bIsMP4 = figures.threePipe ? 0 : 1;
        system->m_bIsThree = figures.threePipe ? 1 : 0;
        COutUnit& outdoor = system->m_OutUnit;
        outdoor.m_szContents = system->m_szContents;
        outdoor.m_szProductName = QString::fromLatin1(figures.outdoorProduct);
        outdoor.m_szRefrigerant = system->m_szRefrigerant;
        outdoor.m_szModel = QString::fromLatin1(figures.outdoorModel);
        outdoor.m_szCapacityCoolLoad = QStringLiteral("22.4");
        outdoor.m_szCapacityHeatLoad = QStringLiteral("25.0");
        outdoor.m_nMaxInUnitCount = 13;
        // As the drawing sets it when it places the outdoor unit: a VRF unit, with products to choose.
        outdoor.m_nStyle = 2;
        project.m_arSystem.append(system);
        systems.append(system);
    }
    // The combined LVX-670H, whose modules are joined by pipes of a length each.
    if (british) {
        COutUnit& combined = systems[0]->m_OutUnit;
        combined.m_szModel = QStringLiteral("LVX-670H");
        combined.m_szCapacityCoolLoad = QStringLiteral("67.0");
        combined.m_szCapacityHeatLoad = QStringLiteral("75.0");
        combined.m_nMaxInUnitCount = 39;
    }
    for (int i = 0; i < int(std::size(members)); ++i) {
        CUnitSystem& system = *systems[members[i].system];
        CRowData& row = *project.m_RowList[i];
        ChooseCassette(row, members[i].model, members[i].capacity, members[i].capacity);
        row.m_Unit.m_szContents = system.m_szContents;
        JoinSystem(system, row);
    }
    const auto unitNode = [](CUnitSystem& system, int row) {
        auto* node = new CInUnitMap;
        node->m_pUnit = &system.m_RowList[row]->m_Unit;
        node->m_Pipe.m_dbLength = 5.0;
        return node;
    };
    CUnitSystem& heatPump = *systems[0];
    auto* joint = Link(heatPump, DrawOutdoorUnit(heatPump), COutUnitMap::kNext, new CMP2Map);
    auto* distributor = Link(heatPump, joint, CMP2Map::kRight, new CMP4Map);
    distributor->m_nCount = 2;
    Link(heatPump, distributor, 0, unitNode(heatPump, 0));
    Link(heatPump, joint, CMP2Map::kLeft, unitNode(heatPump, 1));

    CUnitSystem& recovery = *systems[1];
    auto* box = Link(recovery, DrawOutdoorUnit(recovery), COutUnitMap::kNext, new CMSMap);
    CInUnitMap* farUnit = Link(recovery, box, CMSMap::kNext, unitNode(recovery, 0));
    if (british)
        farUnit->m_Pipe.m_dbLength = 200.0;

    project.m_bLoad = project.m_bSelect = project.m_bIUGroup = project.m_bOUSelect = project.m_bPipeDraw = 1;
    return project.SaveProject(path);
}

// A project drawn directly: one new system of the VX series with its outdoor unit drawn.
bool SaveDirectProject(const QString& path)
{
    CProject project;
    project.m_szProjectName = QStringLiteral("Piping run");
    project.m_nSelection = 1;
    // The VX series takes four-way distributors and has no three-pipe units.
    CPipeKind kind;
    kind.m_bIsMP4 = 1;
    CUnitSystem* system = AddNewSystem(DefaultSystemName(), QStringLiteral("LUMRA VX"), QStringLiteral("R410A"), kind);
    if (!system)
        return false;
    ChooseLvx224H(system->m_OutUnit);
    DrawOutdoorUnit(*system);
    // Drawing directly, NEXT on the project step leads straight to the piping step.
    project.m_bPipeDraw = 1;
    return project.SaveProject(path);
}
} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc == 3 && (qstrcmp(argv[2], "layout") == 0 || qstrcmp(argv[2], "british") == 0))
        return WriteLayoutProject(QString::fromLocal8Bit(argv[1]), qstrcmp(argv[2], "british") == 0) ? 0 : 1;
    const bool zero = argc == 3 && qstrcmp(argv[2], "zero") == 0;
    const bool direct = argc == 3 && qstrcmp(argv[2], "direct") == 0;
    if (argc != 2 && !zero && !direct) {
        std::fprintf(stderr, "usage: e2e_make_piping_project <project file> [zero | direct | layout | british]\n");
        return 2;
    }
    if (direct)
        return SaveDirectProject(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
    const QList<RoomFigures> rooms = {{"Office", "11000", "LV4C-112", "11.2"}, {"Hall", "9000", "LV4C-090", "9.0"}};
    CProject project;
    project.m_szProjectName = QStringLiteral("Piping run");
    CFloor* floor = AddFloor();
    for (const RoomFigures& figures : rooms)
        AddRoomWithLoads(*floor, figures.name, figures.cool, figures.cool);
    if (!CheckRoomLoadsAndBuildRows(project))
        return 1;
    CUnitSystem* system = AddVxSystem(project, QStringLiteral("GROUP1"));
    system->m_bIsMP4 = 1;
    for (int i = 0; i < rooms.size(); ++i) {
        CRowData& row = *project.m_RowList[i];
        ChooseCassette(row, rooms[i].model, rooms[i].capacity, rooms[i].capacity);
        JoinSystem(*system, row);
    }
    ChooseLvx224H(system->m_OutUnit);
    if (zero)
        DrawSystem(*system);
    project.m_bLoad = project.m_bSelect = project.m_bIUGroup = project.m_bOUSelect = project.m_bPipeDraw = 1;
    return project.SaveProject(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
