#pragma once
// A typed number of indoor units for a row's room, judged before the room's rows change.
#include <QString>

class CRowData;

// More units in one room is a typing slip, and would make as many rows.
inline constexpr int kMaxIndoorUnitsPerRoom = 100;

enum class UnitCountVerdict {
    Accepted,
    Piped,       // the row has no room, or a row of its room is drawn in a piping network
    NotANumber,  // not a number by the typed-number rule
    BelowOne,    // a number below 1
    TooMany,     // above kMaxIndoorUnitsPerRoom
    NotWhole,    // a number in range with a fraction
};

// The verdict on the text; count receives the number when it is accepted.
UnitCountVerdict JudgeUnitCount(const CRowData& row, const QString& text, int& count);
// The translated message of a refusal; empty for an accepted count.
QString UnitCountRefusal(UnitCountVerdict verdict);
