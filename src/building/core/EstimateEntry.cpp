#include "building/core/EstimateEntry.h"

#include "model/project/DisplayUnits.h"
#include "model/project/Room.h"
#include "platform/NumberText.h"

EstimateEntry StoreEstimateEntry(CRoom& room, int column, const QString& typed, int displayUnit)
{
    if (column == kEstimateName) {
        room.m_szRoomName = typed;
        return EstimateEntry::Stored;
    }
    if (column < kEstimateArea || column > kEstimateHeatLoad)
        return EstimateEntry::Ignored;
    const QString number = TypedNumberText(typed);
    if (number.isEmpty())
        return EstimateEntry::NotANumber;
    if (ParseLeadingNumber(number) < 0)
        return EstimateEntry::Negative;
    switch (column) {
    case kEstimateArea:
        room.m_szArea = number;
        room.m_szEstimateArea = number;
        break;
    case kEstimateIndex:
        room.m_szIndex = LoadFromDisplayUnit(number, displayUnit);
        break;
    case kEstimateHeatIndex:
        room.m_szHeatIndex = LoadFromDisplayUnit(number, displayUnit);
        break;
    case kEstimateLoad:
        room.m_szLoad = LoadFromDisplayUnit(number, displayUnit);
        break;
    default:
        room.m_szHeatLoad = LoadFromDisplayUnit(number, displayUnit);
        break;
    }
    return EstimateEntry::Stored;
}
