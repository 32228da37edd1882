#include "model/systems/NetworkStorage.h"

#include "model/network/NetworkNodes.h"
#include "model/network/NodeKeys.h"
#include "model/project/StoredCounts.h"
#include "model/storage/KeyedTreeLists.h"
#include "model/storage/UnorderedNode.h"
#include "model/systems/NetworkDamage.h"

#include <QSet>

#include <cmath>
#include <vector>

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

// A pipe length or coordinate the node's reader could not take: it keeps its default instead.
bool HoldsNonFiniteNumbers(const CNodeView& node)
{
    double x = 0, y = 0, z = 0;
    if (const CNodeView point = node.Child(QByteArrayView("m_Coordinate")); !point.IsNull())
        ReadPoint3(point, x, y, z);
    double length = 0;
    if (const CNodeView pipe = node.Child(QByteArrayView("PIPE")); !pipe.IsNull())
        if (const CNodeView stored = pipe.Child(QByteArrayView("m_dbLength")); !stored.IsNull())
            stored.ReadReal(length);
    return !std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z) || !std::isfinite(length);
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
    // The place of the unit's box in the wiring drawing, while the box exists or as the file had it.
    if (outdoor && (outdoor->m_bHasWiringBox || outdoor->m_bElePointFromFile))
        node.Point(kElePoint, outdoor->m_ElePoint.x(), outdoor->m_ElePoint.y());
    else if (indoor && (indoor->m_bHasWiringBox || indoor->m_bElePointFromFile))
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
        if (const CNodeView stored = node.Child(QByteArrayView(kElePoint)); !stored.IsNull()) {
            ReadPoint(stored, *place);
            (outdoor ? outdoor->m_bElePointFromFile : indoor->m_bElePointFromFile) = true;
        }
}

void WriteNetwork(CKeyedTreeWriter& file, const QList<CEquipmentMap*>& nodes, const NetworkContext& context)
{
    WriteList(file, QLatin1StringView(kEquipmentPrefix), int(nodes.size()), [&](int position, QLatin1StringView) {
        CUnorderedNode node;
        SaveNodeKeys(node, *nodes[position], nodes, context);
        node.Write(file);
    });
}

bool LoadNetwork(const CNodeView& systemNode, const NetworkContext& context, QList<CEquipmentMap*>& nodes,
                 NetworkDamage* damage)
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
    NetworkDamage untold;
    NetworkDamage& found = damage ? *damage : untold;

    // First pass: the nodes the file describes well enough, by their place in the file, because
    // the links count the nodes as they were written.
    std::vector<CEquipmentMap*> byFilePosition(size_t(count), nullptr);
    std::vector<int> filePositions;   // of `nodes`, in step with it
    for (int i = 0; i < count; ++i) {
        const CNodeView& node = entries[size_t(i)];
        if (node.IsNull()) {
            found.Add(NetworkDamage::Missing, i);
            continue;
        }
        int kind = kEmptySlotNode;
        ReadIntChild(node, "m_nStyle", kind);
        CEquipmentMap* map = CreateNetworkNode(kind);
        if (!map) {
            found.Add(NetworkDamage::UnknownKind, i);
            continue;
        }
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
                found.Add(NetworkDamage::NoRow, i);
                continue;
            }
        }
        if (HoldsNonFiniteNumbers(node))
            found.Add(NetworkDamage::NumbersReplaced, i);
        byFilePosition[size_t(i)] = map;
        filePositions.push_back(i);
        nodes.append(map);
    }
    if (!nodes.isEmpty() && nodes.first()->m_nStyle != kOutUnitNode) {
        DeleteNodes(nodes);
        found.LeaveOutAll();
    }

    // Second pass: links. A child is taken once, by its first parent: nodes are new, so a node
    // with a parent is linked already.
    for (qsizetype n = 0; n < nodes.size(); ++n) {
        CEquipmentMap* map = nodes[n];
        const CNodeView& node = entries[size_t(filePositions[size_t(n)])];
        const QList<const char*> slotKeys = SlotKeysOfKind(map->m_nStyle);
        for (int s = 0; s < slotKeys.size(); ++s) {
            int position = -1;
            ReadIntChild(node, slotKeys[s], position);
            if (position == -1)
                continue;
            const bool inList = position >= 0 && position < count;
            CEquipmentMap* child = inList ? byFilePosition[size_t(position)] : nullptr;
            // A link to a node left out in the first pass is told with that node.
            if (inList && !child && !entries[size_t(position)].IsNull())
                continue;
            if (!CanBeChild(child) || child == map || child->m_pParent) {
                found.Add(NetworkDamage::LinkDropped, filePositions[size_t(n)]);
                continue;
            }
            map->SetSlot(s, child);
        }
    }

    // An outdoor unit written without its link takes the node after it, when that node is free.
    if (nodes.size() > 1) {
        int rootLink = 0;
        ReadIntChild(entries[size_t(filePositions.front())], "NEXTEQUIPMENT", rootLink);
        if (rootLink == -1 && CanBeChild(nodes.at(1)) && !nodes.at(1)->m_pParent)
            nodes.first()->SetSlot(COutUnitMap::kNext, nodes.at(1));
    }

    // What hangs from the outdoor unit is kept; the rest sits on a cycle or below a node that was
    // left out. Each node has one parent, so the walk down meets each node once.
    QSet<const CEquipmentMap*> connected;
    if (!nodes.isEmpty()) {
        connected.reserve(nodes.size());
        std::vector<const CEquipmentMap*> toVisit{nodes.first()};
        while (!toVisit.empty()) {
            const CEquipmentMap* map = toVisit.back();
            toVisit.pop_back();
            connected.insert(map);
            for (int s = 0; s < map->SlotCount(); ++s)
                if (const CEquipmentMap* child = map->GetSlot(s); CanBeChild(child) && !connected.contains(child))
                    toVisit.push_back(child);
        }
    }
    QList<CEquipmentMap*> kept;
    kept.reserve(connected.size());
    std::vector<CEquipmentMap*> apart;
    for (qsizetype n = 0; n < nodes.size(); ++n) {
        if (connected.contains(nodes[n])) {
            kept.append(nodes[n]);
        } else {
            apart.push_back(nodes[n]);
            found.Add(NetworkDamage::NotConnected, filePositions[size_t(n)]);
        }
    }
    // Out of their parents' slots before they go, so no slot keeps a deleted node.
    for (CEquipmentMap* map : apart)
        if (CEquipmentMap* parent = map->m_pParent)
            for (int s = 0; s < parent->SlotCount(); ++s)
                if (parent->GetSlot(s) == map)
                    parent->ClearSlot(s);
    qDeleteAll(apart);
    nodes = std::move(kept);
    for (CEquipmentMap* map : std::as_const(nodes))
        SettleFourWayCount(*map);
    return true;
}
