#include "model/systems/NetworkStorage.h"

#include "foundation/DiameterSign.h"
#include "platform/NumberText.h"
#include "model/network/NetworkNodes.h"
#include "model/project/StoredCounts.h"
#include "model/storage/KeyedTreeFile.h"
#include "model/storage/KeyedTreeLists.h"
#include "model/storage/UnorderedNode.h"

#include <QHash>
#include <QSet>

#include <cmath>

namespace {
const char kEquipmentList[] = "EquipmentAr";
const char kEquipmentPrefix[] = "Equipment";
const QString kPipe = QStringLiteral("PIPE");
const char kElePoint[] = "ELE_POINT";
const char kModel[] = "Model";

QString NodeKey(int index)
{
    return FormatC("%s%d", kEquipmentPrefix, index);
}

// The pipe to the parent, below "PIPE".
void WritePipe(CKeyedTreeWriter& file, const PIPE& pipe)
{
    CUnorderedNode node;
    node.Text("m_szLiquitPipe", DiameterSignForFile(pipe.m_szLiquitPipe))
        .Text("m_szGasPipe", DiameterSignForFile(pipe.m_szGasPipe))
        .Text("m_szGasPipe1", DiameterSignForFile(pipe.m_szGasPipe1))
        .Int("m_nBowCount", pipe.m_nBowCount)
        .Int("m_nValveCount", pipe.m_nValveCount)
        .Int("m_nOilElbowCount", pipe.m_nOilElbowCount)
        .Real("m_dbLength", pipe.m_dbLength);
    node.Write(file);
}

// A stored number that is not finite (a damaged or hand-made file) leaves the value as it was:
// NaN fails no comparison, so it would slip through every length and height check.
void GetFiniteDouble(const CIDPExHandle& node, const QString& key, double& value)
{
    double stored = value;
    if (node.GetDouble(key, stored) && std::isfinite(stored))
        value = stored;
}

void GetFinitePoint3(const CIDPExHandle& node, const QString& key, Point3D& point)
{
    double x = point.x, y = point.y, z = point.z;
    if (!node.GetPoint3(key, x, y, z))
        return;
    if (std::isfinite(x))
        point.x = x;
    if (std::isfinite(y))
        point.y = y;
    if (std::isfinite(z))
        point.z = z;
}

void LoadPipe(const CIDPExHandle& node, PIPE& pipe, bool keepSecondGasPipe)
{
    node.GetString(QStringLiteral("m_szLiquitPipe"), pipe.m_szLiquitPipe);
    node.GetString(QStringLiteral("m_szGasPipe"), pipe.m_szGasPipe);
    node.GetString(QStringLiteral("m_szGasPipe1"), pipe.m_szGasPipe1);
    pipe.m_szLiquitPipe = NormalizeDiameterSign(pipe.m_szLiquitPipe);
    pipe.m_szGasPipe = NormalizeDiameterSign(pipe.m_szGasPipe);
    pipe.m_szGasPipe1 = keepSecondGasPipe ? NormalizeDiameterSign(pipe.m_szGasPipe1) : QString();
    node.GetInt(QStringLiteral("m_nBowCount"), pipe.m_nBowCount);
    node.GetInt(QStringLiteral("m_nValveCount"), pipe.m_nValveCount);
    node.GetInt(QStringLiteral("m_nOilElbowCount"), pipe.m_nOilElbowCount);
    GetFiniteDouble(node, QStringLiteral("m_dbLength"), pipe.m_dbLength);
}

void SavePoint(CUnorderedNode& node, const char* key, const QPoint& point)
{
    node.Point(key, point.x(), point.y());
}

// Kinds that may hang in a slot: everything real but the outdoor unit.
bool CanBeChild(const CEquipmentMap* node)
{
    return node && node->m_nStyle >= kInUnitNode && node->m_nStyle <= kMSBoxNode;
}

void DeleteNodes(QList<CEquipmentMap*>& nodes)
{
    qDeleteAll(nodes);
    nodes.clear();
}
} // namespace

CEquipmentMap* CreateNetworkNode(int kind)
{
    switch (kind) {
    case kOutUnitNode: return new COutUnitMap;
    case kInUnitNode: return new CInUnitMap;
    case kTwoWayJointNode: return new CMP2Map;
    case kFourWayNode: return new CMP4Map;
    case kMSBoxNode: return new CMSMap;
    default: return nullptr;
    }
}

void SettleFourWayCount(CEquipmentMap& map)
{
    auto* distributor = dynamic_cast<CMP4Map*>(&map);
    if (!distributor || (distributor->m_nCount >= 1 && distributor->m_nCount <= 4))
        return;
    int count = 1;
    for (int s = 0; s < distributor->SlotCount(); ++s) {
        const CEquipmentMap* child = distributor->GetSlot(s);
        if (child && child->m_nStyle != kEmptySlotNode)
            count = s + 1;
    }
    distributor->m_nCount = count;
}

QList<const char*> SlotKeysOfKind(int kind)
{
    switch (kind) {
    case kOutUnitNode:
    case kMSBoxNode:
        return {"NEXTEQUIPMENT"};
    case kTwoWayJointNode: // slot order: right, left
        return {"RIGHT_EQUIPMENT", "LEFT_EQUIPMENT"};
    case kFourWayNode:
        return {"NEXTEQUIPMENT1", "NEXTEQUIPMENT2", "NEXTEQUIPMENT3", "NEXTEQUIPMENT4"};
    default:
        return {};
    }
}

void SaveNodeKeys(CUnorderedNode& node, const CEquipmentMap& map, const QList<CEquipmentMap*>& nodes,
                  const NetworkContext& context)
{
    node.Int("m_nTemp", map.m_nTemp)
        .Int("m_nWidth", map.m_nWidth)
        .Int("m_nHeight", map.m_nHeight)
        .Text("m_szFileName", map.m_szFileName)
        .Int("m_nStyle", map.m_nStyle)
        .Int("m_nNo", map.m_nNo)
        // Both flags share one key; the second one is what the file keeps.
        .Int("m_bSelected", map.m_bSelected[1])
        .Point3("m_Coordinate", map.m_Coordinate.x, map.m_Coordinate.y, map.m_Coordinate.z);
    SavePoint(node, "m_LeftPt", map.m_LeftPt);
    SavePoint(node, "m_RightPt", map.m_RightPt);
    SavePoint(node, "m_TopPt", map.m_TopPt);
    SavePoint(node, "m_BottomPt", map.m_BottomPt);
    node.Written("PIPE", [&map](CKeyedTreeWriter& file) { WritePipe(file, map.m_Pipe); });

    const QList<const char*> slotKeys = SlotKeysOfKind(map.m_nStyle);
    for (int i = 0; i < slotKeys.size() && i < map.SlotCount(); ++i)
        node.Int(slotKeys[i], int(nodes.indexOf(map.GetSlot(i))));

    if (auto* outdoor = dynamic_cast<const COutUnitMap*>(&map)) {
        if (outdoor->m_bHasWiringBox)
            SavePoint(node, kElePoint, outdoor->m_ElePoint);
    } else if (auto* indoor = dynamic_cast<const CInUnitMap*>(&map)) {
        const int row = context.rowPositionOfUnit ? context.rowPositionOfUnit(indoor->m_pUnit) : -1;
        node.Int("InUnitIndex", row)
            .Text("m_szControlModel", indoor->m_szControlModel)
            .Text("RoomName", indoor->m_szRoomName);
        if (indoor->m_bHasWiringBox)
            SavePoint(node, kElePoint, indoor->m_ElePoint);
    } else if (auto* joint = dynamic_cast<const CMP2Map*>(&map)) {
        node.Text(kModel, joint->m_szModel);
    } else if (auto* box = dynamic_cast<const CMSMap*>(&map)) {
        node.Text(kModel, box->m_szModel);
    } else if (auto* distributor = dynamic_cast<const CMP4Map*>(&map)) {
        node.Text(kModel, distributor->m_szModel).Int("Count", distributor->m_nCount);
    }
}

void LoadNodeKeys(const CIDPExHandle& node, CEquipmentMap& map, bool keepSecondGasPipe)
{
    node.GetInt(QStringLiteral("m_nTemp"), map.m_nTemp);
    // "m_nWidth" and "m_nHeight" are not read: every kind has its one size.
    node.GetString(QStringLiteral("m_szFileName"), map.m_szFileName);
    node.GetInt(QStringLiteral("m_nNo"), map.m_nNo);
    if (node.GetInt(QStringLiteral("m_bSelected"), map.m_bSelected[0]))
        map.m_bSelected[1] = map.m_bSelected[0];
    GetFinitePoint3(node, QStringLiteral("m_Coordinate"), map.m_Coordinate);
    node.GetPoint(QStringLiteral("m_LeftPt"), map.m_LeftPt);
    node.GetPoint(QStringLiteral("m_RightPt"), map.m_RightPt);
    node.GetPoint(QStringLiteral("m_TopPt"), map.m_TopPt);
    node.GetPoint(QStringLiteral("m_BottomPt"), map.m_BottomPt);
    if (auto pipeNode = node.GetNode(kPipe))
        LoadPipe(*pipeNode, map.m_Pipe, keepSecondGasPipe);
    else if (!keepSecondGasPipe)
        map.m_Pipe.m_szGasPipe1.clear();

    if (auto* outdoor = dynamic_cast<COutUnitMap*>(&map)) {
        node.GetPoint(kElePoint, outdoor->m_ElePoint);
    } else if (auto* indoor = dynamic_cast<CInUnitMap*>(&map)) {
        node.GetString(QStringLiteral("m_szControlModel"), indoor->m_szControlModel);
        node.GetString(QStringLiteral("RoomName"), indoor->m_szRoomName);
        node.GetPoint(kElePoint, indoor->m_ElePoint);
    } else if (auto* joint = dynamic_cast<CMP2Map*>(&map)) {
        node.GetString(kModel, joint->m_szModel);
    } else if (auto* box = dynamic_cast<CMSMap*>(&map)) {
        node.GetString(kModel, box->m_szModel);
    } else if (auto* distributor = dynamic_cast<CMP4Map*>(&map)) {
        node.GetString(kModel, distributor->m_szModel);
        node.GetInt(QStringLiteral("Count"), distributor->m_nCount);
    }
}

void SaveNetwork(CUnorderedNode& systemNode, const QList<CEquipmentMap*>& nodes, const NetworkContext& context)
{
    systemNode.Written(kEquipmentList, [&nodes, &context](CKeyedTreeWriter& file) {
        WriteList(file, QLatin1StringView(kEquipmentPrefix), int(nodes.size()), [&](int position, QLatin1StringView) {
            CUnorderedNode node;
            SaveNodeKeys(node, *nodes[position], nodes, context);
            node.Write(file);
        });
    });
}

bool LoadNetwork(const CIDPExHandle& systemNode, const NetworkContext& context, QList<CEquipmentMap*>& nodes)
{
    DeleteNodes(nodes);
    auto listNode = systemNode.GetNode(kEquipmentList);
    if (!listNode)
        return true;
    int count = 0;
    listNode->GetInt(QString(), count);
    if (!IsSoundStoredCount(count))
        return false;

    // First pass: the nodes the file describes well enough, keyed by their place in the file,
    // because the links count the nodes as they were written.
    QHash<int, CEquipmentMap*> byFilePosition;
    QHash<CEquipmentMap*, CIDPExHandle> handles;
    for (int i = 0; i < count; ++i) {
        auto node = listNode->GetNode(NodeKey(i));
        if (!node)
            continue;
        int kind = kEmptySlotNode;
        node->GetInt(QStringLiteral("m_nStyle"), kind);
        CEquipmentMap* map = CreateNetworkNode(kind);
        if (!map)
            continue;
        LoadNodeKeys(*node, *map, context.keepSecondGasPipe);
        map->m_pSystem = context.owner;
        if (auto* outdoor = dynamic_cast<COutUnitMap*>(map)) {
            outdoor->m_pUnit = context.outUnit;
        } else if (auto* indoor = dynamic_cast<CInUnitMap*>(map)) {
            int row = -1;
            node->GetInt(QStringLiteral("InUnitIndex"), row);
            indoor->m_pUnit = row >= 0 && context.unitOfRowPosition ? context.unitOfRowPosition(row) : nullptr;
            if (!indoor->m_pUnit) {
                delete map;
                continue;
            }
        }
        byFilePosition.insert(i, map);
        handles.insert(map, *node);
        nodes.append(map);
    }
    if (nodes.isEmpty())
        return true;
    if (nodes.first()->m_nStyle != kOutUnitNode) {
        DeleteNodes(nodes);
        return false;
    }

    // Second pass: links. A child is taken once; a second parent refuses the file.
    QSet<CEquipmentMap*> linked;
    for (CEquipmentMap* map : std::as_const(nodes)) {
        const CIDPExHandle& node = *handles.constFind(map);
        const QList<const char*> slotKeys = SlotKeysOfKind(map->m_nStyle);
        for (int s = 0; s < slotKeys.size(); ++s) {
            int position = -1;
            node.GetInt(QString::fromLatin1(slotKeys[s]), position);
            CEquipmentMap* child = byFilePosition.value(position, nullptr);
            if (!CanBeChild(child))
                continue;
            if (child == map || linked.contains(child)) {
                DeleteNodes(nodes);
                return false;
            }
            linked.insert(child);
            map->SetSlot(s, child);
        }
    }

    // An outdoor unit written without its link takes the node after it, when that node is free.
    int rootLink = 0;
    handles.constFind(nodes.first())->GetInt(QStringLiteral("NEXTEQUIPMENT"), rootLink);
    if (rootLink == -1 && nodes.size() > 1 && CanBeChild(nodes.at(1)) && !linked.contains(nodes.at(1)))
        nodes.first()->SetSlot(COutUnitMap::kNext, nodes.at(1));

    // With one parent each and a root that is nobody's child, a node whose parents never reach
    // the root sits on a cycle or below a node that was left out.
    QList<CEquipmentMap*> kept;
    for (CEquipmentMap* map : std::as_const(nodes)) {
        QSet<CEquipmentMap*> seen;
        CEquipmentMap* walk = map;
        while (walk && walk != nodes.first() && !seen.contains(walk)) {
            seen.insert(walk);
            walk = walk->m_pParent;
        }
        if (walk && walk != nodes.first()) {
            DeleteNodes(nodes);
            return false;
        }
        if (walk)
            kept.append(map);
    }
    for (CEquipmentMap* map : std::as_const(nodes)) {
        if (!kept.contains(map)) {
            // Out of its parent's slot before it goes, so no slot keeps a deleted node.
            if (CEquipmentMap* parent = map->m_pParent)
                for (int s = 0; s < parent->SlotCount(); ++s)
                    if (parent->GetSlot(s) == map)
                        parent->ClearSlot(s);
        }
    }
    for (CEquipmentMap* map : std::as_const(nodes))
        if (!kept.contains(map))
            delete map;
    nodes = kept;
    for (CEquipmentMap* map : std::as_const(nodes))
        SettleFourWayCount(*map);
    return true;
}
