/*
 * Sets up a refrigerant system and carries it to and from the project file or over from another
 * system. One key table serves Save, Load and CopyFrom for the plain fields, while rows and nodes
 * are pointers and need relinking: Load turns stored positions back into them, and CopyFrom
 * creates the nodes first and joins them in a second pass. Nodes can point at units held in
 * m_OutUnit, in project rows or in m_arCopiedUnits, so the order in which these are cleared and
 * filled matters.
 */
#include "model/systems/UnitSystem.h"

#include "platform/NumberText.h"
#include "model/network/NetworkNodes.h"
#include "model/network/NodeKeys.h"
#include "model/project/Project.h"
#include "model/project/ProjectLookups.h"
#include "model/project/Room.h"
#include "model/project/RowData.h"
#include "model/project/StoredCounts.h"
#include "model/storage/KeyTable.h"
#include "model/storage/KeyedTreeLists.h"
#include "model/systems/DrawDirectMode.h"
#include "model/systems/NetworkDamage.h"
#include "model/systems/NetworkStorage.h"
#include "model/systems/SystemCalendar.h"
#include "model/systems/SystemFocus.h"
#include "model/systems/SystemStorage.h"

#include <unordered_set>

namespace {
const char kRowList[] = "RowList";
const char kRowIndex[] = "RowIndex";
const char kCalendar[] = "Calendar";

const QList<double>& NoHourLoads()
{
    static const QList<double> loads(kHoursOfYear, 0.0);
    return loads;
}

} // namespace

const CKeyTable<CUnitSystem>& CUnitSystem::Keys()
{
    return KeysOf(true);
}

const CKeyTable<CUnitSystem>& CUnitSystem::KeysOf(bool calendar)
{
    static const CKeyTable<CUnitSystem> keys = CKeyTable<CUnitSystem>()
        .Text("m_szSystemName", &CUnitSystem::m_szSystemName, KeyCopy::No)
        .Int("m_nSystemStyle", &CUnitSystem::m_nSystemStyle)
        .Text("m_szContents", &CUnitSystem::m_szContents)
        .Text("m_szRefrigerant", &CUnitSystem::m_szRefrigerant)
        .Written(
            "Unit", [](const CUnitSystem& system, CKeyedTreeWriter& file) { system.m_OutUnit.Write(file); },
            [](CUnitSystem& system, const CNodeView& node) { system.m_OutUnit.Read(node); },
            [](CUnitSystem& to, const CUnitSystem& from) { to.m_OutUnit.CopyFromOutUnit(from.m_OutUnit); })
        .Text("m_szEER", &CUnitSystem::m_szEER)
        .Int("m_bIsThree", &CUnitSystem::m_bIsThree, KeyCopy::No)
        .Int("m_bIsMP4", &CUnitSystem::m_bIsMP4, KeyCopy::No)
        // Rows by their place in the project's list, nodes linked by their place in the system's.
        .Written(kRowList,
                 [](const CUnitSystem& system, CKeyedTreeWriter& file) {
                     WriteList(file, QLatin1StringView(kRowIndex), int(system.m_RowList.size()),
                               [&](int position, QLatin1StringView) { file.Int(GetRowIndex(system.m_RowList[position])); });
                 })
        .Written("EquipmentAr", [](const CUnitSystem& system, CKeyedTreeWriter& file) {
            WriteNetwork(file, system.m_arEquipment, system.StorageContext());
        });
    // Extends a copy of the table above, so it has to be built second. The calendar gets no reader
    // here because Load reads it itself, to learn which days were replaced.
    static const CKeyTable<CUnitSystem> withCalendar =
        CKeyTable<CUnitSystem>(keys).Written(kCalendar, WriteSystemCalendar, nullptr, CopySystemCalendar);
    return calendar ? withCalendar : keys;
}

CUnitSystem::CUnitSystem(qint32 style)
    : m_nSystemStyle(style), m_dbSchedule(DefaultSchedule()), m_dbHourFactor(DefaultHourPrices()),
      m_dbHourLoad(NoHourLoads())
{
    m_Material.m_pSystem = this;
}

void* CUnitSystem::operator new(std::size_t size)
{
    return SystemStorage::Allocate(size);
}

void CUnitSystem::operator delete(void* memory, std::size_t size)
{
    // The virtual destructor makes this the size of the object's real class, so a larger derived
    // object goes back to the heap it came from and not into a pool slot.
    SystemStorage::Release(memory, size);
}

CUnitSystem::~CUnitSystem()
{
    // Nodes are deleted here, while the members they may point at still exist; m_arCopiedUnits is
    // freed only after this body. Clearing the row list drops pointers and deletes no row.
    DeleteAllEquipmentMaps();
    m_RowList.clear();
    DeleteIndoorSeries();
}

void CUnitSystem::SetCalculated(bool calculated)
{
    if (IsCalculated() == calculated)
        return;
    // The flag changes before the listeners are told, so one that asks IsCalculated sees the new
    // state.
    m_bCalculated = calculated ? 1 : 0;
    GetSystemFocus().CalculatedChanged(this);
}

void CUnitSystem::DeleteIndoorSeries()
{
    qDeleteAll(m_arIndoorSeries);
    m_arIndoorSeries.clear();
}

NetworkContext CUnitSystem::StorageContext() const
{
    NetworkContext context;
    context.rowPositionOfUnit = [this](const CUnit* unit) { return IndexOfRowByUnit(unit); };
    // The context serves both the const Save and the changing Load, hence the casts. It points
    // into this system and must not outlive it.
    context.outUnit = const_cast<COutUnit*>(&m_OutUnit);
    context.owner = const_cast<CUnitSystem*>(this);
    context.keepSecondGasPipe = m_bIsThree != 0;
    return context;
}

void CUnitSystem::Save(CKeyedTreeWriter& file) const
{
    KeysOf(!HasDefaultCalendar(*this)).Write(*this, file, QLatin1StringView());
}

bool CUnitSystem::Load(const CNodeView& node, NetworkDamage* damage)
{
    DeleteAllEquipmentMaps();
    // Follows the deletion of the nodes, since copied indoor nodes point at these units.
    m_arCopiedUnits.clear();
    m_RowList.clear();
    Keys().Read(*this, node);
    // The calendar is read here, where what it replaces can be told.
    if (const CNodeView calendar = node.Child(QByteArrayView(kCalendar)); !calendar.IsNull())
        for (const int day : ReadSystemCalendar(*this, calendar))
            if (damage)
                damage->Add(NetworkDamage::CalendarDays, day);

    // Rows by their place in the project's list. The nodes name rows by their place in this
    // list as written, so a row the file names wrongly, or names a second time, keeps its place
    // as a gap: one row is one unit, drawn once.
    const CProject* project = GetCurrentProject();
    const CNodeView rowList = node.Child(QByteArrayView(kRowList));
    int rowCount = 0;
    if (!rowList.IsNull())
        rowList.ReadInt(rowCount);
    // Checked before the count sizes the entry list and drives the loop. By now the keys have been
    // read and the old nodes and rows are gone.
    if (!IsSoundStoredCount(rowCount))
        return false;
    const std::vector<CNodeView> rowEntries =
        rowList.IsNull() ? std::vector<CNodeView>() : ListEntries(rowList, QByteArrayView(kRowIndex), rowCount);
    // Keeps the file's numbering, gaps included, while m_RowList takes only the rows found. In a
    // project of five rows, stored positions 2, 9, 2, 4 give row 2, gap, gap, row 4 here and rows
    // 2 and 4 in m_RowList; a node naming position 3 still gets row 4.
    QList<CRowData*> rowsAsWritten;
    std::unordered_set<const CRowData*> listed;
    for (int i = 0; i < rowCount; ++i) {
        // An entry that is missing keeps -1, fails the range check and becomes a gap.
        int position = -1;
        if (!rowEntries[size_t(i)].IsNull())
            rowEntries[size_t(i)].ReadInt(position);
        CRowData* row = project && position >= 0 && position < project->m_RowList.size()
                            ? project->m_RowList[position] : nullptr;
        if (row && !listed.insert(row).second) {
            rowsAsWritten.append(nullptr);
            if (damage)
                damage->Add(NetworkDamage::RowEntryRepeated, i);
            continue;
        }
        rowsAsWritten.append(row);
        if (row)
            m_RowList.append(row);
        else if (damage)
            damage->Add(NetworkDamage::RowEntryWithoutRow, i);
    }

    // Made after the keys are read, because keepSecondGasPipe comes from m_bIsThree.
    NetworkContext context = StorageContext();
    context.unitOfRowPosition = [&rowsAsWritten](int position) -> CUnit* {
        CRowData* row = position >= 0 && position < rowsAsWritten.size() ? rowsAsWritten[position] : nullptr;
        return row ? &row->m_Unit : nullptr;
    };
    return LoadNetwork(node, context, m_arEquipment, damage);
}

void CUnitSystem::SaveEquipmentMap(CUnorderedNode& node, const CEquipmentMap& map) const
{
    SaveNodeKeys(node, map, m_arEquipment, StorageContext());
}

void CUnitSystem::LoadEquipmentMap(const CNodeView& node, CEquipmentMap& map) const
{
    LoadNodeKeys(node, map, m_bIsThree != 0);
    SettleFourWayCount(map);
}

void CUnitSystem::CopyFrom(const CUnitSystem& source)
{
    // Copying onto itself would delete the very rows and nodes to be copied.
    if (&source == this)
        return;
    Keys().Copy(*this, source);

    DeleteIndoorSeries();
    for (const CUnit* series : source.m_arIndoorSeries) {
        auto* copy = new CUnit;
        copy->CopyFrom(*series);
        m_arIndoorSeries.append(copy);
    }

    // DeleteProjectRow takes each row out of m_RowList, so the walk goes over a copy of the list.
    const QList<CRowData*> oldRows = m_RowList;
    for (CRowData* row : oldRows)
        DeleteProjectRow(row);
    m_RowList.clear();
    DeleteAllEquipmentMaps();
    m_arCopiedUnits.clear();

    for (const CEquipmentMap* from : source.m_arEquipment) {
        CEquipmentMap* node = CreateNetworkNode(from->m_nStyle);
        // A style that yields no node is left out, which makes this list shorter than the source's
        // and skips the linking below.
        if (!node)
            continue;
        CopyNodeKeys(*node, *from);
        node->m_pSystem = this;
        m_arEquipment.append(node);

        if (auto* outdoor = dynamic_cast<COutUnitMap*>(node)) {
            // The copy shows this system's own outdoor unit, already filled by the key copy, not
            // the source's.
            outdoor->m_pUnit = &m_OutUnit;
        } else if (auto* indoor = dynamic_cast<CInUnitMap*>(node)) {
            const auto* fromIndoor = static_cast<const CInUnitMap*>(from);
            CUnit unit;
            if (fromIndoor->m_pUnit)
                unit.CopyFrom(*fromIndoor->m_pUnit);
            if (!MakeRowForDrawnUnit(indoor, unit)) {
                // Without a row of its own the node keeps a unit the system owns.
                m_arCopiedUnits.push_back(std::make_unique<CUnit>());
                m_arCopiedUnits.back()->CopyFrom(unit);
                // The vector holds pointers, so this address stays good when it grows.
                indoor->m_pUnit = m_arCopiedUnits.back().get();
            }
        }
    }

    // Links are copied by position, which only works when both lists match one to one. They wait
    // until every node exists because a child may stand later in the list than its parent: a slot
    // holding source node 3 gets node 3 of this system.
    if (!m_arEquipment.isEmpty() && m_arEquipment.size() == source.m_arEquipment.size()) {
        for (int i = 0; i < m_arEquipment.size(); ++i) {
            const CEquipmentMap* from = source.m_arEquipment[i];
            for (int s = 0; s < from->SlotCount(); ++s) {
                // A slot whose content the source does not list gives -1 and is passed over, as is
                // a node linked to itself.
                const int child = int(source.m_arEquipment.indexOf(from->GetSlot(s)));
                if (child >= 0 && child != i)
                    m_arEquipment[i]->SetSlot(s, m_arEquipment[child]);
            }
        }
    }
    m_Material.BuildMaterialList();
}

int CUnitSystem::AddEquipmentMap(CEquipmentMap* node)
{
    if (!node)
        return int(m_arEquipment.size());
    // Taken before the append, so it is the node's own position: the third node gets 2, and the
    // call returns 3.
    node->m_nTemp = int(m_arEquipment.size());
    node->m_pSystem = this;
    m_arEquipment.append(node);
    if (auto* indoor = dynamic_cast<CInUnitMap*>(node)) {
        // Copied first because MakeRowForDrawnUnit points the node at the new row's unit. When no
        // row is made, the node keeps the unit it came with.
        CUnit unit;
        if (indoor->m_pUnit)
            unit.CopyFrom(*indoor->m_pUnit);
        MakeRowForDrawnUnit(indoor, unit);
    }
    return int(m_arEquipment.size());
}

bool CUnitSystem::MakeRowForDrawnUnit(CInUnitMap* node, const CUnit& unit)
{
    CProject* project = GetCurrentProject();
    if (!IsDrawDirectMode() || !project)
        return false;
    auto* row = new CRowData;
    row->m_szSystemName = m_szSystemName;
    // Numbered from the rows listed before this one is added: a system with two rows gets "Room3".
    row->m_szRoomName = FormatC("Room%d", int(m_RowList.size()) + 1);
    row->m_szFloorName = QStringLiteral("1");
    row->m_Unit.CopyFrom(unit);
    row->m_Unit.m_nFanSpeed = unit.m_nFanSpeed;
    row->m_szUnitCoolLoad = unit.m_szCapacityCoolLoad;
    row->m_szUnitHeatLoad = unit.m_szCapacityHeatLoad;
    m_RowList.append(row);
    project->m_RowList.append(row);
    // The node now points inside the row, so the pointer is good only as long as the row lives.
    node->m_pUnit = &row->m_Unit;
    return true;
}

void CUnitSystem::DeleteProjectRow(CRowData* row)
{
    // Done first, while the row surely still exists, and also when there is no current project.
    RemoveRow(row);
    if (CProject* project = GetCurrentProject())
        project->DeleteRow(row);
}
