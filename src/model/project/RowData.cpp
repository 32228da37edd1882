/*
 * Load texts of project rows are filled from their rooms here, and each row's unit capacity is
 * judged against the load. A check has two stages: the room is calculated, then its figures are
 * read and shared out among its rows, so the checks that skip the calculation rely on an earlier
 * one. The project-wide functions calculate a room once even when several rows share it. For a
 * single row 1 means failure, whereas CheckAllRowsAgainstLoad returns 1 for success.
 */
#include "model/project/RowData.h"

#include "platform/NumberText.h"
#include "foundation/PipeSizeText.h"
#include "model/project/Floor.h"
#include "model/project/LoadConditions.h"
#include "model/project/Project.h"
#include "model/project/Room.h"
#include "model/storage/KeyTable.h"
#include "model/storage/SlotPool.h"
#include "model/systems/UnitSystem.h"

#include <QSet>
#include <QStringBuilder>

#include <charconv>
#include <cmath>

namespace {
CSlotPool& RowPool()
{
    // Never destroyed: rows may outlive static objects.
    static CSlotPool* pool = new CSlotPool(sizeof(CRowData), 64);
    return *pool;
}
} // namespace

void* CRowData::operator new(std::size_t size)
{
    return RowPool().Allocate(size);
}

// The destructor is virtual, so deleting through a base pointer still passes the size of the
// object's real type, the same size operator new handed to the pool.
void CRowData::operator delete(void* memory, std::size_t size)
{
    RowPool().Release(memory, size);
}

// One table drives saving, reading and CopyFrom, so a field left out of it is neither stored nor
// copied. m_pRoom is left out: a loaded row is joined to its room by its floor name and room name
// texts. The static is built on first use, which the language keeps to one thread even when rows
// are read side by side.
const CKeyTable<CRowData>& CRowData::Keys()
{
    static const CKeyTable<CRowData> keys = CKeyTable<CRowData>()
        .Text("m_szSystemName", &CRowData::m_szSystemName)
        .Text("m_szFloorName", &CRowData::m_szFloorName)
        .Text("m_szRoomName", &CRowData::m_szRoomName)
        .Text("m_szNoofIU", &CRowData::m_szNoofIU)
        .Text("m_szCoolLoad", &CRowData::m_szCoolLoad)
        .Text("m_szHeatLoad", &CRowData::m_szHeatLoad)
        .Text("m_szSCoolLoad", &CRowData::m_szSCoolLoad)
        .Text("m_szIUStyle", &CRowData::m_szIUStyle)
        // The row's number within its room is counted again from the room's rows.
        .Copied(&CRowData::m_nRowNo)
        .Record("Unit", &CRowData::m_Unit, CUnit::Keys())
        .Text("m_szRoomArea", &CRowData::m_szRoomArea)
        .Text("m_szUnitCoolLoad", &CRowData::m_szUnitCoolLoad)
        .Text("m_szUnitHeatLoad", &CRowData::m_szUnitHeatLoad)
        .Text("m_szTemperature", &CRowData::m_szTemperature)
        .Text("m_szRH", &CRowData::m_szRH);
    return keys;
}

CRowData& CRowData::CopyFrom(const CRowData& other)
{
    Keys().Copy(*this, other);
    return *this;
}

double CRowData::GetIndoorTemperature() const
{
    return ParseLeadingNumber(m_pRoom ? m_pRoom->m_szWetTemp : m_szTemperature);
}

// Sets texts only: m_pRoom and the sensible load stay as they were, and a room without a floor
// clears the floor name.
void CRowData::TakeRoomFigures(const CRoom& room)
{
    m_szRoomName = room.m_szRoomNo;
    m_szFloorName = room.m_pFloor ? room.m_pFloor->m_szName : QString();
    m_szHeatLoad = FormatKilowatts(room.m_szHeatLoad);
    m_szCoolLoad = FormatKilowatts(room.m_szLoad);
}

void CRowData::CopyUnitChoiceFrom(const CRowData& other)
{
    m_szIUStyle = other.m_szIUStyle;
    const CUnit& from = other.m_Unit;
    m_Unit.m_szModel = from.m_szModel;
    m_Unit.m_szContents = from.m_szContents;
    m_Unit.m_szProductName = from.m_szProductName;
    m_Unit.m_szRefrigerant = from.m_szRefrigerant;
    m_Unit.m_nStyle = from.m_nStyle;
    m_Unit.m_szCapacityCoolLoad = from.m_szCapacityCoolLoad;
    m_Unit.m_szCapacityHeatLoad = from.m_szCapacityHeatLoad;
    m_Unit.m_szCapacitySCoolLoad = from.m_szCapacitySCoolLoad;
    // The unit points to this row's room, not the other row's; it becomes null when this row has
    // no room.
    m_Unit.m_pRoom = m_pRoom;
}

bool CRowData::HasUnitChoice() const
{
    return !m_Unit.m_szModel.isEmpty() && !m_Unit.m_szContents.isEmpty() && !m_Unit.m_szProductName.isEmpty();
}

int CRowData::CheckAgainstLoad()
{
    // Tested before Calculate so that a row bound to fail does not cost a room calculation.
    if (!HasUnitChoice() || !m_pRoom)
        return 1;
    // In detailed mode the calculation itself writes the peaks into the load texts.
    m_pRoom->Calculate();
    return CheckAgainstRoomLoads();
}

// A snapshot of the room's texts: read it after the room is calculated, and again if the loads or
// units change.
CRoomLoadFigures ReadRoomLoadFigures(const CRoom& room)
{
    return CRoomLoadFigures{ParseLeadingNumber(room.m_szLoad), room.GetSensibleLoad(),
                            ParseLeadingNumber(room.m_szHeatLoad), room.GetCoolCapacity()};
}

int CRowData::CheckAgainstRoomLoads()
{
    if (!HasUnitChoice() || !m_pRoom)
        return 1;
    return CheckAgainstRoomLoads(ReadRoomLoadFigures(*m_pRoom));
}

int CRowData::CheckAgainstRoomLoads(const CRoomLoadFigures& room)
{
    // A row that fails here keeps its old load texts, and `room` is not looked at, so callers may
    // pass figures that are not this row's.
    if (!HasUnitChoice() || !m_pRoom)
        return 1;
    const double capacity = ParseLeadingNumber(m_Unit.m_szCapacityCoolLoad);
    const qsizetype rows = m_pRoom->m_RowList.size();

    double share = 1.0;
    double ratio = 0.0;
    if (rows >= 2) {
        // A room with several units is judged by its total capacity. Units without capacity
        // share the room equally (and fail with it).
        const double total = room.coolCapacity;
        // With units of 3 and 5 kW (total 8) and a cooling load of 6000 W, the first row's share
        // is 3 / 8 = 0.375, so its text becomes 2.25 kW. The ratio is 8000 / 6000 = 1.33 for both
        // rows, so they pass together.
        share = total > 0.0 ? capacity / total : 1.0 / double(rows);
        ratio = total * 1000.0 / room.cool;
    }
    // Written in the texts' own storage: every refresh of the selection writes them again.
    AssignFixedC(m_szCoolLoad, room.cool * share * 0.001, 2);
    AssignFixedC(m_szSCoolLoad, room.sensible * share * 0.001, 2);
    AssignFixedC(m_szHeatLoad, room.heat * share * 0.001, 2);
    // Must follow the writing of m_szCoolLoad, because a lone unit is judged against that
    // two-decimal text: a load of 2496 W is written as 2.50, and a 3 kW unit then has the ratio
    // 1.2.
    if (rows < 2)
        ratio = capacity / ParseLeadingNumber(m_szCoolLoad);

    // Both bounds are exclusive: exactly 0.5 or 1.5 fails. A zero load makes the ratio infinite or
    // NaN, which fails too.
    return std::isfinite(ratio) && ratio > 0.5 && ratio < 1.5 ? 0 : 1;
}

QString RowRoomLabel(const CRowData& row)
{
    if (!row.m_pRoom)
        return QString();
    if (row.m_pRoom->m_RowList.size() < 2)
        return row.m_szRoomName;
    // One string for the label, as every line of the selection grid makes one.
    char number[16];
    // to_chars writes no terminator, so the view is bounded by `end`. An int takes at most 11
    // characters, sign included, so the buffer suffices.
    const char* end = std::to_chars(number, number + sizeof number, row.m_nRowNo).ptr;
    return row.m_szRoomName % QLatin1Char('-') % QLatin1StringView(number, end);
}

void ClearProjectRowList()
{
    if (CProject* project = GetCurrentProject())
        project->DeleteRows();
}

// A unit of style -1 counts as having no model even if its model text is filled. Without a current
// project the result is also -1, the same as when no row is found.
int FindRowWithoutModel()
{
    const CProject* project = GetCurrentProject();
    if (!project)
        return -1;
    for (qsizetype i = 0; i < project->m_RowList.size(); ++i) {
        const CUnit& unit = project->m_RowList[i]->m_Unit;
        if (unit.m_szModel.isEmpty() || unit.m_nStyle == -1)
            return int(i);
    }
    return -1;
}

// Stops at the first failing row, so the load texts of the rows after it are not refreshed;
// CheckEveryRowAgainstLoad goes through the whole list. No project or an empty list counts as
// passed.
int CheckAllRowsAgainstLoad()
{
    CProject* project = GetCurrentProject();
    if (!project)
        return 1;
    project->ReadKeptItems();
    QSet<CRoom*> calculated;
    for (CRowData* row : project->m_RowList) {
        if (!row->HasUnitChoice() || !row->m_pRoom)
            return 0;
        if (!calculated.contains(row->m_pRoom)) {
            row->m_pRoom->Calculate();
            calculated.insert(row->m_pRoom);
        }
        if (row->CheckAgainstRoomLoads())
            return 0;
    }
    return 1;
}

void CalculateEveryRowRoom(CProject& project)
{
    project.ReadKeptItems();
    QSet<CRoom*> calculated;
    calculated.reserve(project.m_RowList.size());
    // One set of conditions for every room: what depends only on the design day is built once,
    // not once a room.
    const CProjectLoadConditions conditions(GetCurrentProject());
    // Starting from null also skips leading rows without a room. The set is still needed for a
    // room whose rows are not adjacent.
    const CRoom* previous = nullptr;
    for (const CRowData* row : std::as_const(project.m_RowList)) {
        // The rows of a room mostly follow one another.
        if (row->m_pRoom == previous)
            continue;
        previous = row->m_pRoom;
        if (row->m_pRoom && !calculated.contains(row->m_pRoom)) {
            row->m_pRoom->CalculateFor(conditions);
            calculated.insert(row->m_pRoom);
        }
    }
}

QList<int> CheckEveryRowAgainstLoad(CProject& project)
{
    CalculateEveryRowRoom(project);
    QList<int> verdicts;
    verdicts.reserve(project.m_RowList.size());
    // A room's rows follow one another in a sorted list: its figures are read once for them.
    const CRoom* figuresOf = nullptr;
    CRoomLoadFigures figures;
    for (CRowData* row : std::as_const(project.m_RowList)) {
        // A row without a room leaves the previous room's figures in place; its check returns 1
        // before reading them.
        if (row->m_pRoom && row->m_pRoom != figuresOf) {
            figures = ReadRoomLoadFigures(*row->m_pRoom);
            figuresOf = row->m_pRoom;
        }
        verdicts.append(row->CheckAgainstRoomLoads(figures));
    }
    return verdicts;
}

void RemoveProjectRowOfUnit(const CUnit* unit)
{
    CProject* project = GetCurrentProject();
    if (!project)
        return;
    for (qsizetype i = 0; i < project->m_RowList.size(); ++i) {
        // Matched by address, since the unit is embedded in its row: a copy of the unit finds
        // nothing.
        if (&project->m_RowList[i]->m_Unit == unit) {
            project->m_RowList.removeAt(i);
            project->NoteRowsRemoved();
            return;
        }
    }
}

// The address of the row's own unit is what the systems are asked about, so pass the project's row
// itself and not a copy.
int RowIsPiped(const CRowData& row)
{
    const CProject* project = GetCurrentProject();
    if (!project)
        return 0;
    for (const CUnitSystem* system : project->m_arSystem) {
        if (system->HasIndoorUnit(&row.m_Unit))
            return 1;
    }
    return 0;
}
