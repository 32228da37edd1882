#pragma once
// Numbers as texts, always in the C locale: a German desktop must still write "9.52", and the
// project file and the catalogue hold numbers as texts.
#include <QString>

// printf-style formatting in the C locale ("%.0f" rounds ties to even, as printf does).
QString FormatC(const char* format, ...) __attribute__((format(printf, 1, 2)));

// "%.Nf" of the value, N from 0 to 9, written at `out` as FormatC writes it; `out` has room for
// kFixedTextRoom characters. Returns the end of the text.
constexpr int kFixedTextRoom = 330;
char* WriteFixedC(char* out, double value, int precision);

// The number that the "%.0f" text of the value reads back as, without the text.
double RoundAsFormatted(double value);

// The leading-number rule: leading blanks skipped, parsing stops at the first character that does
// not fit, an empty or non-numeric text gives 0. Reads exponents ("1.23457e+06").
double ParseLeadingNumber(const QString& text);
double ParseLeadingNumber(QStringView text);
// The same on one-byte characters, as read from a file: any byte beyond ASCII ends the number.
double ParseLeadingNumber(QLatin1StringView text);

// The same rule for whole numbers ("12abc" gives 12, "3.9" gives 3); out of range values clamp.
int ParseLeadingInt(const QString& text);
