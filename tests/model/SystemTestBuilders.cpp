/*
 * Builds rooms, rows, systems and nodes for tests. Rows, systems and nodes are made with new and
 * handed over to a project or system, and nothing is deleted here. A row must exist before a node
 * can show it, and a parent node before its child.
 */
#include "SystemTestBuilders.h"

#include "model/project/Floor.h"
#include "model/project/Room.h"

CRoom* AddTypedRoom(CFloor& floor, const QString& cool, const QString& heat, const QString& sensible)
{
    CRoom* room = floor.AddRoom();
    room->m_bLoadCalculate = 0;
    room->m_szLoad = cool;
    room->m_szHeatLoad = heat;
    if (!sensible.isEmpty())
        room->m_szSensibleLoad = sensible;
    return room;
}

CRowData* AddProjectRow(CProject& project, const QString& model, const QString& coolCapacity,
                        const QString& contents, const QString& productName, const QString& refrigerant)
{
    auto* row = new CRowData;
    row->m_Unit.m_szModel = model;
    row->m_Unit.m_szCapacityCoolLoad = coolCapacity;
    row->m_Unit.m_szContents = contents;
    row->m_Unit.m_szProductName = productName;
    row->m_Unit.m_szRefrigerant = refrigerant;
    project.m_RowList.append(row);
    return row;
}

COutUnitMap* AddOutdoorNode(CUnitSystem& system)
{
    auto* node = new COutUnitMap;
    // The node points into the system itself, so it must not be used after the system is gone.
    node->m_pUnit = &system.m_OutUnit;
    system.AddEquipmentMap(node);
    return node;
}

CInUnitMap* AddIndoorNode(CUnitSystem& system, CEquipmentMap* parent, int slot, CRowData* row)
{
    auto* node = new CInUnitMap;
    node->m_pUnit = &row->m_Unit;
    parent->SetSlot(slot, node);
    system.AddEquipmentMap(node);
    // Several nodes may show the same row, but the system lists it once.
    if (!system.m_RowList.contains(row))
        system.m_RowList.append(row);
    return node;
}

PIPE MakePipe(const QString& gas, const QString& liquid, double length, const QString& gas1)
{
    PIPE pipe;
    pipe.m_szGasPipe = gas;
    pipe.m_szLiquitPipe = liquid;
    pipe.m_szGasPipe1 = gas1;
    pipe.m_dbLength = length;
    return pipe;
}

CUnitSystem* DrawIntoSystem(CProject& project, CRowData& row)
{
    auto* system = new CUnitSystem(2);
    project.m_arSystem.append(system);
    // The inner call runs first and supplies the parent, giving a chain of two nodes.
    AddIndoorNode(*system, AddOutdoorNode(*system), COutUnitMap::kNext, &row);
    return system;
}
