/*
 * Builds a drawn system in two steps that share the project and the system's nodes. AddSystem
 * makes the system with its outdoor unit and node and returns it; HangUnits then fills a slot of a
 * given parent node, calling itself until each indoor unit has its own row and node. Every node is
 * both linked into its parent's slot and added to the system.
 */
#include "BenchSystems.h"

#include "model/network/NetworkNodes.h"
#include "model/project/Project.h"
#include "model/project/RowData.h"
#include "model/systems/UnitSystem.h"

CUnitSystem* AddSystem(CProject& project, const QString& model, const QString& cooling)
{
    auto* system = new CUnitSystem(2);
    system->m_szSystemName = QStringLiteral("S%1").arg(project.m_arSystem.size() + 1);
    system->m_szContents = QStringLiteral("LUMRA VX");
    system->m_szRefrigerant = QStringLiteral("R410A");
    // A reference, not a copy: the outdoor node made below points at this same unit inside the
    // system.
    COutUnit& unit = system->m_OutUnit;
    unit.m_szModel = model;
    unit.m_szProductName = QStringLiteral("VX Heat Pump Outdoor Unit");
    unit.m_szContents = QStringLiteral("LUMRA VX");
    unit.m_szRefrigerant = QStringLiteral("R410A");
    unit.m_szCapacityCoolLoad = cooling;
    project.m_arSystem.append(system);
    auto* outdoor = new COutUnitMap;
    outdoor->m_pUnit = &unit;
    system->AddEquipmentMap(outdoor);
    return system;
}

void HangUnits(CProject& project, CUnitSystem& system, CEquipmentMap* parent, int slot, int count)
{
    // One unit ends the recursion, so count must be at least 1. Larger counts split between the
    // two slots: 5 gives 2 to the right and 3 to the left, and that 3 gives 1 and 2.
    if (count == 1) {
        auto* row = new CRowData;
        row->m_szSystemName = system.m_szSystemName;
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
