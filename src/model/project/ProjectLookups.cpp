/*
 * Finds floors, rooms and rows of the current project by walking its lists from the front, so the
 * first match wins where names repeat. The project is fetched anew on each call; without one,
 * look-ups give null, 0, -1 or an empty table, and changes do nothing. The pointers handed out
 * still belong to the project and last only as long as the object stays in it. Adding and deleting
 * floors both rest on the same search by name.
 */
#include "model/project/ProjectLookups.h"

#include "foundation/Language.h"
#include "platform/NumberText.h"
#include "model/project/Floor.h"
#include "model/project/Project.h"
#include "model/project/ProjectShell.h"
#include "model/project/Room.h"
#include "model/project/RowData.h"

QString FloorName(int number)
{
    return Translate("Floor") + FormatC("%d", number);
}

CFloor* FindFloor(const QString& name)
{
    CProject* project = GetCurrentProject();
    if (!project)
        return nullptr;
    for (CFloor* floor : std::as_const(project->m_arFloor)) {
        if (floor->m_szName == name)
            return floor;
    }
    return nullptr;
}

void DeleteFloor(const QString& name)
{
    CFloor* floor = FindFloor(name);
    if (!floor)
        return;
    // Taken out of the list before it is deleted, so the project does not list a floor that is
    // already gone.
    GetCurrentProject()->m_arFloor.removeOne(floor);
    delete floor;
}

int FloorNameExists(int number)
{
    return FindFloor(FloorName(number)) ? 1 : 0;
}

CFloor* AddFloor()
{
    CProject* project = GetCurrentProject();
    if (!project)
        return nullptr;
    int number = 1;
    // A number is free when no floor has the name made from it; m_nFloorNo is not looked at. With
    // the names for 1 and 3 in use, the new floor gets 2.
    while (FloorNameExists(number))
        ++number;
    auto* floor = new CFloor;
    floor->m_nFloorNo = number;
    floor->m_szName = FloorName(number);
    project->m_arFloor.append(floor);
    return floor;
}

void SortFloors()
{
    CProject* project = GetCurrentProject();
    if (!project)
        return;
    QList<CFloor*>& floors = project->m_arFloor;
    // The inner loop covers the whole list, which is why the "less than" test sorts upwards.
    // Numbers 3, 1, 2 stay so in the first pass, become 1, 3, 2 in the second and 1, 2, 3 in the
    // third.
    for (qsizetype i = 0; i < floors.size(); ++i) {
        for (qsizetype j = 0; j < floors.size(); ++j) {
            if (floors[i]->m_nFloorNo < floors[j]->m_nFloorNo)
                floors.swapItemsAt(i, j);
        }
    }
}

CRoom* FindRoomInProject(const QString& floorName, const QString& roomNo)
{
    const CProject* project = GetCurrentProject();
    if (!project)
        return nullptr;
    for (const CFloor* floor : project->m_arFloor) {
        if (floor->m_szName != floorName)
            continue;
        // When floors share a name, a room missing from the first is still looked for in the next.
        if (CRoom* room = floor->FindRoom(roomNo))
            return room;
    }
    return nullptr;
}

CRowData* FindRowOfRoom(const CRoom* room)
{
    const CProject* project = GetCurrentProject();
    if (!project)
        return nullptr;
    for (CRowData* row : project->m_RowList) {
        if (row->m_pRoom == room)
            return row;
    }
    return nullptr;
}

int RoomHasRows(const CRoom* room)
{
    return FindRowOfRoom(room) ? 1 : 0;
}

int GetRowIndex(const CRowData* row)
{
    const CProject* project = GetCurrentProject();
    return project ? int(project->m_RowList.indexOf(row)) : -1;
}

CRowData* FindRowBySystemName(const QString& name)
{
    const CProject* project = GetCurrentProject();
    if (!project)
        return nullptr;
    for (CRowData* row : project->m_RowList) {
        if (row->m_szSystemName == name)
            return row;
    }
    return nullptr;
}

int GetRoomNumber(const CRoom* room)
{
    const CProject* project = GetCurrentProject();
    if (!project || !room)
        return 0;
    // Counts on across floors: after a floor with 3 rooms, the first room of the next one is
    // number 4.
    int number = 0;
    for (const CFloor* floor : project->m_arFloor) {
        for (const CRoom* candidate : floor->m_RoomList) {
            ++number;
            if (candidate == room)
                return number;
        }
    }
    return 0;
}

QHash<const CRoom*, int> NumberRooms()
{
    QHash<const CRoom*, int> numbers;
    int number = 0;
    if (const CProject* project = GetCurrentProject())
        for (const CFloor* floor : project->m_arFloor)
            for (const CRoom* room : floor->m_RoomList)
                if (++number; !numbers.contains(room))
                    numbers.insert(room, number);
    return numbers;
}

bool AutoSaveProject()
{
    CProject* project = GetCurrentProject();
    // A save that is not due counts as success, so a caller can stop on false without asking why.
    if (!project || project->m_szFilePath.isEmpty() || !GetProjectShell().SavesAtStepSwitch())
        return true;
    return project->SaveProject(project->m_szFilePath);
}
