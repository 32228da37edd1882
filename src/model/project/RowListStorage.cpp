// The project's indoor-unit rows in the project file: the row count as the node's own value,
// then one "Row%d" child per row in list order.
#include "model/project/RowData.h"

#include "platform/ParallelWork.h"
#include "model/project/Floor.h"
#include "model/project/Project.h"
#include "model/project/Room.h"
#include "model/project/StoredCounts.h"
#include "model/storage/KeyTable.h"
#include "model/storage/KeyedTreeLists.h"

#include <QHash>

#include <utility>
#include <vector>

namespace {
void JoinRoom(CRowData& row, CRoom* room)
{
    if (room) {
        row.m_pRoom = room;
        row.m_Unit.m_pRoom = room;
        room->m_RowList.append(&row);
    }
}

// The rows of each floor name, joined beside the others: a room is found among the floors of its
// row's floor name only.
class CRowJoin {
public:
    CRowJoin(const CProject& project, const std::vector<std::unique_ptr<CRowData>>& rows,
             const std::vector<CFloorRoomNumbers>& floorRooms)
    {
        QHash<QStringView, int> nameGroups;
        for (size_t floor = 0; floor < floorRooms.size(); ++floor) {
            const QStringView name(project.m_arFloor[qsizetype(floor)]->m_szName);
            const auto group = nameGroups.constFind(name);
            if (group != nameGroups.cend()) {
                m_groups[size_t(*group)].floors.push_back(&floorRooms[floor]);
                continue;
            }
            nameGroups.insert(name, int(m_groups.size()));
            m_groups.push_back({{&floorRooms[floor]}, {}});
        }
        for (const std::unique_ptr<CRowData>& row : rows)
            if (const int group = nameGroups.value(QStringView(row->m_szFloorName), -1); group >= 0)
                m_groups[size_t(group)].rows.push_back(row.get());
    }

    void Run()
    {
        RunInParallel(int(m_groups.size()), [this](int group) { Join(m_groups[size_t(group)]); });
    }

private:
    struct Group {
        std::vector<const CFloorRoomNumbers*> floors; // in the project's order
        std::vector<CRowData*> rows;                  // in the file's order
    };

    // Each row takes the room of the first floor that has its number.
    static void Join(const Group& group)
    {
        for (CRowData* row : group.rows) {
            const QStringView number(row->m_szRoomName);
            for (const CFloorRoomNumbers* rooms : group.floors) {
                if (CRoom* room = rooms->value(number, nullptr)) {
                    JoinRoom(*row, room);
                    break;
                }
            }
        }
    }

    std::vector<Group> m_groups;
};
} // namespace

void SaveProjectRowList(CKeyedTreeWriter& file, const QList<CRowData*>& rows)
{
    WriteList(file, QLatin1StringView("Row"), int(rows.size()),
              [&](int position, QLatin1StringView) { CRowData::Keys().Write(*rows[position], file, QLatin1StringView()); });
}

void ReadProjectRows(std::span<const CNodeView> nodes, std::span<std::unique_ptr<CRowData>> rows)
{
    for (size_t i = 0; i < nodes.size(); ++i) {
        // The next row comes in while this one is read.
        if (i + 1 < nodes.size())
            nodes[i + 1].Prefetch();
        rows[i] = std::make_unique<CRowData>();
        CRowData::Keys().Read(*rows[i], nodes[i]);
    }
}

CFloorRoomNumbers FloorRoomNumbers(const CFloor& floor)
{
    CFloorRoomNumbers rooms;
    rooms.reserve(floor.m_RoomList.size());
    for (CRoom* room : floor.m_RoomList)
        if (const QStringView number(room->m_szRoomNo); !rooms.contains(number))
            rooms.insert(number, room);
    return rooms;
}

void AddLoadedRows(CProject& project, std::vector<std::unique_ptr<CRowData>> rows,
                   const std::vector<CFloorRoomNumbers>& floorRooms)
{
    Q_ASSERT(floorRooms.size() == size_t(project.m_arFloor.size()));
    CRowJoin(project, rows, floorRooms).Run();
    project.m_RowList.reserve(project.m_RowList.size() + qsizetype(rows.size()));
    for (std::unique_ptr<CRowData>& row : rows)
        project.m_RowList.append(row.release());
}
