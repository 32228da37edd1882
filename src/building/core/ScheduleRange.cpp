/*
 * Fills a stretch of hourly values and reads and checks the share typed for it.
 */
#include "building/core/ScheduleRange.h"

#include "platform/NumberText.h"

void SetScheduleRange(QList<double>& values, int from, int to, double share)
{
    // Only the outer ends are checked: from 5 to 3 passes, but the loop then makes no pass.
    if (from < 0 || to >= values.size())
        return;
    for (int hour = from; hour <= to; ++hour)
        values[hour] = share;
}

std::optional<double> ReadScheduleShare(const QString& typed)
{
    const QString number = TypedNumberText(typed);
    if (number.isEmpty())
        return std::nullopt;
    return ParseLeadingNumber(number);
}

bool IsShareInRange(double share)
{
    return share >= kLowestShare && share <= kHighestShare;
}
