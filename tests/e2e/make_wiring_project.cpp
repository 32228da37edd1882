// Writes the project the controller and wiring pages' end-to-end run starts from, with the
// program's own save: two systems of eight four-way cassettes each on an LVX-224H, drawn as a
// balanced tree of joints that passes the piping calculation, the steps up to the piping drawing
// reached, the controller step among them.
// Usage: e2e_make_wiring_project <project file>
#include "model/network/NetworkNodes.h"
#include "model/project/Project.h"
#include "model/project/RowData.h"
#include "model/systems/UnitSystem.h"

#include <QCoreApplication>

#include <cstdio>

namespace {
CUnitSystem* AddSystem(CProject& project, const QString& name)
{
    auto* system = new CUnitSystem(2);
    system->m_szSystemName = name;
    system->m_szContents = QStringLiteral("LUMRA VX");
    system->m_szRefrigerant = QStringLiteral("R410A");
    COutUnit& unit = system->m_OutUnit;
    unit.m_szModel = QStringLiteral("LVX-224H");
    unit.m_szProductName = QStringLiteral("VX Heat Pump Outdoor Unit");
    unit.m_szContents = QStringLiteral("LUMRA VX");
    unit.m_szRefrigerant = QStringLiteral("R410A");
    unit.m_szCapacityCoolLoad = QStringLiteral("22.4");
    unit.m_szCapacityHeatLoad = QStringLiteral("25.0");
    unit.m_nMaxInUnitCount = 13;
    project.m_arSystem.append(system);
    auto* outdoor = new COutUnitMap;
    outdoor->m_pUnit = &unit;
    system->AddEquipmentMap(outdoor);
    return system;
}

void HangUnits(CProject& project, CUnitSystem& system, CEquipmentMap* parent, int slot, int count)
{
    if (count == 1) {
        auto* row = new CRowData;
        row->m_szSystemName = system.m_szSystemName;
        row->m_szIUStyle = QStringLiteral("iu_4way_cassette.bmp");
        CUnit& unit = row->m_Unit;
        unit.m_szModel = QStringLiteral("LV4C-028");
        unit.m_szProductName = QStringLiteral("Four-way Cassette");
        unit.m_szContents = QStringLiteral("LUMRA VX");
        unit.m_szRefrigerant = QStringLiteral("R410A");
        unit.m_szCapacityCoolLoad = QStringLiteral("2.8");
        unit.m_szCapacityHeatLoad = QStringLiteral("3.2");
        unit.m_nStyle = 2;
        project.m_RowList.append(row);
        system.m_RowList.append(row);
        auto* node = new CInUnitMap;
        node->m_pUnit = &unit;
        parent->SetSlot(slot, node);
        system.AddEquipmentMap(node);
        return;
    }
    auto* joint = new CMP2Map;
    parent->SetSlot(slot, joint);
    system.AddEquipmentMap(joint);
    HangUnits(project, system, joint, CMP2Map::kRight, count / 2);
    HangUnits(project, system, joint, CMP2Map::kLeft, count - count / 2);
}
} // namespace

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
        CUnitSystem* system = AddSystem(project, QString::fromLatin1(name));
        HangUnits(project, *system, system->m_arEquipment.first(), COutUnitMap::kNext, 8);
    }
    project.m_bLoad = project.m_bSelect = project.m_bIUGroup = project.m_bOUSelect = project.m_bPipeDraw =
        project.m_bControlSelct = 1;
    return project.SaveProject(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
