#pragma once
// Hours of the design year (a non-leap year, hour 0 is 1 January 00:00).

// Sets hour to the 0-based hour of the year at which the given day starts; false, with hour
// untouched, for a month outside 1..12. The day is not checked.
bool GetDayStartHour(int month, int day, int& hour);
