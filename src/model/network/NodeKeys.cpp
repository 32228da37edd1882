#include "model/network/NodeKeys.h"

#include "foundation/DiameterSign.h"
#include "model/network/NetworkNodes.h"
#include "model/storage/KeyTable.h"

#include <cmath>
#include <type_traits>

namespace {
// The file writes every diameter sign as "@"; a read size takes the sign of memory.
void WritePipe(const CEquipmentMap& map, CKeyedTreeWriter& file)
{
    PIPE forFile(map.m_Pipe);
    for (QString* size : {&forFile.m_szLiquitPipe, &forFile.m_szGasPipe, &forFile.m_szGasPipe1})
        *size = DiameterSignForFile(*size);
    PIPE::Keys().Write(forFile, file, QLatin1StringView());
}

// A stored number that is not finite (a damaged or hand-made file) leaves the value as it was:
// NaN fails no comparison, so it would slip through every length and height check.
void ReadPipe(CEquipmentMap& map, const CNodeView& node)
{
    PIPE& pipe = map.m_Pipe;
    const double length = pipe.m_dbLength;
    PIPE::Keys().Read(pipe, node);
    if (!std::isfinite(pipe.m_dbLength))
        pipe.m_dbLength = length;
    for (QString* size : {&pipe.m_szLiquitPipe, &pipe.m_szGasPipe, &pipe.m_szGasPipe1})
        *size = NormalizeDiameterSign(*size);
}

void CopyPipe(CEquipmentMap& to, const CEquipmentMap& from)
{
    PIPE::Keys().Copy(to.m_Pipe, from.m_Pipe);
}

void ReadCoordinate(CEquipmentMap& map, const CNodeView& node)
{
    Point3D& point = map.m_Coordinate;
    double x = point.x, y = point.y, z = point.z;
    if (!ReadPoint3(node, x, y, z))
        return;
    for (auto [read, kept] : {std::pair{x, &point.x}, std::pair{y, &point.y}, std::pair{z, &point.z}})
        if (std::isfinite(read))
            *kept = read;
}

// The node as the class, const as the node is; null for a node of another class.
template <typename Node, typename Map>
auto As(Map& map)
{
    if constexpr (std::is_const_v<Map>)
        return dynamic_cast<const Node*>(&map);
    else
        return dynamic_cast<Node*>(&map);
}

// Calls use(keys, node) with the node as its own class and that class's key list.
template <typename Map, typename Use>
void UseKindKeys(Map& map, Use&& use)
{
    if (auto* outdoor = As<COutUnitMap>(map))
        use(COutUnitMap::Keys(), *outdoor);
    else if (auto* indoor = As<CInUnitMap>(map))
        use(CInUnitMap::Keys(), *indoor);
    else if (auto* joint = As<CMP2Map>(map))
        use(CMP2Map::Keys(), *joint);
    else if (auto* distributor = As<CMP4Map>(map))
        use(CMP4Map::Keys(), *distributor);
    else if (auto* box = As<CMSMap>(map))
        use(CMSMap::Keys(), *box);
}
} // namespace

const CKeyTable<CEquipmentMap>& CEquipmentMap::Keys()
{
    // Size and kind are written for the file's readers but never read: they are the class's.
    static const CKeyTable<CEquipmentMap> keys = CKeyTable<CEquipmentMap>()
        .Int("m_nTemp", &CEquipmentMap::m_nTemp)
        .Written("m_nWidth", [](const CEquipmentMap& map, CKeyedTreeWriter& file) { file.Int(map.m_nWidth); })
        .Copied(&CEquipmentMap::m_nWidth)
        .Written("m_nHeight", [](const CEquipmentMap& map, CKeyedTreeWriter& file) { file.Int(map.m_nHeight); })
        .Copied(&CEquipmentMap::m_nHeight)
        .Text("m_szFileName", &CEquipmentMap::m_szFileName)
        .Written("m_nStyle", [](const CEquipmentMap& map, CKeyedTreeWriter& file) { file.Int(map.m_nStyle); })
        .Int("m_nNo", &CEquipmentMap::m_nNo)
        // Both flags share one key; the second one is what the file keeps, read into both.
        .Written(
            "m_bSelected", [](const CEquipmentMap& map, CKeyedTreeWriter& file) { file.Int(map.m_bSelected[1]); },
            [](CEquipmentMap& map, const CNodeView& node) {
                if (node.ReadInt(map.m_bSelected[0]))
                    map.m_bSelected[1] = map.m_bSelected[0];
            },
            [](CEquipmentMap& to, const CEquipmentMap& from) {
                to.m_bSelected[0] = from.m_bSelected[0];
                to.m_bSelected[1] = from.m_bSelected[1];
            })
        .Written(
            "m_Coordinate",
            [](const CEquipmentMap& map, CKeyedTreeWriter& file) {
                WritePoint3(file, map.m_Coordinate.x, map.m_Coordinate.y, map.m_Coordinate.z);
            },
            ReadCoordinate, [](CEquipmentMap& to, const CEquipmentMap& from) { to.m_Coordinate = from.m_Coordinate; })
        .Point("m_LeftPt", &CEquipmentMap::m_LeftPt)
        .Point("m_RightPt", &CEquipmentMap::m_RightPt)
        .Point("m_TopPt", &CEquipmentMap::m_TopPt)
        .Point("m_BottomPt", &CEquipmentMap::m_BottomPt)
        .Written("PIPE", WritePipe, ReadPipe, CopyPipe);
    return keys;
}

// The place in the wiring drawing ("ELE_POINT") is copied here and kept by the network's
// storage, which writes it only while the node has a wiring box.
const CKeyTable<COutUnitMap>& COutUnitMap::Keys()
{
    static const CKeyTable<COutUnitMap> keys = CKeyTable<COutUnitMap>().Copied(&COutUnitMap::m_ElePoint);
    return keys;
}

const CKeyTable<CInUnitMap>& CInUnitMap::Keys()
{
    static const CKeyTable<CInUnitMap> keys = CKeyTable<CInUnitMap>()
        .Text("m_szControlModel", &CInUnitMap::m_szControlModel, KeyCopy::No)
        .Text("RoomName", &CInUnitMap::m_szRoomName)
        .Copied(&CInUnitMap::m_ElePoint);
    return keys;
}

const CKeyTable<CMP2Map>& CMP2Map::Keys()
{
    static const CKeyTable<CMP2Map> keys = CKeyTable<CMP2Map>().Text("Model", &CMP2Map::m_szModel);
    return keys;
}

const CKeyTable<CMP4Map>& CMP4Map::Keys()
{
    static const CKeyTable<CMP4Map> keys =
        CKeyTable<CMP4Map>().Text("Model", &CMP4Map::m_szModel).Int("Count", &CMP4Map::m_nCount);
    return keys;
}

const CKeyTable<CMSMap>& CMSMap::Keys()
{
    static const CKeyTable<CMSMap> keys = CKeyTable<CMSMap>().Text("Model", &CMSMap::m_szModel);
    return keys;
}

void AddNodeKeys(const CEquipmentMap& map, CUnorderedNode& node)
{
    CEquipmentMap::Keys().AddTo(map, node);
    UseKindKeys(map, [&node](const auto& keys, const auto& kind) { keys.AddTo(kind, node); });
}

void ReadNodeKeys(CEquipmentMap& map, const CNodeView& node)
{
    CEquipmentMap::Keys().Read(map, node);
    UseKindKeys(map, [&node](const auto& keys, auto& kind) { keys.Read(kind, node); });
}

void CopyNodeKeys(CEquipmentMap& to, const CEquipmentMap& from)
{
    CEquipmentMap::Keys().Copy(to, from);
    UseKindKeys(to, [&from](const auto& keys, auto& kind) {
        if (auto* source = dynamic_cast<const std::remove_reference_t<decltype(kind)>*>(&from))
            keys.Copy(kind, *source);
    });
}
