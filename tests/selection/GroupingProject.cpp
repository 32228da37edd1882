/*
 * Builds a small project of two floors and three rooms whose rows all carry the same indoor unit,
 * and reads its rows and systems back by position or name. The constructor makes the rooms, sets
 * their row counts and sorts the row list before it walks that list to give out units. It adds no
 * system itself; AddSystem appends one, with rows that stand after those already in the project.
 */
#include "GroupingProject.h"

#include "model/project/Floor.h"
#include "model/project/ProjectLookups.h"
#include "model/project/Room.h"
#include "model/project/RowData.h"
#include "model/systems/UnitSystem.h"
#include "platform/NumberText.h"

GroupingProject::GroupingProject(int rowsOfFirstRoom) : m_project(std::make_unique<CProject>())
{
    CFloor* first = AddFloor();
    CFloor* second = AddFloor();
    CRoom* rooms[] = {first->AddRoom(), first->AddRoom(), second->AddRoom()};
    for (CRoom* room : rooms) {
        room->m_szRoomName = QStringLiteral("Room ") + room->m_szRoomNo;
        // Only the first room takes the caller's count: 3 asks for 3, 1 and 1 rows.
        m_project->SetRoomRowCount(room, room == rooms[0] ? rowsOfFirstRoom : 1);
    }
    m_project->SortRowList();
    for (CRowData* row : std::as_const(m_project->m_RowList))
        SetRowUnit(*row, QStringLiteral("LUMRA VX"), QStringLiteral("R410A"), QStringLiteral("LVSD-028"));
}

CRowData& GroupingProject::Row(int i) const
{
    return *m_project->m_RowList[i];
}

QStringList GroupingProject::Groups() const
{
    // One entry per row, so a group of two rows gives its name twice.
    QStringList groups;
    for (const CRowData* row : std::as_const(m_project->m_RowList))
        groups << row->m_szSystemName;
    return groups;
}

QStringList GroupingProject::SystemNames() const
{
    QStringList names;
    for (const CUnitSystem* system : std::as_const(m_project->m_arSystem))
        names << system->m_szSystemName;
    return names;
}

CUnitSystem* GroupingProject::System(int i) const
{
    // An index out of range gives null here, whereas Row needs a valid one.
    return m_project->m_arSystem.value(i);
}

CUnitSystem* GroupingProject::AddSystem(const QString& name, int rows)
{
    auto* system = new CUnitSystem(2);
    system->m_szSystemName = name;
    for (int i = 0; i < rows; ++i) {
        auto* row = new CRowData;
        row->m_szSystemName = name;
        // With rows = 3 the names run Room1 to Room3, and each row holds "3" as its m_szNoofIU.
        row->m_szRoomName = FormatC("Room%d", i + 1);
        row->m_nRowNo = i + 1;
        row->m_szNoofIU = FormatC("%d", rows);
        SetRowUnit(*row, QStringLiteral("LUMRA VX"), QStringLiteral("R410A"), QStringLiteral("LVSD-022"), "2.2");
        // Both lists hold the same row object, so a change through one shows in the other.
        m_project->m_RowList.append(row);
        system->m_RowList.append(row);
    }
    m_project->m_arSystem.append(system);
    return system;
}

void SetRowUnit(CRowData& row, const QString& series, const QString& refrigerant, const QString& model,
                const QString& coolCapacity)
{
    row.m_szIUStyle = QStringLiteral("iu_slim_duct.bmp");
    row.m_Unit.m_szContents = series;
    row.m_Unit.m_szRefrigerant = refrigerant;
    row.m_Unit.m_szProductName = QStringLiteral("Slim Duct");
    row.m_Unit.m_szModel = model;
    row.m_Unit.m_nStyle = 2;
    row.m_Unit.m_szCapacityCoolLoad = coolCapacity;
    row.m_Unit.m_szCapacityHeatLoad = coolCapacity;
}
