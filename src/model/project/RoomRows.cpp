// The capacity sums and row positions of a room, over the rows it lists.
#include "model/project/Room.h"

#include "platform/NumberText.h"
#include "model/project/RowData.h"

double CRoom::GetCoolCapacity() const
{
    double sum = 0.0;
    for (const CRowData* row : m_RowList) {
        if (row->m_nRowNo > 0)
            sum += ParseLeadingNumber(row->m_Unit.m_szCapacityCoolLoad);
    }
    return sum;
}

double CRoom::GetHeatCapacity() const
{
    double sum = 0.0;
    for (const CRowData* row : m_RowList) {
        if (row->m_nRowNo > 0)
            sum += ParseLeadingNumber(row->m_Unit.m_szCapacityHeatLoad);
    }
    return sum;
}

int CRoom::GetRowNumber(const CUnit* unit) const
{
    for (qsizetype i = 0; i < m_RowList.size(); ++i) {
        if (m_RowList[i]->m_nRowNo > 0 && &m_RowList[i]->m_Unit == unit)
            return int(i + 1);
    }
    return 1;
}
