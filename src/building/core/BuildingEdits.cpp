/*
 * Carries out the building page's changes to floors and rooms. Commands that take rooms or rows
 * away first ask whether a piping drawing forbids it, then run the change as a lambda inside
 * DropSystemsEmptiedBy, which clears up after it. CopyRoomOnto and RenumberFloors delete nothing
 * and skip both steps.
 */
#include "building/core/BuildingEdits.h"

#include "building/core/PipingDrawingLock.h"
#include "building/core/RowRemoval.h"
#include "model/project/Floor.h"
#include "model/project/Project.h"
#include "model/project/ProjectLookups.h"
#include "model/project/Room.h"
#include "model/project/RowData.h"

bool DeleteRooms(CProject& project, const QList<RoomName>& rooms)
{
    if (RefusedForPipingDrawing(project))
        return false;
    // One call encloses all the deletions, so systems are judged after the last room has gone, not
    // between rooms.
    DropSystemsEmptiedBy(project, [&rooms] {
        for (const RoomName& name : rooms)
            if (CFloor* floor = FindFloor(name.floor))
                floor->DeleteRoom(name.room);
    });
    return true;
}

bool DeleteFloorNamed(CProject& project, const QString& name)
{
    if (RefusedForPipingDrawing(project))
        return false;
    DropSystemsEmptiedBy(project, [&name] { DeleteFloor(name); });
    return true;
}

bool PasteRoom(CProject& project, CRoom& target, const CRoom& source)
{
    // Without this the target's rows would be cleared although there is nothing to copy.
    if (&target == &source)
        return true;
    if (RefusedForPipingDrawing(project))
        return false;
    DropSystemsEmptiedBy(project, [&] {
        project.RemoveRowsOfRoom(&target);
        target.ClearRowList();
        target.CopyRoomFrom(source);
    });
    return true;
}

bool PasteFloor(CProject& project, CFloor& target, const CFloor& source)
{
    if (&target == &source)
        return true;
    if (RefusedForPipingDrawing(project))
        return false;
    DropSystemsEmptiedBy(project, [&] { target.CopyFloorFrom(source); });
    return true;
}

bool CopyFloorInto(CProject& project, const CFloor& source, CFloor& target)
{
    // Emptying the target would otherwise empty the source before its rooms are copied.
    if (&target == &source)
        return true;
    // An empty target loses nothing, so a piping drawing does not stop the copy.
    if (!target.m_RoomList.isEmpty()) {
        if (RefusedForPipingDrawing(project))
            return false;
        DropSystemsEmptiedBy(project, [&target] {
            while (!target.m_RoomList.isEmpty())
                target.DeleteRoom(target.m_RoomList.first()->m_szRoomNo);
        });
    }
    for (const CRoom* original : source.m_RoomList) {
        CRoom* copy = target.AddRoom();
        // CopyRoomFrom overwrites the design temperatures, so the new room's own are put aside and
        // restored.
        const QString wet = copy->m_szWetTemp;
        const QString dry = copy->m_szDryTemp;
        copy->CopyRoomFrom(*original);
        copy->m_szWetTemp = wet;
        copy->m_szDryTemp = dry;
    }
    return true;
}

void CopyRoomOnto(const CRoom& source, CRoom& target)
{
    target.CopyRoomFrom(source);
    // CopyRoomFrom leaves the height alone, so it is copied separately.
    target.m_szHeight = source.m_szHeight;
}

void RenumberFloors(CProject& project)
{
    int number = 0;
    for (CFloor* floor : std::as_const(project.m_arFloor)) {
        floor->m_nFloorNo = ++number;
        floor->m_szName = FloorName(number);
    }
    // Runs after all floors have their new names. Rows reach their floor through the room pointer,
    // not the old name; a row without a room or floor keeps its text.
    for (CRowData* row : std::as_const(project.m_RowList))
        if (row->m_pRoom && row->m_pRoom->m_pFloor)
            row->m_szFloorName = row->m_pRoom->m_pFloor->m_szName;
}
