// The project's indoor-unit rows in the project file: the row count as the node's own value,
// then one "Row%d" child per row in list order.
#include "model/project/RowData.h"

#include "platform/ParallelWork.h"
#include "model/project/Floor.h"
#include "model/project/Project.h"
#include "model/project/ProjectLookups.h"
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
// row's floor name only. The names are viewed, not copied: a copy's reference count would be
// written in every room's name.
class CRowJoin {
public:
    CRowJoin(const CProject& project, const std::vector<std::unique_ptr<CRowData>>& rows)
    {
        QHash<QStringView, int> nameGroups;
        for (const CFloor* floor : project.m_arFloor) {
            const auto group = nameGroups.constFind(QStringView(floor->m_szName));
            if (group != nameGroups.cend()) {
                m_groups[size_t(*group)].floors.push_back(floor);
                continue;
            }
            nameGroups.insert(QStringView(floor->m_szName), int(m_groups.size()));
            m_groups.push_back({{floor}, {}});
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
        std::vector<const CFloor*> floors; // in the project's order
        std::vector<CRowData*> rows;       // in the file's order
    };

    static void Join(const Group& group)
    {
        if (group.rows.empty())
            return;
        // Each room number's first room, in floor and room order.
        QHash<QStringView, CRoom*> rooms;
        for (const CFloor* floor : group.floors)
            for (CRoom* room : floor->m_RoomList)
                if (const QStringView number(room->m_szRoomNo); !rooms.contains(number))
                    rooms.insert(number, room);
        for (CRowData* row : group.rows)
            JoinRoom(*row, rooms.value(QStringView(row->m_szRoomName), nullptr));
    }

    std::vector<Group> m_groups;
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

std::optional<std::vector<CNodeView>> ProjectRowNodes(const CNodeView& node)
{
    int count = 0;
    node.ReadInt(count);
    return EntriesMatchingCount(node, "Row", count);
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

void AddLoadedRows(CProject& project, std::vector<std::unique_ptr<CRowData>> rows)
{
    CRowJoin(project, rows).Run();
    project.m_RowList.reserve(project.m_RowList.size() + qsizetype(rows.size()));
    for (std::unique_ptr<CRowData>& row : rows)
        project.m_RowList.append(row.release());
}
