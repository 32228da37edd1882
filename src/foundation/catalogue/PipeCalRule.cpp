/*
 * Loads the pipe-size rows of one named rule and answers which pipes and branch part fit a
 * position and a capacity. LoadPipeRules fills the rows in table order and gathers the branch
 * parts on the way; the look-ups then scan the rows and take the first that fits, so table order
 * decides where ranges overlap. Limits stay as text and become numbers at each look-up. Loading
 * has to come first, since a rule without rows matches nothing.
 */
#include "foundation/catalogue/PipeCalRule.h"

#include "foundation/CatalogueReader.h"
#include "foundation/DiameterSign.h"
#include "platform/NumberText.h"
#include "foundation/RealCompare.h"

#include <algorithm>

namespace {
// Case counts: "ms" becomes PIPE_STYLE_OTHER, and such a row is still stored.
int StyleCode(const QString& style)
{
    if (style == "OUT")
        return PIPE_STYLE_OUT;
    if (style == "MP2")
        return PIPE_STYLE_MP2;
    if (style == "MS")
        return PIPE_STYLE_MS;
    if (style == "MP2_MS")
        return PIPE_STYLE_MP2_MS;
    return PIPE_STYLE_OTHER;
}

// A capacity range with an exclusive lower end; the upper end also takes capacities up to
// 100 W past it.
bool MatchesWithTolerance(const CPipeDimension& row, double capacity)
{
    const double minimum = ParseLeadingNumber(row.m_szCapacityMin);
    const double maximum = ParseLeadingNumber(row.m_szCapacityMax);
    // With a range of 5000 to 10000, a capacity of 10050 still fits because it is only 50 from the
    // maximum, while 5000 itself does not.
    return IsCloserThan(maximum, capacity, 100) || (minimum < capacity && capacity <= maximum);
}

bool InClosedRange(const QString& minimum, const QString& maximum, double value)
{
    return ParseLeadingNumber(minimum) <= value && value <= ParseLeadingNumber(maximum);
}

bool InLengthBand(const CPipeDimension& row, double length)
{
    const double minimum = ParseLeadingNumber(row.m_szLiquidLengthMin);
    const double maximum = ParseLeadingNumber(row.m_szLiquidLengthMax);
    // The upper end is exclusive, so bands can share a border: of 0 to 30 and 30 to 60, a length
    // of 30 takes the second. Limits of 0 and 0 make the row fit whatever the length.
    return (minimum <= length && length < maximum) || (minimum == 0 && maximum == 0);
}
} // namespace

// The target keeps its former rows and MS branch parts, so until LoadPipeRules runs a look-up
// would still answer from the rule it held before.
CPipeCalRule& CPipeCalRule::operator=(const CPipeCalRule& other)
{
    m_szRuleName = other.m_szRuleName;
    m_arMP2BranchParts = other.m_arMP2BranchParts;
    return *this;
}

void LoadPipeRules(CPipeCalRule& rule, const QString& ruleName)
{
    rule.m_arRows.clear();
    rule.m_arMP2BranchParts.clear();
    rule.m_arMSBranchParts.clear();
    // Set before the reading starts, because the row callback compares each row with this stored
    // name.
    rule.m_szRuleName = ruleName;
    ReadCatalogueTable("_PipeDimension", [&rule](CAdoRecordSet& rs) {
        if (FieldText(rs, "PipeCalRule") != rule.m_szRuleName)
            return;
        CPipeDimension row;
        row.m_nStyle = StyleCode(FieldText(rs, "STYLE"));
        row.m_szCapacityMin = FieldText(rs, "Capacity_MIN");
        row.m_szCapacityMax = FieldText(rs, "Capacity_MAX");
        row.m_szLiquid = NormalizeDiameterSign(FieldText(rs, "Liquid"));
        row.m_szGas = NormalizeDiameterSign(FieldText(rs, "Gas"));
        row.m_szGas1 = NormalizeDiameterSign(FieldText(rs, "Gas1"));
        row.m_szBranchPart = FieldText(rs, "BranchPart");
        row.m_szLiquidLengthMin = FieldText(rs, "LiquidPipeLength_Min");
        row.m_szLiquidLengthMax = FieldText(rs, "LiquidPipeLength_Max");
        rule.m_arRows.append(row);
        // An empty branch part enters these lists too, once; GetMP2BranchParts leaves it out.
        if (row.m_nStyle == PIPE_STYLE_MP2 && !rule.m_arMP2BranchParts.contains(row.m_szBranchPart))
            rule.m_arMP2BranchParts.append(row.m_szBranchPart);
        if (row.m_nStyle == PIPE_STYLE_MS && !rule.m_arMSBranchParts.contains(row.m_szBranchPart))
            rule.m_arMSBranchParts.append(row.m_szBranchPart);
    });
}

// Works from the rows, not from m_arMP2BranchParts, so a rule without loaded rows gives an empty
// list even when assignment has copied the names.
void GetMP2BranchParts(const CPipeCalRule& rule, QStringList& parts)
{
    parts.clear();
    for (const CPipeDimension& row : rule.m_arRows)
        if (row.m_nStyle == PIPE_STYLE_MP2 && !row.m_szBranchPart.isEmpty()
            && !parts.contains(row.m_szBranchPart))
            parts.append(row.m_szBranchPart);
}

void CopyStringArray(const CPipeCalRule& rule, QStringList& parts)
{
    parts = rule.m_arMSBranchParts;
}

double GetMaxMSCapacity(const CPipeCalRule& rule)
{
    // The floor in W. MS maxima of 16000 and 28000 give 28.0 kW; without MS rows the result is
    // 14.0.
    double largest = 14000;
    for (const CPipeDimension& row : rule.m_arRows)
        if (row.m_nStyle == PIPE_STYLE_MS)
            largest = std::max(largest, ParseLeadingNumber(row.m_szCapacityMax));
    return largest * 0.001;
}

bool FindPipeRule(const CPipeCalRule& rule, int style, double capacity, QString& liquid,
                  QString& gas, QString& gas1, QString& branchPart)
{
    liquid.clear();
    gas.clear();
    gas1.clear();
    branchPart.clear();
    if (style != PIPE_STYLE_MS && style != PIPE_STYLE_MP2_MS)
        return false;
    for (const CPipeDimension& row : rule.m_arRows) {
        if (row.m_nStyle != style)
            continue;
        // MS ranges include both ends, so a capacity on a border shared by two rows goes to the
        // earlier one.
        const bool matches = style == PIPE_STYLE_MS
            ? InClosedRange(row.m_szCapacityMin, row.m_szCapacityMax, capacity)
            : MatchesWithTolerance(row, capacity);
        if (matches) {
            liquid = row.m_szLiquid;
            gas = row.m_szGas;
            gas1 = row.m_szGas1;
            branchPart = row.m_szBranchPart;
            return true;
        }
    }
    return false;
}

// Unlike FindPipeRule, this tests MS rows with the tolerant range, so the two can answer
// differently for a capacity on a row's minimum.
bool FindPipeRuleByLength(const CPipeCalRule& rule, int style, double capacity, double length,
                          QString& liquid, QString& gas, QString& gas1, QString& branchPart)
{
    // A length of 0 switches the bands off: the first main-pipe row that fits the capacity then
    // wins, whatever its length limits.
    const bool byBand = style == PIPE_STYLE_OUT && length != 0;
    for (const CPipeDimension& row : rule.m_arRows) {
        if (row.m_nStyle != style)
            continue;
        if (byBand) {
            if (!InLengthBand(row, length)
                || !InClosedRange(row.m_szCapacityMin, row.m_szCapacityMax, capacity))
                continue;
            // Outputs are written only after a row has passed its tests, which keeps them
            // unchanged on a miss.
            gas1 = row.m_szGas1;
        } else {
            if (!MatchesWithTolerance(row, capacity))
                continue;
            gas1.clear();
        }
        liquid = row.m_szLiquid;
        gas = row.m_szGas;
        branchPart = row.m_szBranchPart;
        return true;
    }
    return false;
}
