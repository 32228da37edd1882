#include "selection/core/UnitCountEdit.h"

#include "foundation/Language.h"
#include "foundation/NumberRules.h"
#include "model/project/Room.h"
#include "model/project/RowData.h"

namespace {
bool RoomIsPiped(const CRowData& row)
{
    if (RowIsPiped(row))
        return true;
    for (const CRowData* other : row.m_pRoom->m_RowList)
        if (RowIsPiped(*other))
            return true;
    return false;
}
} // namespace

UnitCountVerdict JudgeUnitCount(const CRowData& row, const QString& text, int& count)
{
    if (!row.m_pRoom || RoomIsPiped(row))
        return UnitCountVerdict::Piped;
    const TypedNumber typed = ReadTypedNumber(text, NumberField::UnitCount);
    if (typed.verdict == NumberVerdict::NotANumber)
        return UnitCountVerdict::NotANumber;
    if (typed.value < 1)
        return UnitCountVerdict::BelowOne;
    if (typed.value > kMaxIndoorUnitsPerRoom)
        return UnitCountVerdict::TooMany;
    if (typed.verdict != NumberVerdict::Taken)
        return UnitCountVerdict::NotWhole;
    count = int(typed.value);
    return UnitCountVerdict::Accepted;
}

QString UnitCountRefusal(UnitCountVerdict verdict)
{
    switch (verdict) {
    case UnitCountVerdict::Piped:
        return Translate(QStringLiteral("System have been piping drawed,Cannot be modified"));
    case UnitCountVerdict::NotANumber:
    case UnitCountVerdict::NotWhole:
        return NumberRefusalText(NumberField::UnitCount, verdict == UnitCountVerdict::NotWhole
                                                             ? NumberVerdict::OutOfRange
                                                             : NumberVerdict::NotANumber);
    case UnitCountVerdict::BelowOne:
        return Translate(QStringLiteral("The value should be over 1."));
    case UnitCountVerdict::TooMany:
        static_assert(kMaxIndoorUnitsPerRoom == 100, "the message names the limit");
        return Translate(QStringLiteral("The value should not be over 100."));
    case UnitCountVerdict::Accepted:
        break;
    }
    return QString();
}
