#include "economics/core/DesignLoads.h"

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

struct RoomPart {
    CRoom* room;
    double part;  // of the room's load, 0 to 1
};

double UnitCapacity(const CRowData& row, Capacity capacity)
{
    return std::max(0.0, ParseLeadingNumber(capacity == Capacity::Cooling ? row.m_Unit.m_szCapacityCoolLoad
                                                                          : row.m_Unit.m_szCapacityHeatLoad));
}

// The rooms of the system's rows in order of their first row, each with the part of its load
// that the system's rows carry.
QList<RoomPart> SystemRooms(const CUnitSystem& system, Capacity capacity)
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
        double mineSum = 0;
        double allSum = 0;
        for (const CRowData* r : serving) {
            const double c = UnitCapacity(*r, capacity);
            allSum += c;
            if (mine.contains(r))
                mineSum += c;
        }
        const double part = allSum > 0 ? mineSum / allSum : double(mine.size()) / serving.size();
        parts.append({room, part});
    }
    return parts;
}
} // namespace

double GetDesignCoolLoad(const CUnitSystem& system, const CProject& project)
{
    const QList<RoomPart> rooms = SystemRooms(system, Capacity::Cooling);
    if (project.m_nLoadCalculation != 0) {
        double sum = 0;
        for (const RoomPart& p : rooms)
            sum += p.part * ParseLeadingNumber(p.room->m_szLoad);
        return sum;
    }
    double hours[kHoursPerDay] = {};
    for (const RoomPart& p : rooms) {
        p.room->Calculate();
        for (int hour = 0; hour < kHoursPerDay; ++hour)
            hours[hour] += p.part * p.room->m_dbCoolLoad[hour];
    }
    return std::max(0.0, *std::max_element(hours, hours + kHoursPerDay));
}

double GetDesignHeatLoad(const CUnitSystem& system)
{
    double sum = 0;
    for (const RoomPart& p : SystemRooms(system, Capacity::Heating))
        sum += p.part * ParseLeadingNumber(p.room->m_szHeatLoad);
    return sum;
}

double GetMeanIndoorTemperature(const CUnitSystem& system)
{
    const QList<RoomPart> rooms = SystemRooms(system, Capacity::Cooling);
    if (rooms.isEmpty())
        return kDefaultIndoorTemperature;
    double sum = 0;
    for (const RoomPart& p : rooms)
        sum += ParseLeadingNumber(p.room->m_szDryTemp);
    return sum / rooms.size();
}

SystemDesignFigures GetSystemDesignFigures(const CUnitSystem& system, const CProject& project)
{
    if (project.m_nSelection != 0)
        return {system.SumRowCoolCapacity() * 1000.0, system.SumRowHeatCapacity() * 1000.0,
                kDefaultIndoorTemperature};
    return {GetDesignCoolLoad(system, project), GetDesignHeatLoad(system), GetMeanIndoorTemperature(system)};
}
