#include "selection/core/IndoorTypeChoice.h"

#include "model/project/RowData.h"

bool ApplyIndoorType(CRowData& row, const CIndexContent& type, const QString& series, int seriesKind)
{
    CUnit& unit = row.m_Unit;
    row.m_szIUStyle = type.m_szBmp;
    const bool otherType = series != unit.m_szContents || type.m_szProductName != unit.m_szProductName
                           || type.m_szRefrigerant != unit.m_szRefrigerant;
    if (otherType) {
        unit.m_szModel.clear();
        unit.m_szCapacityCoolLoad.clear();
        unit.m_szCapacityHeatLoad.clear();
        unit.m_szCapacitySCoolLoad.clear();
        unit.m_szPrice.clear();
    }
    unit.m_szProductName = type.m_szProductName;
    unit.m_szRefrigerant = type.m_szRefrigerant;
    unit.m_szContents = series;
    unit.m_nStyle = seriesKind;
    unit.m_pRoom = row.m_pRoom;
    return otherType;
}
