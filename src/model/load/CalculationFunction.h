#pragma once

#include "model/load/DesignDayLoads.h"
#include "model/load/WallStruct.h"
#include "model/load/WeatherData.h"

#include <span>

// Hourly cooling-load engine of the load items.
//
// A 24-hour excitation (sol-air or outdoor temperature, transmitted solar gain) is split into its
// daily mean and twelve harmonics, each harmonic passes the wall's and the room's frequency
// response, and the harmonics are summed back into 24 hourly loads. Internal gains instead pass
// the room's 24-hour response by circular convolution. Loads in W, temperatures in degC, hours
// 0..23 of solar time.
//
// A load item builds one engine for its calculation, with weight class 0 and the project's
// climate record, and calls:
//   wall       WallLoad(direction, load, area, roomTemp, 0.87, K, wallTable)
//   roof       RoofLoad(load, area, roomTemp, 0.87, wallTable)
//   window     WindowConductionLoad(load, area, K, roomTemp)
//              plus shading factor x WindowSolarLoad(direction, 0, solar, area, 1.0, 0, 0, 0, 0)
//   people     PeopleLoad(load, gains) with 108 W a person for the total, 70 W for the sensible
//   lighting   LightLoad(load, gains)        equipment EquipmentLoad(load, gains)
// where gains[h] is the hour's heat gain in W. Fresh air and infiltration use CAirState.
// `direction` is the orientation index of WEATHERDATA, `wallTable` the project's WALLSTRUCT rows
// from the inner to the outer surface. Every routine overwrites all 24 outputs, except that the
// wall and roof routines leave the output as it was when the table has fewer than 3 rows.

// Mean and twelve harmonics of a daily profile:
// value[h] = mean + sum_k amplitude[k-1] * cos(k h pi/12 - phase[k-1]).
struct FOURIERSERIES {
    double m_dbMean = 0.0;
    double m_dbAmplitude[12] = {};
    double m_dbPhase[12] = {};
};

// The room's response to one kind of heat source in one room weight class.
struct ROOMRESPONSE {
    double m_dbAmplitude[12] = {}; // 1 / |Z_k|
    double m_dbPhase[12] = {};     // angle of Z_k
    double m_dbHourly[24] = {};    // cooling load of each hour after a unit gain in hour 0
    int m_nWeightClass = 0;        // input: 0, 1 or 2
    int m_nSourceType = 0;         // input: heat-source type 0..12
    double m_dbFraction[5] = {};   // share of the radiative part on each of five surface groups
    double m_dbRadiative = 0.0;
    double m_dbConvective = 0.0;
};

// Heat-source types of RoomResponse.
enum HeatSourceType {
    SourceOuterWall = 0,
    SourceRoof = 1,
    SourceLighting = 2,
    SourcePeople = 3,
    SourceEquipment = 4,
    SourceWindowConduction = 6,
    SourceShadedDirectSolar = 7,
    SourceShadedDiffuseSolar = 8,
    SourceDirectSolar = 9,
    SourceDiffuseSolar = 10,
};

// Periodic behaviour of a wall construction for the harmonics k = 1..12 (index k - 1).
struct WALLRESPONSE {
    double m_dbK = 0.0;               // overall heat-transfer coefficient K_s, W/(m2 K)
    double m_dbInertia[12] = {};      // D_k, sum of the layers' heat-storage times resistance
    double m_dbDecrement[12] = {};    // nu_k, outer temperature amplitude over inner surface amplitude
    double m_dbLag[12] = {};          // psi_k, radians
    double m_dbInnerFactor[12] = {};  // W_k = alpha_n / (nu_k K_s)
};

class CCalculationFunction {
public:
    // An engine given the design day's shared parts takes them where they serve its weather,
    // class and wall table, and builds its own otherwise.
    CCalculationFunction(const WEATHERDATA* pWeather, int nWeightClass = 0,
                         const CDesignDayLoads* designDay = nullptr)
        : m_nWeightClass(nWeightClass), m_pWeather(pWeather), m_pDesignDay(designDay) {}
    virtual ~CCalculationFunction() = default;

    static FOURIERSERIES FourierAnalyze(std::span<const double, 24> values);
    // Fills the response for the record's weight class and source type; returns 0 and leaves
    // the record untouched when either is out of range.
    static int RoomResponse(ROOMRESPONSE& response);

    // Internal gains (W per hour) spread over the day by the room response.
    void LightLoad(std::span<double, 24> load, std::span<const double, 24> gains) const;
    void EquipmentLoad(std::span<double, 24> load, std::span<const double, 24> gains) const;
    void PeopleLoad(std::span<double, 24> load, std::span<const double, 24> gains) const;

    // Outer wall facing `direction`: the item's K carries the steady part and scales the
    // periodic part that the construction shapes.
    void WallLoad(int direction, std::span<double, 24> load, double area, double roomTemp,
                  double absorptance, double k, std::span<const WALLSTRUCT> walls) const;
    // Roof: as a wall, under the horizontal radiation, with the construction's own K_s.
    void RoofLoad(std::span<double, 24> load, double area, double roomTemp, double absorptance,
                  std::span<const WALLSTRUCT> walls) const;
    // A layer or surface that conducts nothing (conductivity 0) makes K_s 0. A layer of
    // conductivity or correction factor 0 passes no harmonic: every W_k is 0 and every nu_k
    // infinite. Needs >= 3 rows.
    static WALLRESPONSE WallFrequencyResponse(std::span<const WALLSTRUCT> walls);

    void WindowConductionLoad(std::span<double, 24> load, double area, double k, double roomTemp) const;
    // Solar gain through a window of width x height facing `direction`; the four shading values
    // are the depth of an overhang above and of fins beside the window and their distances from
    // the window's edges.
    void WindowSolarLoad(int direction, int innerShade, std::span<double, 24> load, double width,
                         double height, double overhang, double fin, double overhangGap,
                         double finGap) const;

    int m_nWeightClass = 0;
    const WEATHERDATA* m_pWeather = nullptr;

    // Calls `use` with the shared parts when they serve this engine (and the wall table), else
    // with parts of its own.
    template <typename F>
    void WithDesignDay(std::span<const WALLSTRUCT> walls, F&& use) const
    {
        if (m_pDesignDay && m_pDesignDay->Serves(m_pWeather, walls, m_nWeightClass)) {
            use(*m_pDesignDay);
        } else {
            const CDesignDayLoads own(*m_pWeather, walls, m_nWeightClass);
            use(own);
        }
    }
    template <typename F>
    void WithDesignDay(F&& use) const
    {
        if (m_pDesignDay && m_pDesignDay->Serves(m_pWeather, m_nWeightClass)) {
            use(*m_pDesignDay);
        } else {
            const CDesignDayLoads own(*m_pWeather, {}, m_nWeightClass);
            use(own);
        }
    }

private:
    void InternalLoad(int sourceType, std::span<double, 24> load, std::span<const double, 24> gains) const;

    const CDesignDayLoads* m_pDesignDay = nullptr;
};

// Hourly sol-air temperature of a wall facing `direction` and of a roof (3 K below the plain
// value) for the outer surface coefficient and solar absorptance.
void WallSolAir(double outerCoefficient, double absorptance, int direction, const WEATHERDATA& weather,
                std::span<double, 24> solAir);
void RoofSolAir(double outerCoefficient, double absorptance, const WEATHERDATA& weather,
                std::span<double, 24> solAir);

// Hourly length of the overhang's shadow down the window and of the fins' shadow across it;
// 100 when the sun is below the horizon or behind the facade.
void WindowShadowLengths(int direction, double overhang, double fin, const WEATHERDATA& weather,
                         std::span<double, 24> overhangShadow, std::span<double, 24> finShadow);
void WindowShadowLengths(const FacadeSun& sun, double overhang, double fin, std::span<double, 24> overhangShadow,
                         std::span<double, 24> finShadow);
// Hourly sunlit and shaded area of the window (m2).
void WindowSunlitArea(int direction, const CCalculationFunction& engine, double width, double height,
                      double overhang, double fin, double overhangGap, double finGap,
                      std::span<double, 24> sunlit, std::span<double, 24> shaded);
