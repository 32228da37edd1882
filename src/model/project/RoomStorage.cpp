// A room in the project file: its own keys, the estimate inputs under "EstimateNum" and the
// load items under "Detail".
#include "model/project/Room.h"

#include "model/project/LoadItemStorage.h"
#include "model/project/LoadItems.h"
#include "model/project/StoredCounts.h"
#include "model/storage/KeyTable.h"
#include "model/storage/KeyedTreeLists.h"

namespace {
void WriteItems(const CRoom& room, CKeyedTreeWriter& file)
{
    WriteList(file, QLatin1StringView("Item"), int(room.m_ParameterList.size()),
              [&](int position, QLatin1StringView) { SaveLoadItem(file, *room.m_ParameterList[position]); });
}
} // namespace

const CKeyTable<CRoom>& CRoom::Keys()
{
    // A copied room keeps its own number and height.
    static const CKeyTable<CRoom> keys = CKeyTable<CRoom>()
        .Int("m_nRoomNo", &CRoom::m_nRoomNo, KeyCopy::No)
        .Text("m_szRoomNo", &CRoom::m_szRoomNo, KeyCopy::No)
        .Text("m_szRoomName", &CRoom::m_szRoomName)
        .Text("m_szArea", &CRoom::m_szArea)
        .Text("m_szWetTemp", &CRoom::m_szWetTemp)
        .Text("m_szDryTemp", &CRoom::m_szDryTemp)
        .Text("m_szHeight", &CRoom::m_szHeight, KeyCopy::No)
        .Int("m_bLoadCalculate", &CRoom::m_bLoadCalculate)
        .Text("m_szLoad", &CRoom::m_szLoad)
        .Text("m_szHeatLoad", &CRoom::m_szHeatLoad)
        .Group("EstimateNum", CKeyTable<CRoom>()
                                  .Text("m_szArea", &CRoom::m_szEstimateArea)
                                  .Text("m_szIndex", &CRoom::m_szIndex)
                                  .Text("m_szHeatIndex", &CRoom::m_szHeatIndex))
        .Written("Detail", WriteItems);
    return keys;
}

void CRoom::SaveRoom(CKeyedTreeWriter& file, QLatin1StringView text) const
{
    // The room's own keys are written while its items come in.
    PrefetchLoadItems(m_ParameterList);
    Keys().Write(*this, file, text);
}

bool CRoom::LoadRoom(const CNodeView& node)
{
    ClearRowList();
    Keys().Read(*this, node);
    const CNodeView detail = node.Child("Detail");
    if (detail.IsNull())
        return true;
    int count = 0;
    detail.ReadInt(count);
    const std::optional<std::vector<CNodeView>> itemNodes = EntriesMatchingCount(detail, "Item", count);
    if (!itemNodes)
        return false;
    m_ParameterList.reserve(m_ParameterList.size() + qsizetype(itemNodes->size()));
    for (const CNodeView& itemNode : *itemNodes) {
        // An item of a kind this program does not know is left out.
        if (CParameterBase* item = LoadLoadItem(itemNode))
            AddItem(item);
    }
    return true;
}
