/*
 * Holds the hourly cooling and sensible profiles shared by the classes built on this base, and
 * derives peaks and display texts from them. The texts are made anew from the profiles at each
 * Format call, so they show the state at the last call.
 */
#include "model/project/ParameterBase.h"

#include "platform/NumberText.h"

#include <algorithm>

namespace {
double Peak(const double (&hours)[kHoursPerDay])
{
    double peak = 0.0;
    for (double value : hours)
        peak = std::max(peak, value);
    return peak;
}
} // namespace

CParameterBase::CParameterBase()
{
    // The profile arrays have no initial values, so a peak taken before a calculation depends on
    // this.
    ClearProfiles();
}

void CParameterBase::ClearProfiles()
{
    std::fill(std::begin(m_dbCoolLoad), std::end(m_dbCoolLoad), 0.0);
    std::fill(std::begin(m_dbSensibleLoad), std::end(m_dbSensibleLoad), 0.0);
}

void CParameterBase::CopyFrom(const CParameterBase& other)
{
    std::copy(std::begin(other.m_dbCoolLoad), std::end(other.m_dbCoolLoad), m_dbCoolLoad);
    // LoadItemInputs casts by this code, so between load items both must be of the same class.
    m_nStyle = other.m_nStyle;
}

double CParameterBase::GetPeakLoad() const
{
    return Peak(m_dbCoolLoad);
}

double CParameterBase::GetPeakSensibleLoad() const
{
    return Peak(m_dbSensibleLoad);
}

QString CParameterBase::FormatCoolLoad()
{
    AssignFixedC(m_szLoad, GetPeakLoad(), 0);
    return m_szLoad;
}

QString CParameterBase::FormatSensibleLoad()
{
    AssignFixedC(m_szSensibleLoad, GetPeakSensibleLoad(), 0);
    return m_szSensibleLoad;
}
