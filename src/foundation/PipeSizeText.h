#pragma once
// Pipe sizes and powers as the user reads them: millimetres as inch fractions, watts as kW.
#include <QString>

// Halves both while both are even (a numerator of 0 therefore ends with denominator 1).
void ReduceFraction(int& numerator, int& denominator);

// A size in mm as whole inches and sixty-fourths, reduced: 9.52 gives "3/8", 28.58 "1-1/8".
// A whole number of inches is written alone ("1" for 25.4), and a remainder that rounds to 64/64
// carries into the inches.
QString FormatInchFraction(double millimetres);

// Each size of a dimension text in inches, "*" or "x" between them: "6.35*12.7" gives "1/4*1/2",
// "840x246x840" "33-5/64*9-11/16*33-5/64". Other text between sizes (modules, lines) stays.
QString FormatSizesInInch(const QString& sizes);

// 0 "mm", 1 "Inch", any other code an empty text.
QString GetSizeUnitText(int unitCode);

// A power text in W as kW with one decimal.
QString FormatKilowatts(const QString& watts);
