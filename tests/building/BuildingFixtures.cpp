/*
 * Turns short texts into floors, rooms, rows and systems, and turns a project back into short
 * texts that a test can compare in one step. The order of calls matters: BuildFloors makes the
 * rooms, MakeRows makes rows from them, and AddSystem picks from those rows. BuildFloors fills the
 * current project, while the other functions work on the project they are given, so a test needs
 * both to be the same one.
 */
#include "BuildingFixtures.h"

#include "platform/NumberText.h"
#include "model/network/NetworkNodes.h"
#include "model/project/Floor.h"
#include "model/project/Project.h"
#include "model/project/ProjectLookups.h"
#include "model/project/Room.h"
#include "model/project/RowData.h"
#include "model/systems/UnitSystem.h"

void BuildFloors(const QStringList& floors)
{
    CProject* project = GetCurrentProject();
    for (const QString& text : floors) {
        auto* floor = new CFloor;
        floor->m_nFloorNo = text.section(':', 0, 0).toInt();
        floor->m_szName = QStringLiteral("Floor") + FormatC("%d", floor->m_nFloorNo);
        project->m_arFloor.append(floor);
        // For "3: 3001 3003" the part after the colon is " 3001 3003"; skipping empty parts drops
        // its leading space, and makes "3:" a floor without rooms.
        for (const QString& number : text.section(':', 1).split(' ', Qt::SkipEmptyParts)) {
            auto* room = new CRoom;
            room->m_pFloor = floor;
            room->m_nRoomNo = number.toInt();
            room->m_szRoomNo = number;
            room->m_bLoadCalculate = 0;
            room->m_szLoad = QStringLiteral("2000");
            room->m_szHeatLoad = QStringLiteral("1500");
            floor->m_RoomList.append(room);
        }
    }
}

QString BuildingText(const CProject& project)
{
    QStringList floors;
    for (const CFloor* floor : project.m_arFloor) {
        // The space comes before each number, so a floor without rooms reads "Floor2:" with
        // nothing after the colon.
        QString text = floor->m_szName + QLatin1Char(':');
        for (const CRoom* room : floor->m_RoomList)
            text += QLatin1Char(' ') + room->m_szRoomNo;
        floors << text;
    }
    return floors.join(QStringLiteral(" | "));
}

// Reads the names stored in the rows, not those of the rooms they point to, so a row left with an
// old floor name shows up.
QStringList RowKeys(const CProject& project)
{
    QStringList keys;
    for (const CRowData* row : project.m_RowList)
        keys << row->m_szFloorName + QLatin1Char('/') + row->m_szRoomName;
    return keys;
}

// Appends without looking for existing rows, so a second call would give every room another row.
void MakeRows(CProject& project)
{
    for (const CFloor* floor : std::as_const(project.m_arFloor))
        for (CRoom* room : floor->m_RoomList)
            project.m_RowList.append(project.CreateRowForRoom(room, 1));
    project.SortRowList();
}

CUnitSystem* AddSystem(CProject& project, const QStringList& roomNumbers, bool drawn)
{
    auto* system = new CUnitSystem(0);
    // The system shares the project's row objects. Numbers that match no row are passed over, and
    // an empty list gives a system without rows.
    for (CRowData* row : std::as_const(project.m_RowList))
        if (row->m_pRoom && roomNumbers.contains(row->m_pRoom->m_szRoomNo))
            system->m_RowList.append(row);
    if (drawn) {
        auto* outdoor = new COutUnitMap;
        outdoor->m_pUnit = &system->m_OutUnit;
        system->AddEquipmentMap(outdoor);
    }
    // Taken before the append, so the first system is "System0".
    system->m_szSystemLabel = FormatC("System%d", int(project.m_arSystem.size()));
    project.m_arSystem.append(system);
    return system;
}

QString SystemsText(const CProject& project)
{
    QStringList systems;
    for (const CUnitSystem* system : project.m_arSystem) {
        QString text = system->m_szSystemLabel + QLatin1Char(':');
        for (const CRowData* row : system->m_RowList)
            text += QLatin1Char(' ') + (row->m_pRoom ? row->m_pRoom->m_szRoomNo : QStringLiteral("?"));
        systems << text;
    }
    return systems.join(QStringLiteral(" | "));
}
