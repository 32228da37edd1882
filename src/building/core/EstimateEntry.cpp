#include "building/core/EstimateEntry.h"

#include "model/project/DisplayUnits.h"
#include "model/project/Room.h"
#include "platform/NumberText.h"

EstimateEntry StoreEstimateEntry(CRoom& room, int column, const QString& typed)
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
    const double value = ParseLeadingNumber(number);
    if (value < 0)
        return EstimateEntry::Negative;
    const bool index = column == kEstimateIndex || column == kEstimateHeatIndex;
    if (index && value > kMostLoadIndex)
        return EstimateEntry::OutOfRange;
    switch (column) {
    case kEstimateArea:
        room.m_szArea = number;
        room.m_szEstimateArea = number;
        break;
    case kEstimateIndex:
        room.m_szIndex = number;
        break;
    case kEstimateHeatIndex:
        room.m_szHeatIndex = number;
        break;
    case kEstimateLoad:
        room.m_szLoad = LoadFromDisplayUnit(number);
        break;
    default:
        room.m_szHeatLoad = LoadFromDisplayUnit(number);
        break;
    }
    return EstimateEntry::Stored;
}
