/*
 * Looks up a unit's index row by three of its texts, accepting a null unit.
 */
#include "model/units/CatalogueEntry.h"

#include "foundation/catalogue/ProductIndex.h"
#include "model/units/Unit.h"

CIndexContent FindCatalogueEntry(const CUnit* unit)
{
    if (!unit)
        return CIndexContent();
    return FindContentInSeries(unit->m_szProductName, unit->m_szContents, unit->m_szRefrigerant);
}
