#include "model/project/RoomLoadCheck.h"

#include "foundation/Language.h"
#include "foundation/Messages.h"
#include "platform/NumberText.h"
#include "model/project/Floor.h"
#include "model/project/Project.h"
#include "model/project/ProjectLookups.h"
#include "model/project/Room.h"
#include "model/project/RowData.h"

int CheckRoomLoadsAndBuildRows(CProject& project)
{
    if (project.m_arFloor.isEmpty()) {
        ShowMessage(Translate(QStringLiteral("Haven't finished load calculation,Floor quantity less than 1")));
        return 0;
    }
    for (CFloor* floor : std::as_const(project.m_arFloor)) {
        for (CRoom* room : std::as_const(floor->m_RoomList)) {
            room->Calculate();
            if (!(ParseLeadingNumber(room->m_szLoad) > 0.0)) {
                ShowMessage(room->m_szRoomName + QLatin1Char(' ')
                            + Translate(QStringLiteral("Load haven't been calculated")));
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
