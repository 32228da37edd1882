#include "selection/core/OutdoorSeries.h"

#include "foundation/catalogue/ProductIndex.h"
#include "model/systems/UnitSystem.h"
#include "model/units/ModelRow.h"
#include "selection/core/SeriesChoice.h"

namespace {
// The outdoor row of a MULTI or UNIT series record, as a one-entry list.
template <typename Record>
QList<CIndexContent> OwnOutdoorProduct(const CProductIndex& index, const Record* record)
{
    if (!record || record->m_szOutProductName.isEmpty())
        return {};
    const CIndexContent row =
        index.FindContentInSeries(record->m_szOutProductName, record->m_szName, record->m_szRefrigerant);
    if (row.m_szTableName.isEmpty())
        return {};
    return {row};
}
} // namespace

QList<CIndexContent> OutdoorSeriesOf(const CProductIndex& index, const CUnitSystem& system)
{
    // The index keeps "VRF" series as CMultiProduct and "MULTI" series as CMultiVariableProduct.
    switch (system.m_nSystemStyle) {
    case kVrfSeries:
        if (const CMultiProduct* vrf = index.FindMultiProduct(system.m_szContents, system.m_szRefrigerant))
            return vrf->m_arOutContent;
        return {};
    case kMultiSeries:
        return OwnOutdoorProduct(index, index.FindMultiVariableProduct(system.m_szContents, system.m_szRefrigerant));
    case kUnitarySeries:
        return OwnOutdoorProduct(index, index.FindUnitary(system.m_szContents, system.m_szRefrigerant));
    default:
        return {};
    }
}

int ChosenOutdoorSeries(const QList<CIndexContent>& series, const QString& productName)
{
    for (int i = int(series.size()) - 1; i >= 0; --i)
        if (series[i].m_szProductName == productName)
            return i;
    return series.isEmpty() ? -1 : 0;
}

QList<CModelEntry> ReadOutdoorModels(const CIndexContent& series)
{
    return ReadModelTable(CutTableName(series.m_szTableName), "Database error");
}

void AssignOutdoorUnit(CUnitSystem& system, const CIndexContent& series, const CModelEntry& model)
{
    COutUnit& unit = system.m_OutUnit;
    if (unit.m_szModel != model.m_szModel || unit.m_szProductName != series.m_szProductName)
        system.SetCalculated(false);
    unit.m_szProductName = series.m_szProductName;
    unit.m_szContents = system.m_szContents;
    unit.m_szModel = model.m_szModel;
    unit.m_szRefrigerant = system.m_szRefrigerant;
    unit.m_szCapacityCoolLoad = model.m_szCool;
    unit.m_szCapacityHeatLoad = model.m_szHeat;
    system.m_bIsThree = unit.IsThreePipeSeries();
    system.m_bIsMP4 = unit.IsMP4Series();
    unit.GetMaxIndoorUnitCount();
}
