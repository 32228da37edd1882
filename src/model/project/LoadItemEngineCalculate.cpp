// Loads of the kinds that need the room, the project's design weather and the load engine:
// walls, windows, roofs, people, equipment, lighting, fresh air and infiltration.
#include "model/project/LoadItems.h"

#include "platform/NumberText.h"
#include "model/load/AirState.h"
#include "model/load/CalculationFunction.h"
#include "model/project/Project.h"
#include "model/project/Room.h"

#include <algorithm>

namespace {
constexpr double kSolarAbsorptance = 0.87;

// What every engine-based kind needs; null members mean the item cannot be computed.
struct Surroundings {
    const CRoom* room = nullptr;
    CProject* project = nullptr;
    double roomTemp = 0.0;
    double winterTemp = 0.0;
    bool IsComplete() const { return room && project && project->m_pWeather; }
};

Surroundings SurroundingsOf(const CParameterBase& item)
{
    Surroundings s;
    s.room = item.m_pRoom;
    s.project = GetCurrentProject();
    if (s.room)
        s.roomTemp = ParseLeadingNumber(s.room->m_szDryTemp);
    if (s.project)
        s.winterTemp = ParseLeadingNumber(s.project->m_szWinterDry);
    return s;
}

// Heat lost through a surface on the winter design day, W.
QString TransmissionHeatLoad(const Surroundings& s, double area, double k)
{
    return FormatC("%.0f", (s.roomTemp - s.winterTemp) * area * k);
}

// The hourly gains of a scheduled item: its full value times the share present each hour.
void ScheduledGains(const CScheduledLoadItem& item, double full, double* gains)
{
    for (int h = 0; h < kHoursPerDay; ++h)
        gains[h] = full * item.m_dbTime[h] * 0.01;
}

// Internal gains: the item's schedule applied to a full-load power, then the room's response.
using GainResponse = void (CCalculationFunction::*)(std::span<double, 24>, std::span<const double, 24>) const;
void ConvolveScheduledGains(const CScheduledLoadItem& item, double fullLoadWatts, GainResponse response,
                            double (&load)[kHoursPerDay])
{
    const Surroundings s = SurroundingsOf(item);
    if (!s.project || !s.project->m_pWeather)
        return;
    const CCalculationFunction engine(s.project->m_pWeather, 0);
    double gains[kHoursPerDay];
    ScheduledGains(item, fullLoadWatts, gains);
    (engine.*response)(std::span<double, 24>(load), std::span<const double, 24>(gains));
}

CAirState AirState(const CProject& project, const QString& dry, const QString& wet)
{
    CAirState state;
    state.m_dbPressure = ParseLeadingNumber(project.m_szPress);
    state.SetFromWetBulb(ParseLeadingNumber(dry), ParseLeadingNumber(wet));
    return state;
}

// Outdoor air brought into the room at V m³/h: heating and cooling by enthalpy difference.
void CalculateOutdoorAir(CParameterBase& item, double volume)
{
    const Surroundings s = SurroundingsOf(item);
    if (!s.room || !s.project)
        return;
    const CAirState room = AirState(*s.project, s.room->m_szDryTemp, s.room->m_szWetTemp);
    const CAirState winter = AirState(*s.project, s.project->m_szWinterDry, s.project->m_szWinterWet);
    const CAirState summer = AirState(*s.project, s.project->m_szSummeryDry, s.project->m_szSummeryWet);
    const double massFlow = volume * room.m_dbDensity; // kg/h
    item.m_szHeatLoad = FormatC("%.0f", massFlow * (room.m_dbEnthalpy - winter.m_dbEnthalpy) / 3.6);
    item.m_szLoad = FormatC("%.0f", massFlow * (summer.m_dbEnthalpy - room.m_dbEnthalpy) / 3.6);
    std::fill(std::begin(item.m_dbCoolLoad), std::end(item.m_dbCoolLoad), ParseLeadingNumber(item.m_szLoad));
}

// The sensible part of that air's load: its mass flow warmed from room to summer temperature.
void CalculateOutdoorAirSensible(CParameterBase& item, double volume)
{
    const Surroundings s = SurroundingsOf(item);
    if (!s.room || !s.project)
        return;
    const CAirState room = AirState(*s.project, s.room->m_szDryTemp, s.room->m_szWetTemp);
    const CAirState summer = AirState(*s.project, s.project->m_szSummeryDry, s.project->m_szSummeryWet);
    const double sensible = 0.28 * volume * room.m_dbDensity * (summer.m_dbDryBulb - s.roomTemp);
    std::fill(std::begin(item.m_dbSensibleLoad), std::end(item.m_dbSensibleLoad), sensible);
}

double InfiltratedVolume(const CParameterAirInflitrated& item)
{
    const CRoom* room = item.m_pRoom;
    const double roomVolume =
        room ? ParseLeadingNumber(room->m_szArea) * ParseLeadingNumber(room->m_szHeight) : 0.0;
    return ParseLeadingNumber(item.m_szFrequencyHourly) * roomVolume
           + ParseLeadingNumber(item.m_szHourPeople) * ParseLeadingNumber(item.m_szInflitratedAirVolumn);
}
} // namespace

void CParameterWall::Calculate()
{
    const Surroundings s = SurroundingsOf(*this);
    if (!s.IsComplete())
        return;
    const double area = ParseLeadingNumber(m_szArea);
    const double k = ParseLeadingNumber(m_szK);
    const CCalculationFunction engine(s.project->m_pWeather, 0);
    engine.WallLoad(DirectionIndex(m_szDirection), m_dbCoolLoad, area, s.roomTemp, kSolarAbsorptance, k,
                    s.project->m_arWallStruct);
    m_szHeatLoad = TransmissionHeatLoad(s, area, k);
}

void CParameterWindow::Calculate()
{
    const Surroundings s = SurroundingsOf(*this);
    if (!s.IsComplete())
        return;
    const double area = ParseLeadingNumber(m_szArea);
    const double k = ParseLeadingNumber(m_szK);
    const CCalculationFunction engine(s.project->m_pWeather, 0);
    double conduction[kHoursPerDay];
    double solar[kHoursPerDay];
    engine.WindowConductionLoad(conduction, area, k, s.roomTemp);
    // The engine takes the glass as width × height; the item knows only its area.
    engine.WindowSolarLoad(DirectionIndex(m_szDirection), 0, solar, area, 1.0, 0.0, 0.0, 0.0, 0.0);
    const double shading = ParseLeadingNumber(m_szInShadeCo);
    for (int h = 0; h < kHoursPerDay; ++h)
        m_dbCoolLoad[h] = conduction[h] + shading * solar[h];
    m_szHeatLoad = TransmissionHeatLoad(s, area, k);
}

void CParameterRoof::Calculate()
{
    const Surroundings s = SurroundingsOf(*this);
    if (!s.IsComplete())
        return;
    const double area = ParseLeadingNumber(m_szArea);
    const CCalculationFunction engine(s.project->m_pWeather, 0);
    engine.RoofLoad(m_dbCoolLoad, area, s.roomTemp, kSolarAbsorptance, s.project->m_arWallStruct);
    m_szHeatLoad = TransmissionHeatLoad(s, area, ParseLeadingNumber(m_szK));
}

void CParameterBody::Calculate()
{
    const double people = ParseLeadingNumber(m_szBodyCount);
    ConvolveScheduledGains(*this, people * 108.0, &CCalculationFunction::PeopleLoad, m_dbCoolLoad);
    ConvolveScheduledGains(*this, people * 70.0, &CCalculationFunction::PeopleLoad, m_dbSensibleLoad);
}

void CParameterEquipment::Calculate()
{
    ConvolveScheduledGains(*this, ParseLeadingNumber(m_szPower), &CCalculationFunction::EquipmentLoad,
                           m_dbCoolLoad);
}

void CParameterLight::Calculate()
{
    ConvolveScheduledGains(*this, ParseLeadingNumber(m_szPower), &CCalculationFunction::LightLoad,
                           m_dbCoolLoad);
}

void CParameterNewAir::Calculate()
{
    CalculateOutdoorAir(*this, ParseLeadingNumber(m_szFrequencyHourly));
    CalculateSensible();
}

void CParameterNewAir::CalculateSensible()
{
    CalculateOutdoorAirSensible(*this, ParseLeadingNumber(m_szFrequencyHourly));
}

void CParameterAirInflitrated::Calculate()
{
    CalculateOutdoorAir(*this, InfiltratedVolume(*this));
    CalculateSensible();
}

void CParameterAirInflitrated::CalculateSensible()
{
    CalculateOutdoorAirSensible(*this, InfiltratedVolume(*this));
}
