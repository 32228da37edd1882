#include "selection/core/SeriesChoice.h"

#include "foundation/catalogue/ProductIndex.h"

namespace {
void AddOnce(QStringList& list, const QString& text)
{
    if (!list.contains(text))
        list.append(text);
}

CSeriesChoice ChoiceOf(int kind, const CSeriesRecord& record)
{
    return CSeriesChoice{kind, record.m_szName, record.m_arInContent};
}
} // namespace

QStringList VrfSeriesNames(const CProductIndex& index)
{
    QStringList names;
    for (const auto& series : index.m_arMultiProduct)
        AddOnce(names, series->m_szName);
    return names;
}

QStringList RefrigerantsOfSeries(const CProductIndex& index, const QString& series)
{
    QStringList refrigerants;
    for (const CIndexContent& row : index.m_arIndexContent)
        if (row.m_szContents == series)
            AddOnce(refrigerants, row.m_szRefrigerant);
    return refrigerants;
}

CSeriesChoice FindSeriesChoice(const CProductIndex& index, const QString& series, const QString& refrigerant)
{
    // The index keeps "VRF" series as CMultiProduct and "MULTI" series as CMultiVariableProduct.
    if (const CSeriesRecord* vrf = index.FindMultiProduct(series, refrigerant))
        return ChoiceOf(kVrfSeries, *vrf);
    if (const CSeriesRecord* multi = index.FindMultiVariableProduct(series, refrigerant))
        return ChoiceOf(kMultiSeries, *multi);
    if (const CSeriesRecord* unitary = index.FindUnitary(series, refrigerant))
        return ChoiceOf(kUnitarySeries, *unitary);
    return CSeriesChoice();
}
