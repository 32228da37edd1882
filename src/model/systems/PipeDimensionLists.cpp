/*
 * Fills the gas pipe sizes and the branch parts from one catalogue table and frees both lists
 * again. Loading appends to what the lists already hold, a size text going in once in its
 * normalised form, so a reload from scratch needs the free first. The lists own their entries
 * through plain pointers.
 */
#include "model/systems/MaterialTotal.h"

#include "foundation/CatalogueReader.h"
#include "foundation/DiameterSign.h"
#include "foundation/TextHelpers.h"

#include <algorithm>

void LoadPipeDimensionLists(PipeDimensionLists& lists)
{
    const bool read = ReadCatalogueTable(QStringLiteral("_PipeDimension"), [&lists](CAdoRecordSet& rs) {
        const QString size = NormalizeDiameterSign(FieldText(rs, QStringLiteral("Gas")));
        bool known = false;
        for (const CGasPipe* entry : std::as_const(lists.m_arSize))
            known = known || entry->m_szSize == size;
        if (!known)
            lists.m_arSize.append(new CGasPipe(size, 0.0));
        AddCountedPart(lists.m_arBranchPart, FieldText(rs, QStringLiteral("BranchPart")), 0);
    }, "Database Find error!");
    if (!read)
        return;
    // By the diameter after the sign, ascending.
    std::stable_sort(lists.m_arSize.begin(), lists.m_arSize.end(), [](const CGasPipe* a, const CGasPipe* b) {
        // Compared as numbers, since as text 12.7 would sort before 6.35.
        return GetNumberAfterFirstChar(a->m_szSize) < GetNumberAfterFirstChar(b->m_szSize);
    });
}

void FreePipeDimensionLists(PipeDimensionLists& lists)
{
    qDeleteAll(lists.m_arSize);
    lists.m_arSize.clear();
    qDeleteAll(lists.m_arBranchPart);
    lists.m_arBranchPart.clear();
}
