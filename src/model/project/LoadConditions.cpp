#include "model/project/LoadConditions.h"

#include "platform/NumberText.h"
#include "model/project/Project.h"
#include "model/project/Room.h"

CProjectLoadConditions::CProjectLoadConditions(const CProject* project) : m_pProject(project)
{
    if (!project)
        return;
    m_pWeather = project->m_pWeather;
    m_walls = project->m_arWallStruct;
    m_winterDry = ParseLeadingNumber(project->m_szWinterDry);
    m_pressure = ParseLeadingNumber(project->m_szPress);
}

CAirState CProjectLoadConditions::AirAt(double dryBulb, double wetBulb) const
{
    CAirState state;
    state.m_dbPressure = m_pressure;
    state.SetFromWetBulb(dryBulb, wetBulb);
    return state;
}

CCalculationFunction CProjectLoadConditions::Engine() const
{
    if (!m_designDay)
        m_designDay.emplace(*m_pWeather, m_walls, 0);
    return CCalculationFunction(m_pWeather, 0, &*m_designDay);
}

const CAirState& CProjectLoadConditions::Summer() const
{
    if (!m_summer)
        m_summer = AirAt(ParseLeadingNumber(m_pProject->m_szSummeryDry), ParseLeadingNumber(m_pProject->m_szSummeryWet));
    return *m_summer;
}

const CAirState& CProjectLoadConditions::Winter() const
{
    if (!m_winter)
        m_winter = AirAt(ParseLeadingNumber(m_pProject->m_szWinterDry), ParseLeadingNumber(m_pProject->m_szWinterWet));
    return *m_winter;
}

CRoomLoadConditions::CRoomLoadConditions(const CProjectLoadConditions& project, const CRoom* room)
    : m_project(project), m_pRoom(room)
{
    if (room)
        m_dryBulb = ParseLeadingNumber(room->m_szDryTemp);
}

double CRoomLoadConditions::Volume() const
{
    return m_pRoom ? ParseLeadingNumber(m_pRoom->m_szArea) * ParseLeadingNumber(m_pRoom->m_szHeight) : 0.0;
}

const CAirState& CRoomLoadConditions::Air() const
{
    if (!m_air)
        m_air = m_project.AirAt(m_dryBulb, ParseLeadingNumber(m_pRoom->m_szWetTemp));
    return *m_air;
}
