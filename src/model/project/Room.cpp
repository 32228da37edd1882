#include "model/project/Room.h"

#include "platform/NumberText.h"
#include "model/project/BuildingHolder.h"
#include "model/project/LoadConditions.h"
#include "model/project/LoadItems.h"
#include "model/project/Project.h"
#include "model/storage/KeyTable.h"
#include "model/storage/SlotPool.h"

namespace {
CSlotPool& RoomPool()
{
    // Never destroyed: rooms may outlive static objects.
    static CSlotPool* pool = new CSlotPool(sizeof(CRoom), 64);
    return *pool;
}
} // namespace

void* CRoom::operator new(std::size_t size)
{
    return RoomPool().Allocate(size);
}

void CRoom::operator delete(void* memory, std::size_t size)
{
    RoomPool().Release(memory, size);
}

CRoom::CRoom() = default;

CRoom::~CRoom()
{
    NotifyRoomDeleted(this);
    DeleteItems();
}

QList<CParameterBase*>& CRoom::Items()
{
    if (m_storedItems)
        ReadStoredItems();
    return m_ParameterList;
}

const QList<CParameterBase*>& CRoom::Items() const
{
    return const_cast<CRoom*>(this)->Items();
}

void CRoom::DeleteItems()
{
    m_storedItems.reset();
    qDeleteAll(m_ParameterList);
    m_ParameterList.clear();
}

void CRoom::Calculate()
{
    CalculateFor(CProjectLoadConditions(GetCurrentProject()));
}

bool CRoom::LoadsFromItems(const CProject* project) const
{
    if ((project ? project->m_nLoadCalculation : 1) != 1)
        return true;
    if (m_bLoadCalculate == 0)
        return false;
    const double area = ParseLeadingNumber(m_szEstimateArea);
    // A room given no estimate but measured item by item keeps its items' result, so a change of
    // method never turns it into an empty room.
    return !(area * ParseLeadingNumber(m_szIndex) > 0.0 || area * ParseLeadingNumber(m_szHeatIndex) > 0.0)
           && !Items().isEmpty();
}

double CRoom::GetSensibleLoad() const
{
    return LoadsFromItems(GetCurrentProject()) ? ParseLeadingNumber(m_szSensibleLoad) : 0.0;
}

void CRoom::CalculateFor(const CProjectLoadConditions& conditions)
{
    if (!LoadsFromItems(conditions.Project())) {
        if (m_bLoadCalculate == 0) {
            const double load = ParseLeadingNumber(m_szLoad);
            std::fill(std::begin(m_dbCoolLoad), std::end(m_dbCoolLoad), load);
            return;
        }
        const double area = ParseLeadingNumber(m_szEstimateArea);
        m_szLoad = FormatC("%0.0f", area * ParseLeadingNumber(m_szIndex));
        m_szHeatLoad = FormatC("%0.0f", area * ParseLeadingNumber(m_szHeatIndex));
        return;
    }

    PrefetchWholeLoadItems(Items());
    ClearProfiles();
    const CRoomLoadConditions here(conditions, this);
    double heating = 0.0;
    for (CParameterBase* item : std::as_const(m_ParameterList)) {
        // An item of another room reads that room.
        if (item->m_pRoom == this)
            item->CalculateIn(here);
        else
            item->Calculate();
        for (int h = 0; h < kHoursPerDay; ++h) {
            m_dbCoolLoad[h] += item->m_dbCoolLoad[h];
            m_dbSensibleLoad[h] += item->m_dbSensibleLoad[h];
        }
        heating += ParseLeadingNumber(item->m_szHeatLoad);
    }
    FormatCoolLoad();
    AssignFixedC(m_szHeatLoad, heating, 0);
    FormatSensibleLoad();
}

void CRoom::CopyRoomFrom(const CRoom& other)
{
    // Onto itself it would first delete the items it copies.
    if (&other == this)
        return;
    Keys().Copy(*this, other);
    DeleteItems();
    for (const CParameterBase* item : other.Items()) {
        if (CParameterBase* copy = DuplicateLoadItem(*item, this))
            m_ParameterList.append(copy);
    }
}

void CRoom::ClearRowList()
{
    m_RowList.clear();
}

void CRoom::RemoveItem(CParameterBase* item)
{
    if (Items().removeOne(item))
        delete item;
}

void CRoom::AddItem(CParameterBase* item)
{
    item->m_pRoom = this;
    Items().append(item);
}
