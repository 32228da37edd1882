#include "foundation/CalendarHours.h"

namespace {
// First day of each month as a 0-based day of a non-leap year.
constexpr int kMonthStartDay[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
}

bool GetDayStartHour(int month, int day, int& hour)
{
    if (month < 1 || month > 12)
        return false;
    hour = (kMonthStartDay[month - 1] + day - 1) * 24;
    return true;
}
