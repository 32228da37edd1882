/*
 * Reads the piping limits of one rule at construction and answers the permitted total length for a
 * capacity. The total-length text is split into two parallel lists, bounds and limits, which
 * GetPermittedTotalLength later searches by horse-power rating. The other limits are plain numbers
 * that keep their defaults until a matching row sets them.
 */
#include "foundation/catalogue/PipePermittedPara.h"

#include "foundation/CatalogueReader.h"
#include "platform/NumberText.h"
#include "foundation/Rating.h"
#include "foundation/TextHelpers.h"

CPipePermittedPara::CPipePermittedPara(const QString& ruleName) : m_szRuleName(ruleName)
{
    LoadPermittedPara();
}

void CPipePermittedPara::LoadPermittedPara()
{
    // Outlives the single callback calls, so once set it turns the calls for later rows into
    // no-ops.
    bool stopped = false;
    ReadCatalogueTable("_PERMITTED", [this, &stopped](CAdoRecordSet& rs) {
        if (stopped || FieldText(rs, "PipeCalRule") != m_szRuleName)
            return;
        // A damaged band text ends the reading: neither this row's limits nor later rows count.
        if (!ParseTotalLength(FieldText(rs, "Pipe_Total_Length"))) {
            stopped = true;
            return;
        }
        m_dbFarthestActual = ParseLeadingNumber(FieldText(rs, "Farthest_pipe_legth_actual"));
        m_dbFarthestEquivalent = ParseLeadingNumber(FieldText(rs, "Farthest_pipe_legth_Equivalent"));
        m_dbEquivalentFromFirstBranch =
            ParseLeadingNumber(FieldText(rs, "Equivalent_length_from_first_branch"));
        m_dbDropDown = ParseLeadingNumber(FieldText(rs, "Drop_Down"));
        m_dbDropUp = ParseLeadingNumber(FieldText(rs, "Drop_Up"));
        m_dbDropInIn = ParseLeadingNumber(FieldText(rs, "Drop_IN_In"));
    }, "Database search Error");
}

// "0,8,16,24+100,150,200,250": bounds, then limits. The values stay appended even when the
// counts differ; the parse fails then.
bool CPipePermittedPara::ParseTotalLength(const QString& text)
{
    QStringList parts;
    SplitString(parts, text, '+');
    // Refused before anything is appended, unlike a text whose counts differ.
    if (parts.size() != 2)
        return false;
    QStringList values;
    SplitString(values, parts[0], ',');
    for (const QString& bound : values)
        m_arTotalLengthBound.append(ParseLeadingNumber(bound));
    SplitString(values, parts[1], ',');
    for (const QString& limit : values)
        m_arTotalLengthLimit.append(ParseLeadingNumber(limit));
    return m_arTotalLengthBound.size() == m_arTotalLengthLimit.size();
}

double CPipePermittedPara::GetPermittedTotalLength(const QString& capacityKW) const
{
    const double rating = GetHorsePower(capacityKW);
    // Lower ends are exclusive and upper ends inclusive. With the sample text above, a rating of 8
    // lies in the band from 0 to 8 and gives 100, and 10 gives 150; 0 or anything above 24 lies in
    // no band and gives 1000.
    for (qsizetype i = 0; i + 1 < m_arTotalLengthBound.size(); ++i)
        if (m_arTotalLengthBound[i] < rating && rating <= m_arTotalLengthBound[i + 1])
            // A band without its limit (left by a damaged text) does not bind.
            return i < m_arTotalLengthLimit.size() ? m_arTotalLengthLimit[i] : 1000.0;
    return 1000.0;
}
