#pragma once
// The one rule for numbers typed into any page: the whole text must be a plain number in the C
// locale's form (a comma may stand for the point), finite, and within the sensible range of its
// field. A refused text changes nothing; the page shows the refusal and keeps the old value.
#include <QString>

enum class NumberField {
    Finite,          // any finite number (catalogue columns)
    Area,            // m2: rooms, walls, windows, roofs, floors, water surfaces
    Height,          // m
    UValue,          // heat transfer coefficient, W/(m2 K)
    Temperature,     // design temperature, degree Celsius
    TemperatureDifference, // K
    Fraction,        // shading coefficient, share of men, women and children: 0 to 1
    People,          // persons, also persons per hour
    Power,           // W: equipment and lighting
    HeatPerPerson,   // W per person
    Load,            // W: a room's cooling or heating load
    LoadIndex,       // W per m2
    AirPerPerson,    // m3 per person
    AirChanges,      // air changes per hour
    AirVolume,       // m3/h
    UnitCount,       // whole units of one indoor-unit row
    PipeLength,      // m or ft as shown: a refrigerant pipe
    InstallationHeight, // m: a unit's height, below the reference as well
    ModulePipeLength, // m: a pipe joining the modules of a combined outdoor unit
    ElectricityPrice, // an hour's price of one kWh, in any currency
    EER,             // energy efficiency ratio of a system
};

struct NumberRange {
    double lowest;
    double highest;
    bool whole; // only whole numbers
};

const NumberRange& RangeOf(NumberField field);

enum class NumberVerdict {
    Taken,
    NotANumber,  // not a plain number, or no finite value ("inf", "1e400", "0x10", "12 m")
    OutOfRange,  // a number outside the field's range, or not whole where it must be
};

struct TypedNumber {
    NumberVerdict verdict = NumberVerdict::NotANumber;
    double value = 0.0;  // the number read, also when out of range
    QString text;        // when taken: the C-locale text ("12.5" for "12,5")
};

TypedNumber ReadTypedNumber(const QString& typed, NumberField field);
// Whether a value, typed or computed, is finite and within the field's range.
bool IsInRange(double value, NumberField field);

// The translated refusal: "Please enter a number." or the range, its ends multiplied by `shown`
// (the page's unit per unit of the field, as kW per W) and written with up to six figures.
QString NumberRefusalText(NumberField field, NumberVerdict verdict, double shown = 1.0);
