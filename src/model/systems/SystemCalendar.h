#pragma once
// A system's operating calendar in the project file: the hourly on/off values and electricity
// prices of the design year. The file holds them only where they differ from the defaults, so a
// project nobody planned keeps its bytes; one text per day and list keeps every value far below
// the file's value limit.
class CKeyedTreeWriter;
class CNodeView;
class CUnitSystem;

#include <QList>

// The defaults every new system shares: on 08:00 to 16:59 on working days (1 January 2001 is a
// Monday), price 0.7 in every hour.
const QList<double>& DefaultSchedule();
const QList<double>& DefaultHourPrices();

bool HasDefaultCalendar(const CUnitSystem& system);
// The calendar node: an empty text with the lists "HourFactor" and "Schedule", one text per day
// of 24 numbers in the C locale.
void WriteSystemCalendar(const CUnitSystem& system, CKeyedTreeWriter& file);
// Days the node lacks or holds damaged (not 24 finite values, a price below 0) get the default
// calendar's values; the days so replaced, counted from 0, in order. An on/off value above 0
// reads as on.
QList<int> ReadSystemCalendar(CUnitSystem& system, const CNodeView& node);
void CopySystemCalendar(CUnitSystem& to, const CUnitSystem& from);
