#include "model/systems/NetworkStorage.h"

#include "model/network/NetworkNodes.h"
#include "model/network/NodeKeys.h"
#include "model/project/StoredCounts.h"
#include "model/storage/KeyedTreeLists.h"
#include "model/storage/UnorderedNode.h"

#include <QHash>
#include <QSet>

namespace {
const char kEquipmentList[] = "EquipmentAr";
const char kEquipmentPrefix[] = "Equipment";
const char kElePoint[] = "ELE_POINT";

// A missing or short value leaves the integer as it was.
void ReadIntChild(const CNodeView& node, const char* key, int& value)
{
    if (const CNodeView child = node.Child(QByteArrayView(key)); !child.IsNull())
        child.ReadInt(value);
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
    AddNodeKeys(map, node);
    const QList<const char*> slotKeys = SlotKeysOfKind(map.m_nStyle);
    for (int i = 0; i < slotKeys.size() && i < map.SlotCount(); ++i)
        node.Int(slotKeys[i], int(nodes.indexOf(map.GetSlot(i))));
    const auto* outdoor = dynamic_cast<const COutUnitMap*>(&map);
    const auto* indoor = dynamic_cast<const CInUnitMap*>(&map);
    if (indoor)
        node.Int("InUnitIndex", context.rowPositionOfUnit ? context.rowPositionOfUnit(indoor->m_pUnit) : -1);
    // The place of the unit's box in the wiring drawing, only while the box exists.
    if (outdoor && outdoor->m_bHasWiringBox)
        node.Point(kElePoint, outdoor->m_ElePoint.x(), outdoor->m_ElePoint.y());
    else if (indoor && indoor->m_bHasWiringBox)
        node.Point(kElePoint, indoor->m_ElePoint.x(), indoor->m_ElePoint.y());
}

void LoadNodeKeys(const CNodeView& node, CEquipmentMap& map, bool keepSecondGasPipe)
{
    ReadNodeKeys(map, node);
    if (!keepSecondGasPipe)
        map.m_Pipe.m_szGasPipe1.clear();
    auto* outdoor = dynamic_cast<COutUnitMap*>(&map);
    auto* indoor = dynamic_cast<CInUnitMap*>(&map);
    if (QPoint* place = outdoor ? &outdoor->m_ElePoint : indoor ? &indoor->m_ElePoint : nullptr)
        if (const CNodeView stored = node.Child(QByteArrayView(kElePoint)); !stored.IsNull())
            ReadPoint(stored, *place);
}

void WriteNetwork(CKeyedTreeWriter& file, const QList<CEquipmentMap*>& nodes, const NetworkContext& context)
{
    WriteList(file, QLatin1StringView(kEquipmentPrefix), int(nodes.size()), [&](int position, QLatin1StringView) {
        CUnorderedNode node;
        SaveNodeKeys(node, *nodes[position], nodes, context);
        node.Write(file);
    });
}

bool LoadNetwork(const CNodeView& systemNode, const NetworkContext& context, QList<CEquipmentMap*>& nodes)
{
    DeleteNodes(nodes);
    const CNodeView listNode = systemNode.Child(QByteArrayView(kEquipmentList));
    if (listNode.IsNull())
        return true;
    int count = 0;
    listNode.ReadInt(count);
    if (!IsSoundStoredCount(count))
        return false;
    const std::vector<CNodeView> entries = ListEntries(listNode, QByteArrayView(kEquipmentPrefix), count);

    // First pass: the nodes the file describes well enough, keyed by their place in the file,
    // because the links count the nodes as they were written.
    QHash<int, CEquipmentMap*> byFilePosition;
    QHash<CEquipmentMap*, CNodeView> views;
    for (int i = 0; i < count; ++i) {
        const CNodeView& node = entries[size_t(i)];
        if (node.IsNull())
            continue;
        int kind = kEmptySlotNode;
        ReadIntChild(node, "m_nStyle", kind);
        CEquipmentMap* map = CreateNetworkNode(kind);
        if (!map)
            continue;
        LoadNodeKeys(node, *map, context.keepSecondGasPipe);
        map->m_pSystem = context.owner;
        if (auto* outdoor = dynamic_cast<COutUnitMap*>(map)) {
            outdoor->m_pUnit = context.outUnit;
        } else if (auto* indoor = dynamic_cast<CInUnitMap*>(map)) {
            int row = -1;
            ReadIntChild(node, "InUnitIndex", row);
            indoor->m_pUnit = row >= 0 && context.unitOfRowPosition ? context.unitOfRowPosition(row) : nullptr;
            if (!indoor->m_pUnit) {
                delete map;
                continue;
            }
        }
        byFilePosition.insert(i, map);
        views.insert(map, node);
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
        const CNodeView& node = *views.constFind(map);
        const QList<const char*> slotKeys = SlotKeysOfKind(map->m_nStyle);
        for (int s = 0; s < slotKeys.size(); ++s) {
            int position = -1;
            ReadIntChild(node, slotKeys[s], position);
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
    ReadIntChild(*views.constFind(nodes.first()), "NEXTEQUIPMENT", rootLink);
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
