// A floor in the project file: its own keys and its rooms under "RoomNum".
#include "model/project/Floor.h"

#include "foundation/NumberText.h"
#include "model/project/Room.h"
#include "model/project/StoredCounts.h"
#include "model/storage/KeyedTreeFile.h"

#include <memory>

namespace {
const QString kRooms = QStringLiteral("RoomNum");
} // namespace

void CFloor::SaveFloor(CIDPExHandle& node)
{
    node.SetInt(QStringLiteral("m_nFloorNo"), m_nFloorNo);
    node.SetString(QStringLiteral("m_szName"), m_szName);
    node.SetString(QStringLiteral("m_szArea"), m_szArea);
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
    node.GetInt(QStringLiteral("m_nFloorNo"), m_nFloorNo);
    node.GetString(QStringLiteral("m_szName"), m_szName);
    node.GetString(QStringLiteral("m_szArea"), m_szArea);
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
