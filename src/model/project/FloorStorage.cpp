// A floor in the project file: its own keys and its rooms under "RoomNum".
#include "model/project/Floor.h"

#include "platform/NumberText.h"
#include "model/project/Room.h"
#include "model/project/StoredCounts.h"
#include "model/storage/KeyTable.h"

#include <memory>

namespace {
const QString kRooms = QStringLiteral("RoomNum");
} // namespace

void CFloor::SaveFloor(CIDPExHandle& node)
{
    Keys().Save(*this, node);
    node.SetInt(kRooms, int(m_RoomList.size()));
    auto rooms = node.GetNode(kRooms);
    for (int i = 0; i < int(m_RoomList.size()); ++i) {
        const QString key = FormatC("%d", i);
        rooms->SetString(key, key);
        auto roomNode = rooms->GetNode(key);
        m_RoomList[i]->SaveRoom(*roomNode);
    }
}

bool CFloor::LoadFloor(const CIDPExHandle& node)
{
    DeleteRooms();
    Keys().Load(*this, node);
    int count = 0;
    node.GetInt(kRooms, count);
    auto rooms = node.GetNode(kRooms);
    if (!rooms)
        return count == 0;
    if (!ChildrenMatchCount(*rooms, count, [](int i) { return FormatC("%d", i); }))
        return false;
    for (int i = 0; i < count; ++i) {
        auto roomNode = rooms->GetNode(FormatC("%d", i));
        auto room = std::make_unique<CRoom>();
        room->m_pFloor = this;
        if (!room->LoadRoom(*roomNode))
            return false;
        m_RoomList.append(room.release());
    }
    return true;
}
