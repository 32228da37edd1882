/*
 * Checks a text typed into the load-estimate grid and stores it in the room, or reports why not.
 * StoreEstimateEntry brings loads and indexes into watts, tests the number against its column's
 * rule and, for the area and indexes, tests the loads that would follow. Only then does it write,
 * so a refused entry leaves the room as it was. EstimateRefusalText turns the refusal into a
 * message using the same column rule.
 */
#include "building/core/EstimateEntry.h"

#include "foundation/Language.h"
#include "model/project/DisplayUnits.h"
#include "model/project/Room.h"
#include "model/storage/StoredTextLimit.h"
#include "platform/NumberText.h"

namespace {
NumberField FieldOf(int column)
{
    switch (column) {
    case kEstimateArea: return NumberField::Area;
    case kEstimateIndex: case kEstimateHeatIndex: return NumberField::LoadIndex;
    default: return NumberField::Load;
    }
}

// The loads the estimate works out from the area and an index.
bool EstimatedLoadsInRange(const QString& area, const QString& index, const QString& heatIndex)
{
    // For example 20 m2 at 150 W/m2 gives 3000 W to test; both products must pass.
    const double squareMetres = ParseLeadingNumber(area);
    return IsInRange(squareMetres * ParseLeadingNumber(index), NumberField::Load)
        && IsInRange(squareMetres * ParseLeadingNumber(heatIndex), NumberField::Load);
}
} // namespace

EstimateEntry StoreEstimateEntry(CRoom& room, int column, const QString& typed, int displayUnit)
{
    if (column == kEstimateName) {
        if (!FitsStoredText(typed))
            return EstimateEntry::TooLong;
        room.m_szRoomName = typed;
        return EstimateEntry::Stored;
    }
    // Relies on the enum's order: area to heating load lie next to each other, and the room number
    // falls outside.
    if (column < kEstimateArea || column > kEstimateHeatLoad)
        return EstimateEntry::Ignored;
    // The range is the field's in watts; the typed text is in the display unit.
    const QString number = TypedNumberText(typed);
    if (number.isEmpty())
        return EstimateEntry::NotANumber;
    // An area has no load unit and is kept as typed; the other columns are converted before the
    // range test.
    const QString stored = column == kEstimateArea ? number : LoadFromDisplayUnit(number, displayUnit);
    if (ReadTypedNumber(stored, FieldOf(column)).verdict != NumberVerdict::Taken)
        return EstimateEntry::OutOfRange;
    switch (column) {
    case kEstimateArea:
        // A larger area raises both loads, so either index can cause the refusal.
        if (!EstimatedLoadsInRange(stored, room.m_szIndex, room.m_szHeatIndex))
            return EstimateEntry::OutOfRange;
        room.m_szArea = stored;
        room.m_szEstimateArea = stored;
        break;
    case kEstimateIndex:
        // The new index is tested with the estimate's own area and the heating index already
        // stored.
        if (!EstimatedLoadsInRange(room.m_szEstimateArea, stored, room.m_szHeatIndex))
            return EstimateEntry::OutOfRange;
        room.m_szIndex = stored;
        break;
    case kEstimateHeatIndex:
        if (!EstimatedLoadsInRange(room.m_szEstimateArea, room.m_szIndex, stored))
            return EstimateEntry::OutOfRange;
        room.m_szHeatIndex = stored;
        break;
    // A load typed directly needs only its own range check; area and indexes are not adjusted to
    // it.
    case kEstimateLoad:
        room.m_szLoad = stored;
        break;
    default:
        room.m_szHeatLoad = stored;
        break;
    }
    return EstimateEntry::Stored;
}

QString EstimateRefusalText(int column, EstimateEntry entry, int displayUnit)
{
    if (entry == EstimateEntry::TooLong)
        return Translate(QStringLiteral("The text is too long for the project file."));
    const NumberVerdict verdict = entry == EstimateEntry::OutOfRange ? NumberVerdict::OutOfRange : NumberVerdict::NotANumber;
    // The factor 1.0 leaves the area's range in square metres, while the others are shown in the
    // display unit.
    return NumberRefusalText(FieldOf(column), verdict, column == kEstimateArea ? 1.0 : GetLoadUnitFactor(displayUnit));
}
