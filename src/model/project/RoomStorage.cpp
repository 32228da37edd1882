// A room in the project file: its own keys, the estimate inputs under "EstimateNum" and the
// load items under "Detail".
#include "model/project/Room.h"

#include "platform/NumberText.h"
#include "model/project/LoadItemStorage.h"
#include "model/project/StoredCounts.h"
#include "model/storage/KeyTable.h"

namespace {
const QString kDetail = QStringLiteral("Detail");

QString ItemKey(int i)
{
    return FormatC("Item%d", i);
}
} // namespace

void CRoom::SaveRoom(CIDPExHandle& node)
{
    Keys().Save(*this, node);
    node.SetInt(kDetail, int(m_ParameterList.size()));
    auto detail = node.GetNode(kDetail);
    for (int i = 0; i < int(m_ParameterList.size()); ++i) {
        detail->SetString(ItemKey(i), QString());
        auto itemNode = detail->GetNode(ItemKey(i));
        SaveLoadItem(*itemNode, *m_ParameterList[i]);
    }
}

bool CRoom::LoadRoom(const CIDPExHandle& node)
{
    ClearRowList();
    Keys().Load(*this, node);

    auto detail = node.GetNode(kDetail);
    if (!detail)
        return true;
    int count = 0;
    node.GetInt(kDetail, count);
    if (!ChildrenMatchCount(*detail, count, ItemKey))
        return false;
    for (int i = 0; i < count; ++i) {
        auto itemNode = detail->GetNode(ItemKey(i));
        // An item of a kind this program does not know is left out.
        if (CParameterBase* item = LoadLoadItem(*itemNode))
            AddItem(item);
    }
    return true;
}
