// Loads of the kinds computed directly from their inputs: ground, inner wall, food and water.
#include "model/project/LoadItems.h"

#include "platform/NumberText.h"

#include <algorithm>

namespace {
void FillHours(double (&hours)[kHoursPerDay], double value)
{
    std::fill(std::begin(hours), std::end(hours), value);
}

// Ground and inner walls: a steady temperature difference in summer and in winter; a heat flow
// through a surface, all of it sensible.
void CalculateSteadyTransmission(CParameterBase& item, const QString& area, const QString& k,
                                 const QString& summerDifference, const QString& winterDifference)
{
    const double conductance = ParseLeadingNumber(k) * ParseLeadingNumber(area);
    const double cooling = conductance * ParseLeadingNumber(summerDifference);
    FillHours(item.m_dbCoolLoad, cooling);
    FillHours(item.m_dbSensibleLoad, cooling);
    AssignFixedC(item.m_szLoad, cooling, 0);
    AssignFixedC(item.m_szHeatLoad, conductance * ParseLeadingNumber(winterDifference), 0);
}

// Heat of the diners' food; all of it sensible.
double FoodLoad(const CParameterFood& item)
{
    return ParseLeadingNumber(item.m_szSensibleHeat)
           * (ParseLeadingNumber(item.m_szPeopleNum) * ParseLeadingNumber(item.m_szPrecentCo));
}
} // namespace

void CParameterGround::CalculateIn(const CRoomLoadConditions&)
{
    CalculateSteadyTransmission(*this, m_szArea, m_szK, m_szSummerDifferentTemp, m_szWinterDifferentTemp);
}

void CParameterInWall::CalculateIn(const CRoomLoadConditions&)
{
    CalculateSteadyTransmission(*this, m_szArea, m_szK, m_szSummerDifferentTemp, m_szWinterDifferentTemp);
}

void CParameterFood::CalculateIn(const CRoomLoadConditions&)
{
    FillHours(m_dbCoolLoad, FoodLoad(*this));
    CalculateSensible();
}

void CParameterFood::CalculateSensible()
{
    FillHours(m_dbSensibleLoad, FoodLoad(*this));
}

void CParameterWater::CalculateIn(const CRoomLoadConditions&)
{
    // The evaporating surface is rounded to three decimals before the heat is taken.
    const double wetted = ParseLeadingNumber(FormatC("%0.3f", ParseLeadingNumber(m_szArea) * 50.0));
    FillHours(m_dbCoolLoad, wetted * 5.6);
}
