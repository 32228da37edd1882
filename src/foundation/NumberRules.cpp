#include "foundation/NumberRules.h"

#include "foundation/Language.h"
#include "platform/NumberText.h"

#include <cfloat>
#include <cmath>

const NumberRange& RangeOf(NumberField field)
{
    // Wide enough for any building a designer meets, narrow enough that no product of two of
    // them (an area times an index, a count times a power) leaves the finite numbers.
    static const NumberRange kAny{-DBL_MAX, DBL_MAX, false};
    static const NumberRange kArea{0, 1e5, false};
    static const NumberRange kHeight{0, 100, false};
    static const NumberRange kUValue{0, 100, false};
    static const NumberRange kTemperature{-60, 60, false};
    static const NumberRange kDifference{-100, 100, false};
    static const NumberRange kFraction{0, 1, false};
    static const NumberRange kPeople{0, 1e5, false};
    static const NumberRange kPower{0, 1e7, false};
    static const NumberRange kHeatPerPerson{0, 1000, false};
    static const NumberRange kLoad{0, 1e8, false};
    // Above any real room's, well below a figure typed in another unit (110 kW/m2 is 110000 W/m2).
    static const NumberRange kLoadIndex{0, 2000, false};
    static const NumberRange kAirPerPerson{0, 1000, false};
    static const NumberRange kAirChanges{0, 100, false};
    static const NumberRange kAirVolume{0, 1e7, false};
    static const NumberRange kUnitCount{1, 100, true};
    static const NumberRange kPipeLength{0, 10000, false};
    static const NumberRange kInstallationHeight{-1000, 1000, false};
    static const NumberRange kModulePipeLength{0, 1, false};
    // Room for the currencies whose kWh costs thousands, far below what makes a year's cost
    // leave the finite numbers.
    static const NumberRange kElectricityPrice{0, 1e5, false};
    // Every real machine's ratio lies well inside; the energy divides by it.
    static const NumberRange kEER{0.5, 20, false};
    switch (field) {
    case NumberField::Finite: return kAny;
    case NumberField::Area: return kArea;
    case NumberField::Height: return kHeight;
    case NumberField::UValue: return kUValue;
    case NumberField::Temperature: return kTemperature;
    case NumberField::TemperatureDifference: return kDifference;
    case NumberField::Fraction: return kFraction;
    case NumberField::People: return kPeople;
    case NumberField::Power: return kPower;
    case NumberField::HeatPerPerson: return kHeatPerPerson;
    case NumberField::Load: return kLoad;
    case NumberField::LoadIndex: return kLoadIndex;
    case NumberField::AirPerPerson: return kAirPerPerson;
    case NumberField::AirChanges: return kAirChanges;
    case NumberField::AirVolume: return kAirVolume;
    case NumberField::UnitCount: return kUnitCount;
    case NumberField::PipeLength: return kPipeLength;
    case NumberField::InstallationHeight: return kInstallationHeight;
    case NumberField::ModulePipeLength: return kModulePipeLength;
    case NumberField::ElectricityPrice: return kElectricityPrice;
    case NumberField::EER: return kEER;
    }
    return kAny;
}

bool IsInRange(double value, NumberField field)
{
    const NumberRange& range = RangeOf(field);
    return std::isfinite(value) && value >= range.lowest && value <= range.highest
        && (!range.whole || value == std::trunc(value));
}

TypedNumber ReadTypedNumber(const QString& typed, NumberField field)
{
    TypedNumber number;
    const QString text = TypedNumberText(typed);
    if (text.isEmpty())
        return number;
    number.value = ParseLeadingNumber(text);
    if (!IsInRange(number.value, field)) {
        number.verdict = NumberVerdict::OutOfRange;
        return number;
    }
    number.verdict = NumberVerdict::Taken;
    number.text = text;
    return number;
}

QString NumberRefusalText(NumberField field, NumberVerdict verdict, double shown)
{
    const NumberRange& range = RangeOf(field);
    if (verdict != NumberVerdict::OutOfRange || field == NumberField::Finite)
        return Translate(QStringLiteral("Please enter a number."));
    const QString lowest = FormatC("%g", range.lowest * shown);
    const QString highest = FormatC("%g", range.highest * shown);
    return (range.whole ? Translate(QStringLiteral("Please enter a whole number between %1 and %2."))
                        : Translate(QStringLiteral("Please enter a number between %1 and %2.")))
        .arg(lowest, highest);
}
