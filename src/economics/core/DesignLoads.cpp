#include "economics/core/DesignLoads.h"

#include "model/project/LoadConditions.h"
#include "model/project/Project.h"
#include "model/project/Room.h"
#include "model/project/RowData.h"
#include "model/systems/UnitSystem.h"
#include "platform/NumberText.h"

#include <QList>

#include <algorithm>

namespace {
constexpr double kDefaultIndoorTemperature = 20.0;

enum class Capacity { Cooling, Heating };

// A room of the system with the parts of its loads that the system's rows carry, 0 to 1.
struct RoomPart {
    CRoom* room;
    double coolPart;
    double heatPart;
};

double UnitCapacity(const CRowData& row, Capacity capacity)
{
    return std::max(0.0, ParseLeadingNumber(capacity == Capacity::Cooling ? row.m_Unit.m_szCapacityCoolLoad
                                                                          : row.m_Unit.m_szCapacityHeatLoad));
}

// The part of the room's load that the system's rows carry, by the capacities of all rows
// serving the room (equal parts while none has one).
double PartOf(const QList<const CRowData*>& serving, const QList<const CRowData*>& mine, Capacity capacity)
{
    double mineSum = 0;
    double allSum = 0;
    for (const CRowData* r : serving) {
        const double c = UnitCapacity(*r, capacity);
        allSum += c;
        if (mine.contains(r))
            mineSum += c;
    }
    return allSum > 0 ? mineSum / allSum : double(mine.size()) / serving.size();
}

// The rooms of the system's rows in order of their first row, each once.
QList<RoomPart> SystemRooms(const CUnitSystem& system)
{
    QList<RoomPart> parts;
    for (const CRowData* row : system.m_RowList) {
        CRoom* room = row ? row->m_pRoom : nullptr;
        if (!room || std::any_of(parts.cbegin(), parts.cend(), [room](const RoomPart& p) { return p.room == room; }))
            continue;
        QList<const CRowData*> serving(room->m_RowList.cbegin(), room->m_RowList.cend());
        QList<const CRowData*> mine;
        for (const CRowData* other : system.m_RowList) {
            if (!other || other->m_pRoom != room)
                continue;
            mine.append(other);
            if (!serving.contains(other))
                serving.append(other);
        }
        parts.append({room, PartOf(serving, mine, Capacity::Cooling), PartOf(serving, mine, Capacity::Heating)});
    }
    return parts;
}

// The rooms' figures of the load method in force: a change of method leaves the other method's
// figures in a room until it is calculated again.
void CalculateRooms(const QList<RoomPart>& rooms, const CProject& project)
{
    const CProjectLoadConditions conditions(&project);
    for (const RoomPart& p : rooms)
        p.room->CalculateFor(conditions);
}

// Of rooms already calculated.
double CoolLoadOf(const QList<RoomPart>& rooms, const CProject& project)
{
    if (project.m_nLoadCalculation != 0) {
        double sum = 0;
        for (const RoomPart& p : rooms)
            sum += p.coolPart * ParseLeadingNumber(p.room->m_szLoad);
        return sum;
    }
    double hours[kHoursPerDay] = {};
    for (const RoomPart& p : rooms) {
        for (int hour = 0; hour < kHoursPerDay; ++hour)
            hours[hour] += p.coolPart * p.room->m_dbCoolLoad[hour];
    }
    return std::max(0.0, *std::max_element(hours, hours + kHoursPerDay));
}

double HeatLoadOf(const QList<RoomPart>& rooms)
{
    double sum = 0;
    for (const RoomPart& p : rooms)
        sum += p.heatPart * ParseLeadingNumber(p.room->m_szHeatLoad);
    return sum;
}

double MeanIndoorTemperatureOf(const QList<RoomPart>& rooms)
{
    if (rooms.isEmpty())
        return kDefaultIndoorTemperature;
    double sum = 0;
    for (const RoomPart& p : rooms)
        sum += ParseLeadingNumber(p.room->m_szDryTemp);
    return sum / rooms.size();
}
} // namespace

SystemDesignFigures GetSystemDesignFigures(const CUnitSystem& system, const CProject& project)
{
    if (project.m_nSelection != 0)
        return {system.SumRowCoolCapacity() * 1000.0, system.SumRowHeatCapacity() * 1000.0,
                kDefaultIndoorTemperature};
    const QList<RoomPart> rooms = SystemRooms(system);
    CalculateRooms(rooms, project);
    return {CoolLoadOf(rooms, project), HeatLoadOf(rooms), MeanIndoorTemperatureOf(rooms)};
}
