// Writes the project the result step's end-to-end run starts from, with the program's own save:
// eight rooms with a 2.8 kW cassette each, grouped into one system with a 22.4 kW outdoor unit, its
// piping drawn as a balanced tree of joints with 3 m pipes and sized by the real piping
// calculation, which the system must pass; every step up to the result reached.
// Run with LUMRA_HOME naming a program folder (the catalogue is read).
// Usage: e2e_make_result_project <project file>
#include "foundation/HexlonCore.h"
#include "model/network/NetworkNodes.h"
#include "model/project/Floor.h"
#include "model/project/Project.h"
#include "model/project/ProjectLookups.h"
#include "model/project/Room.h"
#include "model/project/RoomLoadCheck.h"
#include "model/project/RowData.h"
#include "model/systems/ProjectSystemList.h"
#include "model/systems/UnitSystem.h"
#include "piping/core/PipingCalculator.h"

#include <QCoreApplication>

#include <cstdio>

namespace {
void TakeCassette(CRowData& row)
{
    row.m_szIUStyle = QStringLiteral("iu_4way_cassette.bmp");
    CUnit& unit = row.m_Unit;
    unit.m_szModel = QStringLiteral("LV4C-028");
    unit.m_szProductName = QStringLiteral("Four-way Cassette");
    unit.m_szContents = QStringLiteral("LUMRA VX");
    unit.m_szRefrigerant = QStringLiteral("R410A");
    unit.m_szCapacityCoolLoad = QStringLiteral("2.8");
    unit.m_szCapacityHeatLoad = QStringLiteral("3.2");
    unit.m_nStyle = 2;
}

// The rows' units below the slot through a balanced tree of joints.
void Hang(CUnitSystem& system, CEquipmentMap* parent, int slot, QList<CRowData*> rows)
{
    if (rows.size() == 1) {
        auto* node = new CInUnitMap;
        node->m_pUnit = &rows.first()->m_Unit;
        parent->SetSlot(slot, node);
        system.AddEquipmentMap(node);
        return;
    }
    auto* joint = new CMP2Map;
    parent->SetSlot(slot, joint);
    system.AddEquipmentMap(joint);
    const qsizetype half = rows.size() / 2;
    Hang(system, joint, CMP2Map::kRight, rows.mid(0, half));
    Hang(system, joint, CMP2Map::kLeft, rows.mid(half));
}
} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: e2e_make_result_project <project file>\n");
        return 2;
    }
    CHexlonCore core;
    SetHexlonCore(&core);
    if (!core.ConnectProductDatabase() || !core.LoadProductIndex()) {
        std::fprintf(stderr, "no catalogue: is LUMRA_HOME a program folder with Product.db?\n");
        return 1;
    }
    CProject project;
    project.m_szProjectName = QStringLiteral("Result run");
    CFloor* floor = AddFloor();
    for (int i = 0; i < 8; ++i) {
        CRoom* room = floor->AddRoom();
        room->m_szRoomName = QStringLiteral("Office %1").arg(i + 1);
        room->m_bLoadCalculate = 0;
        room->m_szLoad = QStringLiteral("2500");
        room->m_szHeatLoad = QStringLiteral("3000");
    }
    if (!CheckRoomLoadsAndBuildRows(project))
        return 1;
    auto* system = new CUnitSystem(2);
    system->m_szSystemName = QStringLiteral("GROUP1");
    system->m_szContents = QStringLiteral("LUMRA VX");
    system->m_szRefrigerant = QStringLiteral("R410A");
    COutUnit& outdoor = system->m_OutUnit;
    outdoor.m_szModel = QStringLiteral("LVX-224H");
    outdoor.m_szProductName = QStringLiteral("VX Heat Pump Outdoor Unit");
    outdoor.m_szContents = QStringLiteral("LUMRA VX");
    outdoor.m_szRefrigerant = QStringLiteral("R410A");
    outdoor.m_szCapacityCoolLoad = QStringLiteral("22.4");
    outdoor.m_szCapacityHeatLoad = QStringLiteral("25.0");
    outdoor.m_nStyle = 1;
    project.m_arSystem.append(system);
    for (CRowData* row : std::as_const(project.m_RowList)) {
        TakeCassette(*row);
        row->m_szSystemName = system->m_szSystemName;
        system->m_RowList.append(row);
    }
    RenumberSystems();
    auto* root = new COutUnitMap;
    root->m_pUnit = &outdoor;
    system->AddEquipmentMap(root);
    Hang(*system, root, COutUnitMap::kNext, project.m_RowList);

    CPipingCalculator calculator(system);
    if (calculator.CalculateSystem(1) != 1) {
        std::fprintf(stderr, "the fixture's system does not pass the piping calculation\n");
        return 1;
    }
    project.m_bLoad = project.m_bSelect = project.m_bIUGroup = project.m_bOUSelect = 1;
    project.m_bPipeDraw = project.m_bControlSelct = project.m_bElectricDraw = project.m_bResult = 1;
    const bool saved = project.SaveProject(QString::fromLocal8Bit(argv[1]));
    SetHexlonCore(nullptr);
    return saved ? 0 : 1;
}
