/*
 * Builds a small project in memory and lets a test add linked rooms, rows and systems to it, or
 * replace a system's schedule and totals. The floor is made in the constructor because AddRoom
 * hangs its rooms on it. AddRow enters a row in the project, its room and its system together, so
 * the links agree from each side. The load source hands back preset hours and keeps the latest
 * request for the test to look at.
 */
#include "EconomicsFixture.h"

#include "model/SystemTestBuilders.h"
#include "model/project/Floor.h"
#include "model/project/Room.h"

bool FixedLoadSource::GetHourlyLoads(const HourlyLoadInputs& inputs, QList<double>& out)
{
    // Counted and recorded before the failure check, so a refused call still shows up; out is then
    // left as it was.
    ++calls;
    asked = inputs;
    if (fails)
        return false;
    out = loads;
    return true;
}

EconomicsFixture::EconomicsFixture()
{
    project.m_nLoadCalculation = 1;
    floor = new CFloor;
    floor->m_nFloorNo = 1;
    floor->m_szName = QStringLiteral("F1");
    project.m_arFloor.append(floor);
    system = AddSystem(QStringLiteral("S1"));
}

CRoom* EconomicsFixture::AddRoom(const QString& coolLoad, const QString& heatLoad, const QString& dryTemp)
{
    CRoom* room = floor->AddRoom();
    // Typed loads: an estimate would give the room its own.
    room->m_bLoadCalculate = 0;
    room->m_szLoad = coolLoad;
    room->m_szHeatLoad = heatLoad;
    room->m_szDryTemp = dryTemp;
    return room;
}

CRowData* EconomicsFixture::AddRow(CUnitSystem& owner, CRoom* room, const QString& coolCapacity,
                                   const QString& heatCapacity)
{
    CRowData* row = AddProjectRow(project, QStringLiteral("IU-28"), coolCapacity);
    row->m_Unit.m_szCapacityHeatLoad = heatCapacity;
    row->m_pRoom = room;
    room->m_RowList.append(row);
    owner.m_RowList.append(row);
    return row;
}

CUnitSystem* EconomicsFixture::AddSystem(const QString& name)
{
    auto* added = new CUnitSystem(0);
    added->m_szSystemName = name;
    project.m_arSystem.append(added);
    return added;
}

void EconomicsFixture::SetSchedule(CUnitSystem& target, int runningHours, double price)
{
    // runningHours must not exceed 8760, or the loop would index past the end of the list.
    QList<double> schedule(8760, 0.0);
    for (int hour = 0; hour < runningHours; ++hour)
        schedule[hour] = 1.0;
    target.m_dbSchedule = schedule;
    target.m_dbHourFactor = QList<double>(8760, price);
}

void EconomicsFixture::SetTotals(CUnitSystem& target, const QString& text)
{
    target.m_szYearPower = text;
    target.m_szYearCoolLoad = text;
    target.m_szYearCost = text;
    target.m_szYearHeatLoad = text;
}
