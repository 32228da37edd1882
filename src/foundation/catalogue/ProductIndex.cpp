/*
 * Reads the product index into a flat list of visible rows and groups these into series by style,
 * name and refrigerant. Load clears everything, reads the rows and then has BuildSeries make the
 * series from them. The series hold copies of their rows, so the flat list and the series are
 * searched independently. Pointers to series stay valid while the lists grow, because each record
 * is allocated on its own, but the next Load destroys the records.
 */
#include "foundation/catalogue/ProductIndex.h"

#include "foundation/CatalogueReader.h"
#include "foundation/HexlonCore.h"
#include "platform/NumberText.h"

#include <algorithm>

namespace {
// The list keeps ownership; the caller gets a plain pointer to the first match.
template <typename Record>
Record* FindSeries(const std::vector<std::unique_ptr<Record>>& list, const QString& name,
                   const QString& refrigerant, Qt::CaseSensitivity nameCase)
{
    for (const auto& record : list)
        if (record->m_szName.compare(name, nameCase) == 0 && record->m_szRefrigerant == refrigerant)
            return record.get();
    return nullptr;
}

template <typename Record>
Record* FindOrAddSeries(std::vector<std::unique_ptr<Record>>& list, const CIndexContent& row,
                        Qt::CaseSensitivity nameCase)
{
    // The first row's spelling names the series. With case ignored, rows "Alpha" and "ALPHA" of
    // one refrigerant share the record "Alpha"; with case kept, as for "UNIT", they make two.
    if (Record* found = FindSeries(list, row.m_szContents, row.m_szRefrigerant, nameCase))
        return found;
    auto record = std::make_unique<Record>();
    record->m_szName = row.m_szContents;
    record->m_szRefrigerant = row.m_szRefrigerant;
    list.push_back(std::move(record));
    return list.back().get();
}

// "MULTI" and "UNIT" series keep their indoor rows and the product name of the last outdoor row.
template <typename Record>
void AddToSingleOutdoorSeries(Record* series, const CIndexContent& row)
{
    // A later outdoor row overwrites the name, while indoor rows pile up.
    if (row.m_szInOrOut == "OUT")
        series->m_szOutProductName = row.m_szProductName;
    else if (row.m_szInOrOut == "IN")
        series->m_arInContent.append(row);
}
} // namespace

bool CProductIndex::Load(CAdoConnection* connection)
{
    m_arMultiProduct.clear();
    m_arMultiVariableProduct.clear();
    m_arUnitary.clear();
    m_arIndexContent.clear();
    const bool read = ReadCatalogueTable(connection, "_INDEX", [this](CAdoRecordSet& rs) {
        // Hidden rows are dropped here, before the flat list, so they reach neither the series nor
        // any search. "Yes" and "yes" hide a row as well.
        if (FieldText(rs, "ISHIDE").toUpper() == "YES")
            return;
        CIndexContent row;
        row.m_szTableName = FieldText(rs, "_TableName");
        row.m_szProductName = FieldText(rs, "_ProductName");
        row.m_szContents = FieldText(rs, "_Contents");
        row.m_szRefrigerant = FieldText(rs, "_Refrigerant");
        row.m_szInOrOut = FieldText(rs, "_INOROUT");
        row.m_szStyle = FieldText(rs, "_STYLE");
        row.m_szBmp = FieldText(rs, "_BMP");
        // Stored in upper case so that differing spellings of the flag compare alike.
        row.m_szIsThreePipe = FieldText(rs, "ISTHREEPIPE").toUpper();
        row.m_szIsMP4 = FieldText(rs, "ISMP4").toUpper();
        row.m_dbMaxRatio = ParseLeadingNumber(FieldText(rs, "MAXRATIO"));
        m_arIndexContent.append(row);
    }, "Database Find error!");
    // Rows read before a walk error still make their series.
    BuildSeries();
    return read;
}

// False on an empty index. A row without a table name does not count, even when its style and side
// fit.
bool CProductIndex::OffersOutdoorUnits() const
{
    return std::any_of(m_arIndexContent.cbegin(), m_arIndexContent.cend(), [](const CIndexContent& row) {
        return row.m_szInOrOut == "OUT" && !row.m_szTableName.isEmpty()
               && (row.m_szStyle == "VRF" || row.m_szStyle == "MULTI" || row.m_szStyle == "UNIT");
    });
}

// Appends to the series lists without clearing them, so it relies on Load having emptied them; a
// second run alone would double the rows inside each series.
void CProductIndex::BuildSeries()
{
    // Series appear in the order of their first row; a series' rows keep table order.
    for (const CIndexContent& row : m_arIndexContent) {
        if (row.m_szStyle == "VRF") {
            CMultiProduct* series = FindOrAddSeries(m_arMultiProduct, row, Qt::CaseInsensitive);
            // A "VRF" series keeps all its outdoor rows, where the other two styles keep one
            // product name. A row on neither side still creates its series.
            if (row.m_szInOrOut == "OUT")
                series->m_arOutContent.append(row);
            else if (row.m_szInOrOut == "IN")
                series->m_arInContent.append(row);
        } else if (row.m_szStyle == "MULTI") {
            AddToSingleOutdoorSeries(
                FindOrAddSeries(m_arMultiVariableProduct, row, Qt::CaseInsensitive), row);
        } else if (row.m_szStyle == "UNIT") {
            // Must use the same case rule as FindUnitary, or series that differ only in case would
            // be merged here and missed there.
            AddToSingleOutdoorSeries(FindOrAddSeries(m_arUnitary, row, Qt::CaseSensitive), row);
        }
    }
}

// Gives a copy, so changing the result leaves the index as it was. All three comparisons respect
// case, unlike the series look-ups for "VRF" and "MULTI".
CIndexContent CProductIndex::FindContentInSeries(const QString& productName,
                                                 const QString& contents,
                                                 const QString& refrigerant) const
{
    for (const CIndexContent& row : m_arIndexContent)
        if (row.m_szProductName == productName && row.m_szContents == contents
            && row.m_szRefrigerant == refrigerant)
            return row;
    return CIndexContent();
}

CMultiProduct* CProductIndex::FindMultiProduct(const QString& name,
                                               const QString& refrigerant) const
{
    return FindSeries(m_arMultiProduct, name, refrigerant, Qt::CaseInsensitive);
}

CMultiVariableProduct* CProductIndex::FindMultiVariableProduct(const QString& name,
                                                               const QString& refrigerant) const
{
    return FindSeries(m_arMultiVariableProduct, name, refrigerant, Qt::CaseInsensitive);
}

CUnitary* CProductIndex::FindUnitary(const QString& name, const QString& refrigerant) const
{
    return FindSeries(m_arUnitary, name, refrigerant, Qt::CaseSensitive);
}

CIndexContent FindContentInSeries(const QString& productName, const QString& contents,
                                  const QString& refrigerant)
{
    // There may be no core object yet; callers then get the same empty row as for a miss.
    const CHexlonCore* core = GetHexlonCore();
    return core ? core->m_ProductIndex.FindContentInSeries(productName, contents, refrigerant)
                : CIndexContent();
}
