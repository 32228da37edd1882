// A floor in the project file: its own keys and its rooms under "RoomNum".
#include "model/project/Floor.h"

#include "model/project/Room.h"
#include "model/project/StoredCounts.h"
#include "model/storage/KeyTable.h"
#include "model/storage/KeyedTreeLists.h"
#include "model/storage/KeyedTreeView.h"


namespace {
// Each room below its position, the position's text its value.
void WriteRooms(const CFloor& floor, CKeyedTreeWriter& file)
{
    WriteList(file, QLatin1StringView(), int(floor.m_RoomList.size()),
              [&](int position, QLatin1StringView name) { floor.m_RoomList[position]->SaveRoom(file, name); });
}
} // namespace

const CKeyTable<CFloor>& CFloor::Keys()
{
    // A copied floor keeps its own number and name.
    static const CKeyTable<CFloor> keys = CKeyTable<CFloor>()
        .Int("m_nFloorNo", &CFloor::m_nFloorNo, KeyCopy::No)
        .Text("m_szName", &CFloor::m_szName, KeyCopy::No)
        .Text("m_szArea", &CFloor::m_szArea)
        .Copied(&CFloor::m_szLoad)
        .Written("RoomNum", WriteRooms);
    return keys;
}

void CFloor::SaveFloor(CKeyedTreeWriter& file, QLatin1StringView text) const
{
    Keys().Write(*this, file, text);
}

bool CFloor::LoadFloor(const CNodeView& node, QStringList* told)
{
    DeleteRooms();
    Keys().Read(*this, node);
    const CNodeView rooms = node.Child("RoomNum");
    if (rooms.IsNull())
        return true;
    const std::optional<std::vector<CNodeView>> roomNodes = EntriesMatchingCount(rooms, QByteArrayView());
    if (!roomNodes)
        return false;
    // The rooms keep their items' bytes until the items are first asked for: one copy for the
    // floor's rooms instead of one each.
    const CSharedFileBytes kept(rooms);
    for (size_t i = 0; i < roomNodes->size(); ++i) {
        const CNodeView& roomNode = (*roomNodes)[i];
        // The next room comes in while this one is read.
        if (i + 1 < roomNodes->size())
            (*roomNodes)[i + 1].Prefetch();
        // A room read only in part stays too: the floors may be read on other threads, and
        // whoever reads them clears a damaged project on its own.
        auto* room = new CRoom;
        room->m_pFloor = this;
        m_RoomList.append(room);
        if (!room->LoadRoom(roomNode, told, &kept))
            return false;
    }
    return true;
}
