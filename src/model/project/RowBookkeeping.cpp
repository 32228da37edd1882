// Keeping the indoor-unit rows in step with the rooms: counting, numbering, ordering, adding
// and removing a room's rows.
#include "model/project/Project.h"

#include "foundation/Language.h"
#include "foundation/Messages.h"
#include "platform/NumberText.h"
#include "model/project/Floor.h"
#include "model/project/ProjectShell.h"
#include "model/project/Room.h"
#include "model/project/RowData.h"

#include <QHash>

#include <algorithm>
#include <charconv>
#include <climits>
#include <tuple>

namespace {
// Rows without a room (drawn directly) come after every room's rows.
std::tuple<int, int, int> RowOrder(const CRowData* row)
{
    const CRoom* room = row->m_pRoom;
    if (!room)
        return {INT_MAX, INT_MAX, row->m_nRowNo};
    return {room->m_pFloor ? room->m_pFloor->m_nFloorNo : INT_MAX, room->m_nRoomNo, row->m_nRowNo};
}
} // namespace

int CProject::CountRoomRows(const CRoom* room) const
{
    int count = 0;
    for (const CRowData* row : m_RowList) {
        if (row->m_pRoom == room)
            ++count;
    }
    return count;
}

void CProject::RenumberRoomRows(CRoom* room)
{
    room->ClearRowList();
    int position = 0;
    for (CRowData* row : std::as_const(m_RowList)) {
        if (row->m_pRoom == room) {
            row->m_nRowNo = ++position;
            room->m_RowList.append(row);
        }
    }
    const QString count = FormatC("%d", int(room->m_RowList.size()));
    for (CRowData* row : std::as_const(room->m_RowList))
        row->m_szNoofIU = count;
}

void CProject::SortRowList()
{
    // Every room's rows are numbered in list order, all rooms in one walk over the list; rows of
    // a room no floor holds are left as they are.
    QHash<CRoom*, int> rowsSeen;
    qsizetype rooms = 0;
    for (const CFloor* floor : std::as_const(m_arFloor))
        rooms += floor->m_RoomList.size();
    rowsSeen.reserve(rooms);
    for (CFloor* floor : std::as_const(m_arFloor)) {
        for (CRoom* room : std::as_const(floor->m_RoomList)) {
            room->ClearRowList();
            rowsSeen.insert(room, 0);
        }
    }
    for (CRowData* row : std::as_const(m_RowList)) {
        const auto seen = rowsSeen.find(row->m_pRoom);
        if (seen == rowsSeen.end())
            continue;
        row->m_nRowNo = ++seen.value();
        row->m_pRoom->m_RowList.append(row);
    }
    // A count that stands as it was (every refresh of a page) is left alone: no new text.
    for (auto room = rowsSeen.cbegin(); room != rowsSeen.cend(); ++room) {
        char digits[16];
        const QLatin1StringView count(digits, std::to_chars(digits, digits + sizeof digits, room.value()).ptr);
        QString text;
        for (CRowData* row : std::as_const(room.key()->m_RowList)) {
            if (row->m_szNoofIU == count)
                continue;
            if (text.isNull())
                text = count;
            row->m_szNoofIU = text;
        }
    }
    // Rows with equal keys keep their order; a list in order already (every refresh of a page)
    // is left as it is.
    const auto inOrder = [](const CRowData* a, const CRowData* b) { return RowOrder(a) < RowOrder(b); };
    if (!std::is_sorted(m_RowList.cbegin(), m_RowList.cend(), inOrder))
        std::stable_sort(m_RowList.begin(), m_RowList.end(), inOrder);
}

CRowData* CProject::CreateRowForRoom(CRoom* room, int roomRowCount) const
{
    auto* row = new CRowData;
    row->m_pRoom = room;
    row->m_Unit.m_pRoom = room;
    row->m_szNoofIU = FormatC("%d", roomRowCount);
    row->TakeRoomFigures(*room);
    return row;
}

void CProject::SetRoomRowCount(CRoom* room, int count)
{
    const int current = CountRoomRows(room);
    if (count > current) {
        // New rows go last; the sort below puts them after the room's own rows and numbers them.
        for (int i = current; i < count; ++i)
            m_RowList.append(CreateRowForRoom(room, count));
    } else if (count < current) {
        if (AskOkCancel(GetProjectShell().MainWindow(), Translate("Warning"),
                        Translate("The equipment of this room will be deleted,Confirm?"))) {
            RemoveRowsOfRoom(room);
            room->ClearRowList();
            SetRoomRowCount(room, std::max(count, 1));
        }
    }
    SortRowList();
}

void CProject::RemoveRowsOfRoom(CRoom* room)
{
    if (!room)
        return;
    const QList<CRowData*> rows = m_RowList;
    for (CRowData* row : rows) {
        if (row->m_pRoom == room)
            DeleteRow(row);
    }
}

void CProject::DeleteRow(CRowData* row)
{
    if (!m_RowList.removeAll(row))
        return;
    NoteRowsRemoved();
    RemoveRowFromSystems(row);
    if (row->m_pRoom)
        row->m_pRoom->m_RowList.removeAll(row);
    delete row;
}
