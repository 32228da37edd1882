// Times the hourly cooling load of 1,000 rooms of 12 load items each on one core, the way the
// load items call the engine: four outer walls, two windows, a roof, people, equipment, lighting,
// fresh air and infiltration.
#include "model/load/AirState.h"
#include "model/load/CalculationFunction.h"

#include <QElapsedTimer>
#include <cstdio>

namespace {

constexpr int roomCount = 1000;

struct RoomResult {
    double cool[24] = {};
    double sensible[24] = {};
};

void Add(double (&total)[24], const double (&part)[24], double factor = 1.0)
{
    for (int h = 0; h < 24; ++h)
        total[h] += part[h] * factor;
}

double AirLoad(double flow, double pressure, double roomDry, double roomWet, double summerDry, double summerWet)
{
    CAirState room;
    CAirState summer;
    room.m_dbPressure = summer.m_dbPressure = pressure;
    room.SetFromWetBulb(roomDry, roomWet);
    summer.SetFromWetBulb(summerDry, summerWet);
    return flow * room.m_dbDensity * (summer.m_dbEnthalpy - room.m_dbEnthalpy) / 3.6;
}

void RoomLoad(int index, const WEATHERDATA& weather, const QList<WALLSTRUCT>& walls, RoomResult& result)
{
    const CCalculationFunction engine(&weather);
    const double roomTemp = 24 + index % 4;
    const double area = 20 + index % 17;
    double load[24];
    for (int side = 0; side < 4; ++side) {
        engine.WallLoad((index + 2 * side) % 8, load, area * 0.4, roomTemp, 0.87, 1.1, walls);
        Add(result.cool, load);
    }
    for (int window = 0; window < 2; ++window) {
        const int direction = (index + 4 * window) % 8;
        double solar[24];
        engine.WindowConductionLoad(load, 3.5, 5.8, roomTemp);
        engine.WindowSolarLoad(direction, 0, solar, 3.5, 1.0, 0, 0, 0, 0);
        Add(result.cool, load);
        Add(result.cool, solar, 0.7);
    }
    engine.RoofLoad(load, area, roomTemp, 0.87, walls);
    Add(result.cool, load);

    double schedule[24];
    for (int h = 0; h < 24; ++h)
        schedule[h] = (h >= 8 && h <= 18) ? 1.0 : 0.1;
    double gains[24];
    const double people = 2 + index % 5;
    for (int h = 0; h < 24; ++h)
        gains[h] = people * schedule[h] * 108;
    engine.PeopleLoad(load, gains);
    Add(result.cool, load);
    for (int h = 0; h < 24; ++h)
        gains[h] = people * schedule[h] * 70;
    engine.PeopleLoad(load, gains);
    Add(result.sensible, load);
    for (int h = 0; h < 24; ++h)
        gains[h] = 400 * schedule[h];
    engine.EquipmentLoad(load, gains);
    Add(result.cool, load);
    for (int h = 0; h < 24; ++h)
        gains[h] = area * 12 * schedule[h];
    engine.LightLoad(load, gains);
    Add(result.cool, load);

    const double freshAir = AirLoad(30 * people, 101325, roomTemp, roomTemp - 7, 34, 27);
    const double infiltration = AirLoad(0.5 * area * 3, 101325, roomTemp, roomTemp - 7, 34, 27);
    for (int h = 0; h < 24; ++h)
        result.cool[h] += freshAir + infiltration;
}

} // namespace

int main()
{
    WEATHERDATA weather;
    weather.m_dbLatitude = 31.2;
    weather.m_dbMeanTemp = weather.m_dbMaxTemp = 34;
    BuildClimateRecord(weather);
    const QList<WALLSTRUCT> walls = DefaultWallStructTable();

    double checksum = 0.0;
    QElapsedTimer timer;
    timer.start();
    for (int room = 0; room < roomCount; ++room) {
        RoomResult result;
        RoomLoad(room, weather, walls, result);
        for (int h = 0; h < 24; ++h)
            checksum += result.cool[h] + result.sensible[h];
    }
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    std::printf("load engine: %d rooms of 12 load items in %.3f s, %.0f rooms per second (checksum %.6g)\n",
                roomCount, seconds, roomCount / seconds, checksum);
    return 0;
}
