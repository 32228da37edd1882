// A room in the project file: its own keys, the estimate inputs under "EstimateNum" and the
// load items under "Detail".
#include "model/project/Room.h"

#include "foundation/NumberText.h"
#include "model/project/LoadItemStorage.h"
#include "model/project/StoredCounts.h"
#include "model/storage/KeyedTreeFile.h"

namespace {
const QString kEstimate = QStringLiteral("EstimateNum");
const QString kDetail = QStringLiteral("Detail");

QString ItemKey(int i)
{
    return FormatC("Item%d", i);
}
} // namespace

void CRoom::SaveRoom(CIDPExHandle& node)
{
    node.SetInt(QStringLiteral("m_nRoomNo"), m_nRoomNo);
    node.SetString(QStringLiteral("m_szRoomNo"), m_szRoomNo);
    node.SetString(QStringLiteral("m_szRoomName"), m_szRoomName);
    node.SetString(QStringLiteral("m_szArea"), m_szArea);
    node.SetString(QStringLiteral("m_szWetTemp"), m_szWetTemp);
    node.SetString(QStringLiteral("m_szDryTemp"), m_szDryTemp);
    node.SetString(QStringLiteral("m_szHeight"), m_szHeight);
    node.SetInt(QStringLiteral("m_bLoadCalculate"), m_bLoadCalculate);
    node.SetString(QStringLiteral("m_szLoad"), m_szLoad);
    node.SetString(QStringLiteral("m_szHeatLoad"), m_szHeatLoad);

    node.SetString(kEstimate, QString());
    auto estimate = node.GetNode(kEstimate);
    estimate->SetString(QStringLiteral("m_szArea"), m_szEstimateArea);
    estimate->SetString(QStringLiteral("m_szIndex"), m_szIndex);
    estimate->SetString(QStringLiteral("m_szHeatIndex"), m_szHeatIndex);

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
    node.GetInt(QStringLiteral("m_nRoomNo"), m_nRoomNo);
    node.GetString(QStringLiteral("m_szRoomNo"), m_szRoomNo);
    node.GetString(QStringLiteral("m_szRoomName"), m_szRoomName);
    node.GetString(QStringLiteral("m_szArea"), m_szArea);
    node.GetString(QStringLiteral("m_szWetTemp"), m_szWetTemp);
    node.GetString(QStringLiteral("m_szDryTemp"), m_szDryTemp);
    node.GetString(QStringLiteral("m_szHeight"), m_szHeight);
    node.GetInt(QStringLiteral("m_bLoadCalculate"), m_bLoadCalculate);
    node.GetString(QStringLiteral("m_szLoad"), m_szLoad);
    node.GetString(QStringLiteral("m_szHeatLoad"), m_szHeatLoad);

    if (auto estimate = node.GetNode(kEstimate)) {
        estimate->GetString(QStringLiteral("m_szArea"), m_szEstimateArea);
        estimate->GetString(QStringLiteral("m_szIndex"), m_szIndex);
        estimate->GetString(QStringLiteral("m_szHeatIndex"), m_szHeatIndex);
    }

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
