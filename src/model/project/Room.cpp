#include "model/project/Room.h"

#include "platform/NumberText.h"
#include "model/project/BuildingHolder.h"
#include "model/project/LoadItems.h"
#include "model/project/Project.h"
#include "model/storage/KeyTable.h"

CRoom::CRoom() = default;

CRoom::~CRoom()
{
    NotifyRoomDeleted(this);
    DeleteItems();
}

void CRoom::DeleteItems()
{
    qDeleteAll(m_ParameterList);
    m_ParameterList.clear();
}

void CRoom::Calculate()
{
    const CProject* project = GetCurrentProject();
    const int method = project ? project->m_nLoadCalculation : 1;
    if (method == 1) {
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

    ClearProfiles();
    double heating = 0.0;
    for (CParameterBase* item : std::as_const(m_ParameterList)) {
        item->Calculate();
        for (int h = 0; h < kHoursPerDay; ++h) {
            m_dbCoolLoad[h] += item->m_dbCoolLoad[h];
            m_dbSensibleLoad[h] += item->m_dbSensibleLoad[h];
        }
        heating += ParseLeadingNumber(item->m_szHeatLoad);
    }
    FormatCoolLoad();
    m_szHeatLoad = FormatC("%.0f", heating);
    FormatSensibleLoad();
}

const CKeyTable<CRoom>& CRoom::Keys()
{
    // A copied room keeps its own number and height.
    static const CKeyTable<CRoom> keys = CKeyTable<CRoom>()
        .Int("m_nRoomNo", &CRoom::m_nRoomNo, KeyCopy::No)
        .Text("m_szRoomNo", &CRoom::m_szRoomNo, KeyCopy::No)
        .Text("m_szRoomName", &CRoom::m_szRoomName)
        .Text("m_szArea", &CRoom::m_szArea)
        .Text("m_szWetTemp", &CRoom::m_szWetTemp)
        .Text("m_szDryTemp", &CRoom::m_szDryTemp)
        .Text("m_szHeight", &CRoom::m_szHeight, KeyCopy::No)
        .Int("m_bLoadCalculate", &CRoom::m_bLoadCalculate)
        .Text("m_szLoad", &CRoom::m_szLoad)
        .Text("m_szHeatLoad", &CRoom::m_szHeatLoad)
        .Group("EstimateNum", CKeyTable<CRoom>()
                                  .Text("m_szArea", &CRoom::m_szEstimateArea)
                                  .Text("m_szIndex", &CRoom::m_szIndex)
                                  .Text("m_szHeatIndex", &CRoom::m_szHeatIndex));
    return keys;
}

void CRoom::CopyRoomFrom(const CRoom& other)
{
    // Onto itself it would first delete the items it copies.
    if (&other == this)
        return;
    Keys().Copy(*this, other);
    DeleteItems();
    for (const CParameterBase* item : other.m_ParameterList) {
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
    if (m_ParameterList.removeOne(item))
        delete item;
}

void CRoom::AddItem(CParameterBase* item)
{
    item->m_pRoom = this;
    m_ParameterList.append(item);
}
