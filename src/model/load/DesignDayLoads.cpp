/*
 * Computes the parts of the design-day loads that do not depend on a window's or wall's size, and
 * keeps them for reuse. A getter builds its part on the first call: it takes an hourly excitation,
 * splits it into harmonics, passes them through the room's response and, for walls and roofs, the
 * construction's, and stores the 24 summed values. Callers then scale the stored profile by their
 * own area, and for conduction also by K and room temperature. The getters are const yet fill the
 * stored parts.
 */
#include "model/load/DesignDayLoads.h"

#include "model/load/CalculationFunction.h"
#include "model/load/HarmonicSynthesis.h"

#include <cmath>
#include <numbers>

namespace {
// The mean is kept apart from the periodic part because the room temperature is subtracted from it
// only later, in ScaleConduction. The gain and lag arrays hold one entry per harmonic; null leaves
// the construction out.
ConductionProfile Conduction(std::span<const double, 24> excitation, const ROOMRESPONSE& room, const double* gain,
                             const double* lag)
{
    const FOURIERSERIES series = CCalculationFunction::FourierAnalyze(excitation);
    ConductionProfile profile;
    profile.mean = series.m_dbMean;
    SynthesizeHarmonics(series, room, gain, lag, profile.periodic);
    return profile;
}

SolarProfile Solar(std::span<const double, 24> gain, const ROOMRESPONSE& room)
{
    const FOURIERSERIES series = CCalculationFunction::FourierAnalyze(gain);
    SolarProfile profile;
    SynthesizeHarmonics(series, room, nullptr, nullptr, profile.gain);
    // The synthesis yields just the swing about the mean. The daily mean passes the room unchanged
    // and is added back here.
    for (double& value : profile.gain)
        value = series.m_dbMean + value;
    return profile;
}

// Any non-zero shade shares slot 1, which must agree with the innerShade == 0 tests that choose
// the source type.
int ShadeIndex(int innerShade)
{
    return innerShade == 0 ? 0 : 1;
}
} // namespace

// For 10 m2, K 1.5, a mean of 30, a room at 26 and a periodic part of 2 K, the hour's load is 10 *
// 1.5 * (30 - 26 + 2) = 90 W.
void ScaleConduction(const ConductionProfile& profile, std::span<double, 24> load, double area, double roomTemp,
                     double k)
{
    for (int h = 0; h < 24; ++h)
        load[h] = area * k * (profile.mean - roomTemp + profile.periodic[h]);
}

CDesignDayLoads::CDesignDayLoads(const WEATHERDATA& weather, std::span<const WALLSTRUCT> walls, int weightClass)
    : m_weather(weather), m_walls(walls), m_nWeightClass(weightClass)
{
}

bool CDesignDayLoads::Serves(const WEATHERDATA* weather, int weightClass) const
{
    // Compares the address, not the contents: an equal copy of the record is not served, and
    // values changed in the same record do not rebuild parts already stored.
    return weather == &m_weather && weightClass == m_nWeightClass;
}

bool CDesignDayLoads::Serves(const WEATHERDATA* weather, std::span<const WALLSTRUCT> walls, int weightClass) const
{
    return Serves(weather, weightClass) && walls.data() == m_walls.data() && walls.size() == m_walls.size();
}

const ConductionProfile& CDesignDayLoads::Wall(int direction, double absorptance) const
{
    Part<ConductionProfile>& part = m_wall[ValidDirection(direction)];
    // One absorptance is remembered per direction and compared exactly. Asking for another one
    // overwrites the profile, which also changes what an earlier returned reference shows.
    if (!part.built || part.absorptance != absorptance) {
        const WALLRESPONSE& wall = WallResponseOf(m_walls);
        double solAir[24];
        // The last row is the outer surface, and its conductivity field serves as the outer
        // surface coefficient. The wall table must therefore not be empty when a wall or roof is
        // asked for.
        WallSolAir(m_walls.back().m_dbConductivity, absorptance, direction, m_weather, solAir);
        part.value = Conduction(solAir, RoomResponseOf(m_nWeightClass, SourceOuterWall), wall.m_dbInnerFactor,
                                wall.m_dbLag);
        part.absorptance = absorptance;
        part.built = true;
    }
    return part.value;
}

const ConductionProfile& CDesignDayLoads::Roof(double absorptance) const
{
    if (!m_roof.built || m_roof.absorptance != absorptance) {
        const WALLRESPONSE& wall = WallResponseOf(m_walls);
        double solAir[24];
        RoofSolAir(m_walls.back().m_dbConductivity, absorptance, m_weather, solAir);
        m_roof.value = Conduction(solAir, RoomResponseOf(m_nWeightClass, SourceRoof), wall.m_dbInnerFactor,
                                  wall.m_dbLag);
        m_roof.absorptance = absorptance;
        m_roof.built = true;
    }
    return m_roof.value;
}

const ConductionProfile& CDesignDayLoads::WindowConduction() const
{
    if (!m_windowConduction.built) {
        // The glass itself adds no lag.
        m_windowConduction.value = Conduction(m_weather.m_dbOutdoorTemp,
                                              RoomResponseOf(m_nWeightClass, SourceWindowConduction), nullptr, nullptr);
        m_windowConduction.built = true;
    }
    return m_windowConduction.value;
}

const SolarProfile& CDesignDayLoads::DirectSolar(int direction, int innerShade) const
{
    Part<SolarProfile>& part = m_direct[ShadeIndex(innerShade)][ValidDirection(direction)];
    if (!part.built) {
        part.value = Solar(m_weather.m_dbGlassDirect[ValidDirection(direction)],
                           RoomResponseOf(m_nWeightClass, innerShade == 0 ? SourceDirectSolar : SourceShadedDirectSolar));
        part.built = true;
    }
    return part.value;
}

const SolarProfile& CDesignDayLoads::DiffuseSolar(int innerShade) const
{
    Part<SolarProfile>& part = m_diffuse[ShadeIndex(innerShade)];
    if (!part.built) {
        part.value = Solar(m_weather.m_dbGlassDiffuse, RoomResponseOf(m_nWeightClass, innerShade == 0
                                                                                          ? SourceDiffuseSolar
                                                                                          : SourceShadedDiffuseSolar));
        part.built = true;
    }
    return part.value;
}

const FacadeSun& CDesignDayLoads::Sun(int direction) const
{
    Part<FacadeSun>& part = m_sun[ValidDirection(direction)];
    if (!part.built) {
        constexpr double pi = std::numbers::pi;
        const double facing = FacingAzimuth(ValidDirection(direction));
        FacadeSun& sun = part.value;
        for (int h = 0; h < 24; ++h) {
            double c = std::fabs(m_weather.m_dbAzimuth[h] - facing);
            // A difference above 270 degrees is a wrap past north: 350 becomes 10. Values from 90
            // to 270 degrees need no folding, since the facade is unlit at all of them.
            if (c > 3 * pi / 2)
                c = 2 * pi - c;
            // Below the horizon or behind the facade the sun does not shine on it.
            sun.lit[h] = !(m_weather.m_dbAltitude[h] <= 0 || std::fabs(c) >= pi / 2);
            // The tangents are taken only for lit hours, where both angles are above the horizon
            // or within 90 degrees of the facade's normal; a 0 in an unlit hour is a filler, so
            // lit must be read first.
            sun.tanAltitude[h] = sun.lit[h] ? std::tan(m_weather.m_dbAltitude[h]) : 0.0;
            sun.cosAngle[h] = sun.lit[h] ? std::cos(c) : 0.0;
            sun.tanAngle[h] = sun.lit[h] ? std::tan(c) : 0.0;
        }
        part.built = true;
    }
    return part.value;
}
