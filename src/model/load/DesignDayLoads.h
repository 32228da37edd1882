#pragma once
// The parts of the hourly loads that depend only on the design day, the wall table and the room
// weight class, not on the item: each orientation's sol-air and glass-gain harmonics after the
// wall's and the room's response, and the sun's angles on each facade. Each part is built when
// first asked for and then shared by every item of a calculation, which only scales it; an engine
// without shared parts builds the parts it needs for the one call, by the same arithmetic, so the
// loads come out the same to the last bit either way.
#include "model/load/WallStruct.h"
#include "model/load/WeatherData.h"

#include <span>

// A conduction load without its size: load[h] = area k (mean - roomTemp + periodic[h]).
struct ConductionProfile {
    double mean;
    double periodic[24];
};

// The hourly load of a surface of that area and K in a room at that temperature.
void ScaleConduction(const ConductionProfile& profile, std::span<double, 24> load, double area, double roomTemp,
                     double k);

// The transmitted solar gain after the room response, per m2 of glass: direct and diffuse.
struct SolarProfile {
    double gain[24];
};

// The sun on a facade: per hour whether it shines on it, tan of its altitude, and cos and tan of
// its horizontal angle from the facade's normal.
struct FacadeSun {
    bool lit[24];
    double tanAltitude[24];
    double cosAngle[24];
    double tanAngle[24];
};

class CDesignDayLoads {
public:
    // Keeps the references: the weather and the table must outlive it and stay as they are.
    CDesignDayLoads(const WEATHERDATA& weather, std::span<const WALLSTRUCT> walls, int weightClass);

    // Whether the parts were built for this weather, table (the same rows in memory) and class.
    bool Serves(const WEATHERDATA* weather, std::span<const WALLSTRUCT> walls, int weightClass) const;
    bool Serves(const WEATHERDATA* weather, int weightClass) const;

    // Outer walls and the roof need a table of at least 3 rows.
    const ConductionProfile& Wall(int direction, double absorptance) const;
    const ConductionProfile& Roof(double absorptance) const;
    const ConductionProfile& WindowConduction() const;
    // Gain through glass after the room response of the shaded or unshaded kind.
    const SolarProfile& DirectSolar(int direction, int innerShade) const;
    const SolarProfile& DiffuseSolar(int innerShade) const;
    const FacadeSun& Sun(int direction) const;

private:
    template <typename T>
    struct Part {
        bool built = false;
        double absorptance = 0.0;
        T value;
    };

    const WEATHERDATA& m_weather;
    std::span<const WALLSTRUCT> m_walls;
    int m_nWeightClass;
    mutable Part<ConductionProfile> m_wall[8];
    mutable Part<ConductionProfile> m_roof;
    mutable Part<ConductionProfile> m_windowConduction;
    mutable Part<SolarProfile> m_direct[2][8];
    mutable Part<SolarProfile> m_diffuse[2];
    mutable Part<FacadeSun> m_sun[8];
};
