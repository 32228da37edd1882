#include "selection/core/SystemSeries.h"

#include "foundation/catalogue/ProductIndex.h"

QStringList VrfRefrigerants(const CProductIndex& index, const QString& series)
{
    QStringList refrigerants;
    for (const auto& record : index.m_arMultiProduct)
        if (record->m_szName == series && !refrigerants.contains(record->m_szRefrigerant))
            refrigerants.append(record->m_szRefrigerant);
    return refrigerants;
}

CPipeKind VrfPipeKind(const CProductIndex& index, const QString& series, const QString& refrigerant)
{
    CPipeKind kind;
    if (const CMultiProduct* record = index.FindMultiProduct(series, refrigerant))
        for (const CIndexContent& outdoor : record->m_arOutContent) {
            kind.m_bIsThree = outdoor.m_szIsThreePipe == QLatin1String("YES") ? 1 : 0;
            kind.m_bIsMP4 = outdoor.m_szIsMP4 == QLatin1String("YES") ? 1 : 0;
        }
    return kind;
}
