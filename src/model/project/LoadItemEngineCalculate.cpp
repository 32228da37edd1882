// Loads of the kinds that need the room, the project's design weather and the load engine:
// walls, windows, roofs, people, equipment, lighting, fresh air and infiltration.
#include "model/project/LoadItems.h"

#include "platform/NumberText.h"
#include "model/load/CalculationFunction.h"
#include "model/project/LoadConditions.h"
#include "model/project/Project.h"

#include <algorithm>

namespace {
constexpr double kSolarAbsorptance = 0.87;

// The engine-based kinds need the room, the project and its climate record.
bool CanUseEngine(const CRoomLoadConditions& c)
{
    return c.Room() && c.ProjectConditions().Weather();
}

// Heat lost through a surface on the winter design day, W, as the item's text.
void SetTransmissionHeatLoad(CParameterBase& item, const CRoomLoadConditions& c, double area, double k)
{
    AssignFixedC(item.m_szHeatLoad, (c.DryBulb() - c.ProjectConditions().WinterDryBulb()) * area * k, 0);
}

// Internal gains: the item's schedule applied to a full-load power, then the room's response.
using GainResponse = void (CCalculationFunction::*)(std::span<double, 24>, std::span<const double, 24>) const;
void ConvolveScheduledGains(const CScheduledLoadItem& item, const CRoomLoadConditions& c, double fullLoadWatts,
                            GainResponse response, double (&load)[kHoursPerDay])
{
    if (!c.ProjectConditions().Weather())
        return;
    const CCalculationFunction engine = c.ProjectConditions().Engine();
    double gains[kHoursPerDay];
    for (int h = 0; h < kHoursPerDay; ++h)
        gains[h] = fullLoadWatts * item.m_dbTime[h] * 0.01;
    (engine.*response)(std::span<double, 24>(load), std::span<const double, 24>(gains));
}

// Outdoor air brought into the room at V m³/h: heating and cooling by enthalpy difference.
void CalculateOutdoorAir(CParameterBase& item, const CRoomLoadConditions& c, double volume)
{
    if (!c.Room() || !c.ProjectConditions().Project())
        return;
    const CAirState& room = c.Air();
    const double massFlow = volume * room.m_dbDensity; // kg/h
    const double heating = massFlow * (room.m_dbEnthalpy - c.ProjectConditions().Winter().m_dbEnthalpy) / 3.6;
    const double cooling = massFlow * (c.ProjectConditions().Summer().m_dbEnthalpy - room.m_dbEnthalpy) / 3.6;
    AssignFixedC(item.m_szHeatLoad, heating, 0);
    AssignFixedC(item.m_szLoad, cooling, 0);
    // Every hour holds the load as its text gives it: rounded to whole watts.
    std::fill(std::begin(item.m_dbCoolLoad), std::end(item.m_dbCoolLoad), RoundAsFormatted(cooling));
}

// The sensible part of that air's load: its mass flow warmed from room to summer temperature.
void CalculateOutdoorAirSensible(CParameterBase& item, const CRoomLoadConditions& c, double volume)
{
    if (!c.Room() || !c.ProjectConditions().Project())
        return;
    const double sensible =
        0.28 * volume * c.Air().m_dbDensity * (c.ProjectConditions().Summer().m_dbDryBulb - c.DryBulb());
    std::fill(std::begin(item.m_dbSensibleLoad), std::end(item.m_dbSensibleLoad), sensible);
}

// Heat through surfaces and from machines and lamps carries no moisture: all of it is sensible.
void SensibleAsCooling(CParameterBase& item)
{
    std::copy(std::begin(item.m_dbCoolLoad), std::end(item.m_dbCoolLoad), std::begin(item.m_dbSensibleLoad));
}

double InfiltratedVolume(const CParameterAirInflitrated& item, const CRoomLoadConditions& c)
{
    return ParseLeadingNumber(item.m_szFrequencyHourly) * c.Volume()
           + ParseLeadingNumber(item.m_szHourPeople) * ParseLeadingNumber(item.m_szInflitratedAirVolumn);
}
} // namespace

void CLoadItem::Calculate()
{
    const CProjectLoadConditions project(GetCurrentProject());
    CalculateIn(CRoomLoadConditions(project, m_pRoom));
}

void CParameterWall::CalculateIn(const CRoomLoadConditions& c)
{
    if (!CanUseEngine(c))
        return;
    const double area = ParseLeadingNumber(m_szArea);
    const double k = ParseLeadingNumber(m_szK);
    const CCalculationFunction engine = c.ProjectConditions().Engine();
    engine.WallLoad(DirectionIndex(m_szDirection), m_dbCoolLoad, area, c.DryBulb(), kSolarAbsorptance, k,
                    c.ProjectConditions().Walls());
    SensibleAsCooling(*this);
    SetTransmissionHeatLoad(*this, c, area, k);
}

void CParameterWindow::CalculateIn(const CRoomLoadConditions& c)
{
    if (!CanUseEngine(c))
        return;
    const double area = ParseLeadingNumber(m_szArea);
    const double k = ParseLeadingNumber(m_szK);
    const CCalculationFunction engine = c.ProjectConditions().Engine();
    double conduction[kHoursPerDay];
    double solar[kHoursPerDay];
    engine.WindowConductionLoad(conduction, area, k, c.DryBulb());
    // The engine takes the glass as width × height; the item knows only its area.
    engine.WindowSolarLoad(DirectionIndex(m_szDirection), 0, solar, area, 1.0, 0.0, 0.0, 0.0, 0.0);
    const double shading = ParseLeadingNumber(m_szInShadeCo);
    for (int h = 0; h < kHoursPerDay; ++h)
        m_dbCoolLoad[h] = conduction[h] + shading * solar[h];
    SensibleAsCooling(*this);
    SetTransmissionHeatLoad(*this, c, area, k);
}

void CParameterRoof::CalculateIn(const CRoomLoadConditions& c)
{
    if (!CanUseEngine(c))
        return;
    const double area = ParseLeadingNumber(m_szArea);
    const CCalculationFunction engine = c.ProjectConditions().Engine();
    engine.RoofLoad(m_dbCoolLoad, area, c.DryBulb(), kSolarAbsorptance, c.ProjectConditions().Walls());
    SensibleAsCooling(*this);
    SetTransmissionHeatLoad(*this, c, area, ParseLeadingNumber(m_szK));
}

void CParameterBody::CalculateIn(const CRoomLoadConditions& c)
{
    const double people = ParseLeadingNumber(m_szBodyCount);
    ConvolveScheduledGains(*this, c, people * 108.0, &CCalculationFunction::PeopleLoad, m_dbCoolLoad);
    ConvolveScheduledGains(*this, c, people * 70.0, &CCalculationFunction::PeopleLoad, m_dbSensibleLoad);
}

void CParameterEquipment::CalculateIn(const CRoomLoadConditions& c)
{
    ConvolveScheduledGains(*this, c, ParseLeadingNumber(m_szPower), &CCalculationFunction::EquipmentLoad,
                           m_dbCoolLoad);
    SensibleAsCooling(*this);
}

void CParameterLight::CalculateIn(const CRoomLoadConditions& c)
{
    ConvolveScheduledGains(*this, c, ParseLeadingNumber(m_szPower), &CCalculationFunction::LightLoad,
                           m_dbCoolLoad);
    SensibleAsCooling(*this);
}

void CParameterNewAir::CalculateIn(const CRoomLoadConditions& c)
{
    const double volume = ParseLeadingNumber(m_szFrequencyHourly);
    CalculateOutdoorAir(*this, c, volume);
    CalculateOutdoorAirSensible(*this, c, volume);
}

void CParameterNewAir::CalculateSensible()
{
    const CProjectLoadConditions project(GetCurrentProject());
    CalculateOutdoorAirSensible(*this, CRoomLoadConditions(project, m_pRoom), ParseLeadingNumber(m_szFrequencyHourly));
}

void CParameterAirInflitrated::CalculateIn(const CRoomLoadConditions& c)
{
    const double volume = InfiltratedVolume(*this, c);
    CalculateOutdoorAir(*this, c, volume);
    CalculateOutdoorAirSensible(*this, c, volume);
}

void CParameterAirInflitrated::CalculateSensible()
{
    const CProjectLoadConditions project(GetCurrentProject());
    const CRoomLoadConditions c(project, m_pRoom);
    CalculateOutdoorAirSensible(*this, c, InfiltratedVolume(*this, c));
}
