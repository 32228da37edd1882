#include "model/project/RoomLoadCheck.h"

#include "foundation/Language.h"
#include "foundation/Messages.h"
#include "platform/NumberText.h"
#include "model/project/Floor.h"
#include "model/project/Project.h"
#include "model/project/ProjectLookups.h"
#include "model/project/Room.h"
#include "model/project/RowData.h"

namespace {
QString FloorMessage()
{
    return Translate(QStringLiteral("Haven't finished load calculation,Floor quantity less than 1"));
}

// A room is named by its number, which every room has, and its name when it has one.
QString RoomLabel(const CRoom& room)
{
    return room.m_szRoomName.isEmpty() ? room.m_szRoomNo : room.m_szRoomNo + QLatin1Char(' ') + room.m_szRoomName;
}
// What the user does next, in the words of the method the project uses.
QString HowToGiveLoad(const CProject& project)
{
    return Translate(project.m_nLoadCalculation == 0
                         ? QStringLiteral("Add load items to the room, or choose the rough calculation by estimate on the project page and type its load directly.")
                         : QStringLiteral("Enter its area and load indices, or tick \"Input Room Load Directly\" and type its load."));
}
} // namespace

int CheckRoomLoadsAndBuildRows(CProject& project)
{
    if (project.m_arFloor.isEmpty()) {
        ShowMessage(FloorMessage());
        return 0;
    }
    project.ReadKeptItems();
    for (CFloor* floor : std::as_const(project.m_arFloor)) {
        // A floor without rooms has no load either.
        if (floor->m_RoomList.isEmpty()) {
            ShowMessage(floor->m_szName + QLatin1Char(' ') + FloorMessage());
            return 0;
        }
        for (CRoom* room : std::as_const(floor->m_RoomList)) {
            room->Calculate();
            if (!(ParseLeadingNumber(room->m_szLoad) > 0.0)) {
                ShowMessage(RoomLabel(*room) + QLatin1Char(' ') + Translate(QStringLiteral("Load haven't been calculated"))
                            + QLatin1Char(' ') + HowToGiveLoad(project));
                return 0;
            }
        }
    }
    for (CFloor* floor : std::as_const(project.m_arFloor)) {
        for (CRoom* room : std::as_const(floor->m_RoomList)) {
            if (CRowData* row = FindRowOfRoom(room)) {
                room->Calculate();
                row->TakeRoomFigures(*room);
            } else {
                project.m_RowList.append(project.CreateRowForRoom(room, 1));
            }
        }
    }
    project.SortRowList();
    return 1;
}
