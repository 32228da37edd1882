#include "model/systems/NetworkStorage.h"

#include "foundation/NumberRules.h"
#include "model/network/NetworkNodes.h"
#include "model/network/NodeKeys.h"
#include "model/project/StoredCounts.h"
#include "model/storage/KeyedTreeLists.h"
#include "model/storage/StoredReal.h"
#include "model/storage/UnorderedNode.h"
#include "model/systems/NetworkDamage.h"

#include <QSet>

#include <optional>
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

// A text or a value cut short in a real's place is damage; an integer is the number it is.
std::optional<double> StoredReal(const CNodeView& node, const char* key)
{
    const CNodeView child = node.IsNull() ? CNodeView() : node.Child(QByteArrayView(key));
    if (child.IsNull())
        return std::nullopt;
    return ReadStoredReal(child.Value());
}

std::optional<int> StoredInt(const CNodeView& node, const char* key)
{
    const CNodeView child = node.IsNull() ? CNodeView() : node.Child(QByteArrayView(key));
    qint32 value = 0;
    if (child.IsNull() || child.Value().size() != qsizetype(sizeof(qint32)) || !child.ReadInt(value))
        return std::nullopt;
    return value;
}

// The stored numbers of a node that a network cannot have (missing, wrongly typed, not finite or
// out of their range) go back to a new node's values, each kind of them told at the node: pipe
// lengths of 0 to 10000 m (what the pipe panel takes), heights of -1000 to 1000 m (what the unit
// panels take), positions in the drawing anywhere finite, fitting counts of 0 to 999 and a
// distributor's unit count of 1 to 4.
void SettleStoredNumbers(const CNodeView& node, CEquipmentMap& map, NetworkDamage& found, int position)
{
    constexpr int kMostFittings = 999;
    const PIPE fresh;
    const CNodeView pipe = node.Child(QByteArrayView("PIPE"));
    bool numbersReplaced = false;
    const std::optional<double> length = StoredReal(pipe, "m_dbLength");
    if (!length || !IsInRange(*length, NumberField::PipeLength)) {
        map.m_Pipe.m_dbLength = fresh.m_dbLength;
        numbersReplaced = true;
    }
    const CNodeView point = node.Child(QByteArrayView("m_Coordinate"));
    const std::optional<double> x = StoredReal(point, "X");
    const std::optional<double> y = StoredReal(point, "Y");
    const std::optional<double> z = StoredReal(point, "Z");
    // Each coordinate on its own: one damaged leaves the others as stored.
    const bool heightSound = z && IsInRange(*z, NumberField::InstallationHeight);
    for (auto [read, kept] : {std::pair{x, &map.m_Coordinate.x}, std::pair{y, &map.m_Coordinate.y},
                              std::pair{heightSound ? z : std::nullopt, &map.m_Coordinate.z}}) {
        *kept = read.value_or(0.0);
        numbersReplaced = numbersReplaced || !read;
    }
    if (numbersReplaced)
        found.Add(NetworkDamage::NumbersReplaced, position);

    bool fittingsReplaced = false;
    for (auto [key, count] : {std::pair{"m_nBowCount", &map.m_Pipe.m_nBowCount},
                              std::pair{"m_nValveCount", &map.m_Pipe.m_nValveCount},
                              std::pair{"m_nOilElbowCount", &map.m_Pipe.m_nOilElbowCount}}) {
        const std::optional<int> stored = StoredInt(pipe, key);
        if (!stored || *stored < 0 || *stored > kMostFittings) {
            *count = 0;
            fittingsReplaced = true;
        }
    }
    if (fittingsReplaced)
        found.Add(NetworkDamage::FittingsReplaced, position);

    if (auto* distributor = dynamic_cast<CMP4Map*>(&map)) {
        const std::optional<int> count = StoredInt(node, "Count");
        if (!count || *count < 1 || *count > distributor->SlotCount()) {
            // Settled once the slots are linked.
            distributor->m_nCount = 0;
            found.Add(NetworkDamage::CountReplaced, position);
        }
    }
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
    // The place of the unit's box in the wiring drawing, only while the box exists or the place
    // read from the file has not been replaced by the drawing's: a project opened and saved keeps it.
    if (outdoor && (outdoor->m_bHasWiringBox || outdoor->m_bKeepsStoredPlace))
        node.Point(kElePoint, outdoor->m_ElePoint.x(), outdoor->m_ElePoint.y());
    else if (indoor && (indoor->m_bHasWiringBox || indoor->m_bKeepsStoredPlace))
        node.Point(kElePoint, indoor->m_ElePoint.x(), indoor->m_ElePoint.y());
}

void LoadNodeKeys(const CNodeView& node, CEquipmentMap& map, bool keepSecondGasPipe)
{
    ReadNodeKeys(map, node);
    if (!keepSecondGasPipe)
        map.m_Pipe.m_szGasPipe1.clear();
    auto* outdoor = dynamic_cast<COutUnitMap*>(&map);
    auto* indoor = dynamic_cast<CInUnitMap*>(&map);
    bool* kept = outdoor ? &outdoor->m_bKeepsStoredPlace : indoor ? &indoor->m_bKeepsStoredPlace : nullptr;
    QPoint* place = outdoor ? &outdoor->m_ElePoint : indoor ? &indoor->m_ElePoint : nullptr;
    if (place)
        if (const CNodeView stored = node.Child(QByteArrayView(kElePoint)); !stored.IsNull())
            *kept = ReadPoint(stored, *place);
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
        SettleStoredNumbers(node, *map, found, i);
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
