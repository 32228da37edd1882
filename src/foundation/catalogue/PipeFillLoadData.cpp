/*
 * Sorts the additional-charge rows of one rule into three lists by their style, once, during
 * construction. Values stay as stored text, in the order they are read, and repeated pipe types
 * are kept.
 */
#include "foundation/catalogue/PipeFillLoadData.h"

#include "foundation/CatalogueReader.h"
#include "foundation/DiameterSign.h"

CPipeFillLoadData::CPipeFillLoadData(const QString& ruleName) : m_szRuleName(ruleName)
{
    LoadAdditionalCharge();
}

void CPipeFillLoadData::LoadAdditionalCharge()
{
    ReadCatalogueTable("_AdditionalCharge", [this](CAdoRecordSet& rs) {
        if (FieldText(rs, "_AdditionalCharge") != m_szRuleName)
            return;
        const QString style = FieldText(rs, "STYLE");
        // A row of another style gets no list and is dropped; the style must match in case too.
        QList<CFillLoadItem>* list = style == "LIQUID" ? &_Fill_LIQUID
                                   : style == "BRANCH" ? &_Fill_BRANCH
                                   : style == "TSHAPE" ? &_Fill_TSHAPE
                                                       : nullptr;
        // Liquid charges are looked up by pipe size, so they carry the one diameter sign.
        const QString type = FieldText(rs, "Pipetype");
        if (list)
            list->append({list == &_Fill_LIQUID ? NormalizeDiameterSign(type) : type, FieldText(rs, "Val")});
    }, "Database search Error");
}
