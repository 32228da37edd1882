#include "model/project/Floor.h"

#include "platform/NumberText.h"
#include "model/project/BuildingHolder.h"
#include "model/project/LoadConditions.h"
#include "model/project/Project.h"
#include "model/project/Room.h"
#include "model/storage/KeyTable.h"

namespace {
// A room's rows belong to the project and go before the room does.
void DeleteRoomWithRows(CRoom* room)
{
    if (CProject* project = GetCurrentProject())
        project->RemoveRowsOfRoom(room);
    delete room;
}
} // namespace

CFloor::~CFloor()
{
    DeleteRooms();
    NotifyFloorDeleted(this);
}

void CFloor::DeleteRooms()
{
    for (CRoom* room : std::as_const(m_RoomList))
        DeleteRoomWithRows(room);
    m_RoomList.clear();
}

void CFloor::Calculate()
{
    std::fill(std::begin(m_dbCoolLoad), std::end(m_dbCoolLoad), 0.0);
    const CProjectLoadConditions conditions(GetCurrentProject());
    for (CRoom* room : std::as_const(m_RoomList)) {
        room->CalculateFor(conditions);
        for (int h = 0; h < kHoursPerDay; ++h)
            m_dbCoolLoad[h] += room->m_dbCoolLoad[h];
    }
}

void CFloor::CopyFloorFrom(const CFloor& other)
{
    // Onto itself it would first delete the rooms it copies.
    if (&other == this)
        return;
    Keys().Copy(*this, other);
    DeleteRooms();
    for (const CRoom* source : other.m_RoomList)
        AddRoom()->CopyRoomFrom(*source);
}

CRoom* CFloor::AddRoom()
{
    int number = m_nFloorNo * 1000 + 1;
    while (HasRoomNo(number))
        ++number;
    auto* room = new CRoom;
    room->m_pFloor = this;
    room->m_nRoomNo = number;
    room->m_szRoomNo = FormatC("%d", number);
    m_RoomList.append(room);
    return room;
}

bool CFloor::HasRoomNo(int number) const
{
    return FindRoom(FormatC("%d", number)) != nullptr;
}

CRoom* CFloor::FindRoom(const QString& roomNo) const
{
    for (CRoom* room : m_RoomList) {
        if (room->m_szRoomNo == roomNo)
            return room;
    }
    return nullptr;
}

void CFloor::DeleteRoom(const QString& roomNo)
{
    CRoom* room = FindRoom(roomNo);
    if (!room)
        return;
    m_RoomList.removeOne(room);
    DeleteRoomWithRows(room);
}
