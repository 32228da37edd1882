/*
 * Builds small projects for tests: rooms, rows with indoor units, systems with an outdoor unit,
 * and the piping tree between them. A row joins a system through its name and the system's row
 * list, while the tree is made of equipment nodes that point at the units inside the rows and the
 * system. The Draw functions put these steps together: outdoor node first, then new rows, then the
 * joints or distributors that carry them.
 */
#include "FixtureProjects.h"

#include "model/network/NetworkNodes.h"
#include "model/project/Floor.h"
#include "model/project/Project.h"
#include "model/project/Room.h"
#include "model/project/RowData.h"
#include "model/systems/UnitSystem.h"

namespace {
// Shared by the indoor units, the systems and the outdoor units, so that their series and
// refrigerant match.
const QString kVxSeries = QStringLiteral("LUMRA VX");
const QString kRefrigerant = QStringLiteral("R410A");
} // namespace

CRoom* AddRoomWithLoads(CFloor& floor, const QString& name, const QString& cool, const QString& heat)
{
    CRoom* room = floor.AddRoom();
    room->m_szRoomName = name;
    room->m_bLoadCalculate = 0;
    room->m_szLoad = cool;
    room->m_szHeatLoad = heat;
    return room;
}

void ChooseVxIndoorUnit(CRowData& row, const QString& picture, const QString& product, const QString& model,
                        const QString& cool, const QString& heat)
{
    row.m_szIUStyle = picture;
    CUnit& unit = row.m_Unit;
    unit.m_szContents = kVxSeries;
    unit.m_szProductName = product;
    unit.m_szRefrigerant = kRefrigerant;
    unit.m_nStyle = 2;
    unit.m_szModel = model;
    unit.m_szCapacityCoolLoad = cool;
    unit.m_szCapacityHeatLoad = heat;
}

void ChooseCassette(CRowData& row, const QString& model, const QString& cool, const QString& heat)
{
    ChooseVxIndoorUnit(row, QStringLiteral("iu_4way_cassette.bmp"), QStringLiteral("Four-way Cassette"), model,
                       cool, heat);
}

CUnitSystem* AddVxSystem(CProject& project, const QString& name)
{
    auto* system = new CUnitSystem(2);
    system->m_szSystemName = name;
    system->m_szContents = kVxSeries;
    system->m_szRefrigerant = kRefrigerant;
    project.m_arSystem.append(system);
    return system;
}

void FitVxOutdoorUnit(COutUnit& unit, const QString& model, const QString& cool)
{
    unit.m_szContents = kVxSeries;
    unit.m_szProductName = QStringLiteral("VX Heat Pump Outdoor Unit");
    unit.m_szRefrigerant = kRefrigerant;
    unit.m_szModel = model;
    unit.m_szCapacityCoolLoad = cool;
}

// Adds the heating capacity and unit limit, which FitVxOutdoorUnit leaves untouched; refitting
// with that function alone keeps the values set here.
void ChooseLvx224H(COutUnit& unit)
{
    FitVxOutdoorUnit(unit, QStringLiteral("LVX-224H"), QStringLiteral("22.4"));
    unit.m_szCapacityHeatLoad = QStringLiteral("25.0");
    unit.m_nMaxInUnitCount = 13;
}

// The name is taken as it stands now, so name the system first. The list holds the row's address,
// so the row must stay where it is; adding it to the project's list is up to the caller.
void JoinSystem(CUnitSystem& system, CRowData& row)
{
    row.m_szSystemName = system.m_szSystemName;
    system.m_RowList.append(&row);
}

COutUnitMap* DrawOutdoorUnit(CUnitSystem& system)
{
    auto* outdoor = new COutUnitMap;
    // Points at the system's own unit, so a model fitted after drawing shows up here too.
    outdoor->m_pUnit = &system.m_OutUnit;
    system.AddEquipmentMap(outdoor);
    return outdoor;
}

namespace {
void HangUnit(CUnitSystem& system, CEquipmentMap* parent, int slot, CRowData& row)
{
    auto* node = new CInUnitMap;
    node->m_pUnit = &row.m_Unit;
    // A node is both linked below its parent and entered in the system; the other Hang helpers do
    // the same.
    parent->SetSlot(slot, node);
    system.AddEquipmentMap(node);
}

CMP2Map* HangJoint(CUnitSystem& system, CEquipmentMap* parent, int slot)
{
    auto* joint = new CMP2Map;
    parent->SetSlot(slot, joint);
    system.AddEquipmentMap(joint);
    return joint;
}

// A four-way distributor below the parent with the rows' units in its slots.
void HangDistributor(CUnitSystem& system, CEquipmentMap* parent, int slot, const QList<CRowData*>& rows)
{
    auto* distributor = new CMP4Map;
    // Set to the slots in use; the callers here pass at most four rows.
    distributor->m_nCount = int(rows.size());
    parent->SetSlot(slot, distributor);
    system.AddEquipmentMap(distributor);
    for (int i = 0; i < rows.size(); ++i)
        HangUnit(system, distributor, i, *rows.at(i));
}

// That many new rows of 2.8 kW cassettes, last in the project's and the system's lists.
QList<CRowData*> AddCassetteRows(CProject& project, CUnitSystem& system, int units)
{
    QList<CRowData*> rows;
    for (int i = 0; i < units; ++i) {
        auto* row = new CRowData;
        ChooseCassette(*row, QStringLiteral("LV4C-028"), QStringLiteral("2.8"), QStringLiteral("3.2"));
        JoinSystem(system, *row);
        project.m_RowList.append(row);
        rows.append(row);
    }
    return rows;
}
} // namespace

// Splits the rows in halves until one is left, which makes a balanced tree: five rows give two on
// the right and three on the left, with four joints in total. Needs at least one row, as the
// recursion ends at a single one.
void HangRows(CUnitSystem& system, CEquipmentMap* parent, int slot, const QList<CRowData*>& rows)
{
    if (rows.size() == 1) {
        HangUnit(system, parent, slot, *rows.first());
        return;
    }
    CMP2Map* joint = HangJoint(system, parent, slot);
    const qsizetype half = rows.size() / 2;
    HangRows(system, joint, CMP2Map::kRight, rows.mid(0, half));
    HangRows(system, joint, CMP2Map::kLeft, rows.mid(half));
}

// Makes a line of joints, with one unit on the right of each and the rest continuing on the left.
// Three rows take two joints, and the last row hangs on the left of the second. The list must not
// be empty.
void HangChain(CUnitSystem& system, CEquipmentMap* parent, int slot, const QList<CRowData*>& rows)
{
    for (qsizetype i = 0; i + 1 < rows.size(); ++i) {
        CMP2Map* joint = HangJoint(system, parent, slot);
        HangUnit(system, joint, CMP2Map::kRight, *rows.at(i));
        parent = joint;
        slot = CMP2Map::kLeft;
    }
    HangUnit(system, parent, slot, *rows.last());
}

void DrawCassetteSystem(CProject& project, CUnitSystem& system, int units)
{
    COutUnitMap* outdoor = DrawOutdoorUnit(system);
    HangRows(system, outdoor, COutUnitMap::kNext, AddCassetteRows(project, system, units));
}

void DrawCassetteChain(CProject& project, CUnitSystem& system, int units)
{
    COutUnitMap* outdoor = DrawOutdoorUnit(system);
    HangChain(system, outdoor, COutUnitMap::kNext, AddCassetteRows(project, system, units));
}

void DrawCassetteDistributors(CProject& project, CUnitSystem& system, int units)
{
    CEquipmentMap* parent = DrawOutdoorUnit(system);
    int slot = COutUnitMap::kNext;
    const QList<CRowData*> rows = AddCassetteRows(project, system, units);
    // Stops while one to four rows remain, so the last distributor never ends up empty: nine units
    // give two joints and distributors of 4, 4 and 1, eight give one joint and two of 4.
    for (qsizetype first = 0; first + 4 < rows.size(); first += 4) {
        CMP2Map* joint = HangJoint(system, parent, slot);
        HangDistributor(system, joint, CMP2Map::kRight, rows.mid(first, 4));
        parent = joint;
        slot = CMP2Map::kLeft;
    }
    // Starts at the last group's first row: for nine rows 8 / 4 * 4 = 8, for eight rows 7 / 4 * 4
    // = 4.
    HangDistributor(system, parent, slot, rows.mid((rows.size() - 1) / 4 * 4));
}
