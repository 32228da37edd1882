/*
 * Keeps the design weather of cities in memory and answers look-ups by nation and city.
 * LoadMeteorology fills m_arCity from the catalogue, storing both the translated and the original
 * names; until it has run, the look-ups find nothing. FindCity, HasCity and ShownCity go through
 * Find, while the nation look-ups scan the list themselves. All of them scan in table order, so
 * the first of several matching records wins.
 */
#include "foundation/catalogue/Meteorology.h"

#include "foundation/CatalogueReader.h"
#include "foundation/HexlonCore.h"
#include "foundation/Language.h"
#include "foundation/TextHelpers.h"

#include <algorithm>

void CMeteorology::LoadMeteorology()
{
    // Leaves before the list is emptied, so records loaded earlier survive a call made without the
    // core.
    if (!GetHexlonCore())
        return;
    m_arCity.clear();
    ReadCatalogueTable("_Meteorology", [this](CAdoRecordSet& rs) {
        CITY_PARAMETER record;
        // Names are kept as the user sees them, so look-ups compare with the shown names.
        record.m_szNationKey = FieldText(rs, "Nation");
        record.m_szCityKey = FieldText(rs, "City");
        // Translated at load time: after a change of language the shown names stay as they were
        // until the table is loaded again.
        record.m_szNation = Translate(record.m_szNationKey);
        record.m_szCity = Translate(record.m_szCityKey);
        // Leaves the callback for this record alone; a row without a nation or city name is
        // skipped and reading goes on.
        if (record.m_szNation.isEmpty() || record.m_szCity.isEmpty())
            return;
        record.m_szLongitude = FieldText(rs, "Longitude");
        record.m_szLatitude = FieldText(rs, "Latitude");
        record.m_szPress = FieldText(rs, "Press");
        record.m_szVelocity = FieldText(rs, "Velocity");
        record.m_szSummerDry = FieldText(rs, "SummeryDry");
        record.m_szSummerWet = FieldText(rs, "SummeryWet");
        record.m_szWinterDry = FieldText(rs, "WinterDry");
        record.m_szWinterWet = FieldText(rs, "WinterWet");
        m_arCity.append(record);
    });
}

namespace {

// Nation and city are matched independently, so a translated nation may be paired with a city name
// as the catalogue writes it.
bool NamesNation(const CITY_PARAMETER& record, const QString& nation)
{
    return IsSameTextNoCase(record.m_szNation, nation) || IsSameTextNoCase(record.m_szNationKey, nation);
}

bool NamesCity(const CITY_PARAMETER& record, const QString& city)
{
    return IsSameTextNoCase(record.m_szCity, city) || IsSameTextNoCase(record.m_szCityKey, city);
}

} // namespace

// The pointer refers into m_arCity and is valid only until that list changes, which is why
// FindCity hands out a copy.
const CITY_PARAMETER* CMeteorology::Find(const QString& nation, const QString& city) const
{
    for (const CITY_PARAMETER& record : m_arCity)
        if (NamesNation(record, nation) && NamesCity(record, city))
            return &record;
    return nullptr;
}

bool CMeteorology::FindCity(const QString& nation, const QString& city,
                            CITY_PARAMETER& record) const
{
    const CITY_PARAMETER* found = Find(nation, city);
    // Without a match the caller's record keeps its old content, so the return value has to be
    // checked first.
    if (found)
        record = *found;
    return found != nullptr;
}

bool CMeteorology::HasCity(const QString& nation, const QString& city) const
{
    return Find(nation, city) != nullptr;
}

bool CMeteorology::HasNation(const QString& nation) const
{
    return std::any_of(m_arCity.cbegin(), m_arCity.cend(),
                       [&](const CITY_PARAMETER& record) { return NamesNation(record, nation); });
}

QString CMeteorology::ShownNation(const QString& nation) const
{
    for (const CITY_PARAMETER& record : m_arCity)
        if (NamesNation(record, nation))
            return record.m_szNation;
    return nation;
}

QString CMeteorology::ShownCity(const QString& nation, const QString& city) const
{
    // The nation takes part in the search, so a known city under the wrong nation comes back as it
    // was given.
    const CITY_PARAMETER* record = Find(nation, city);
    return record ? record->m_szCity : city;
}
