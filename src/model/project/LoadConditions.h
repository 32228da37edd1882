#pragma once
// What load items read outside themselves, each text read once per calculation: from the project
// its climate record, wall table, winter temperature and outdoor air; from the room its design
// temperatures, size and air. A room calculating its items reads them once for all of them; an
// item calculated on its own reads its own.
#include "model/load/AirState.h"
#include "model/load/CalculationFunction.h"
#include "model/load/DesignDayLoads.h"
#include "model/load/WallStruct.h"
#include "model/load/WeatherData.h"

#include <optional>
#include <span>

class CProject;
class CRoom;

class CProjectLoadConditions {
public:
    // A null project leaves every item it would calculate as it was.
    explicit CProjectLoadConditions(const CProject* project);

    const CProject* Project() const { return m_pProject; }
    const WEATHERDATA* Weather() const { return m_pWeather; }
    std::span<const WALLSTRUCT> Walls() const { return m_walls; }
    double WinterDryBulb() const { return m_winterDry; }
    // Outdoor air of the design days at the project's pressure, built on first use.
    const CAirState& Summer() const;
    const CAirState& Winter() const;
    // Air of the given dry- and wet-bulb temperatures at the project's pressure.
    CAirState AirAt(double dryBulb, double wetBulb) const;
    // The load engine of the light weight class on the climate record, sharing with every item of
    // these conditions what depends only on the design day and the wall table; needs the record.
    CCalculationFunction Engine() const;

private:
    const CProject* m_pProject;
    const WEATHERDATA* m_pWeather = nullptr;
    std::span<const WALLSTRUCT> m_walls;
    double m_winterDry = 0.0;
    double m_pressure = 0.0;
    mutable std::optional<CAirState> m_summer;
    mutable std::optional<CAirState> m_winter;
    mutable std::optional<CDesignDayLoads> m_designDay;
};

class CRoomLoadConditions {
public:
    CRoomLoadConditions(const CProjectLoadConditions& project, const CRoom* room);

    const CProjectLoadConditions& ProjectConditions() const { return m_project; }
    const CRoom* Room() const { return m_pRoom; }
    // The room's design dry-bulb temperature; 0 without a room.
    double DryBulb() const { return m_dryBulb; }
    // Floor area times height; 0 without a room.
    double Volume() const;
    // The room's design air, built on first use; needs a room.
    const CAirState& Air() const;

private:
    const CProjectLoadConditions& m_project;
    const CRoom* m_pRoom;
    double m_dryBulb = 0.0;
    mutable std::optional<CAirState> m_air;
};
