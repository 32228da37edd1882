// The project's indoor-unit rows in the project file: the row count as the node's own value,
// then one "Row%d" child per row in list order.
#include "model/project/RowData.h"

#include "model/project/Floor.h"
#include "model/project/Project.h"
#include "model/project/ProjectLookups.h"
#include "model/project/Room.h"
#include "model/project/StoredCounts.h"
#include "model/storage/KeyTable.h"
#include "model/storage/KeyedTreeLists.h"

#include <QHash>

#include <utility>

namespace {
void JoinRoom(CRowData& row, CRoom* room)
{
    if (room) {
        row.m_pRoom = room;
        row.m_Unit.m_pRoom = room;
        room->m_RowList.append(&row);
    }
}

// The project's rooms by floor name and room number text, each pair's first room in floor and
// room order, as FindRoomInProject finds it: one look-up a row instead of a search of the floors.
// The names are viewed, not copied: the index lives while the rows are joined, the floors and
// rooms unchanged, and a copy's reference count would be written in every room's name.
class CRoomIndex {
public:
    explicit CRoomIndex(const CProject& project)
    {
        for (const CFloor* floor : project.m_arFloor)
            for (CRoom* room : floor->m_RoomList)
                if (const std::pair key(QStringView(floor->m_szName), QStringView(room->m_szRoomNo));
                    !m_rooms.contains(key))
                    m_rooms.insert(key, room);
    }
    CRoom* Find(const QString& floorName, const QString& roomNo) const
    {
        return m_rooms.value({QStringView(floorName), QStringView(roomNo)}, nullptr);
    }

private:
    QHash<std::pair<QStringView, QStringView>, CRoom*> m_rooms;
};
} // namespace

void RowDataLoadFields(const CNodeView& node, CRowData& row)
{
    CRowData::Keys().Read(row, node);
    JoinRoom(row, FindRoomInProject(row.m_szFloorName, row.m_szRoomName));
}

void SaveProjectRowList(CKeyedTreeWriter& file, const QList<CRowData*>& rows)
{
    WriteList(file, QLatin1StringView("Row"), int(rows.size()),
              [&](int position, QLatin1StringView) { CRowData::Keys().Write(*rows[position], file, QLatin1StringView()); });
}

bool LoadProjectRowList(const CNodeView& node)
{
    ClearProjectRowList();
    CProject* project = GetCurrentProject();
    if (!project)
        return true;
    int count = 0;
    node.ReadInt(count);
    const std::optional<std::vector<CNodeView>> rowNodes = EntriesMatchingCount(node, "Row", count);
    if (!rowNodes)
        return false;
    const CRoomIndex rooms(*project);
    for (size_t i = 0; i < rowNodes->size(); ++i) {
        // The next row comes in while this one is read.
        if (i + 1 < rowNodes->size())
            (*rowNodes)[i + 1].Prefetch();
        auto* row = new CRowData;
        CRowData::Keys().Read(*row, (*rowNodes)[i]);
        JoinRoom(*row, rooms.Find(row->m_szFloorName, row->m_szRoomName));
        project->m_RowList.append(row);
    }
    return true;
}
