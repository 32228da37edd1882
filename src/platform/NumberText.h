#pragma once
// Numbers as texts, always in the C locale: a German desktop must still write "9.52", and the
// project file and the catalogue hold numbers as texts.
#include <QString>

#include <optional>

// printf-style formatting in the C locale ("%.0f" rounds ties to even, as printf does).
QString FormatC(const char* format, ...) __attribute__((format(printf, 1, 2)));

// "%.Nf" of the value, N from 0 to 9, written at `out` as FormatC writes it; `out` has room for
// kFixedTextRoom characters. Returns the end of the text.
constexpr int kFixedTextRoom = 330;
char* WriteFixedC(char* out, double value, int precision);

// "%g" of the value, written at `out` as FormatC writes it; `out` has room for kGeneralTextRoom
// characters. Returns the end of the text.
constexpr int kGeneralTextRoom = 32;
char* WriteGeneralC(char* out, double value);

// text = FormatC("%.Nf", value), N from 0 to 9, in the text's own storage where it holds no other
// text's: results written again at every calculation then need no new storage.
void AssignFixedC(QString& text, double value, int precision);

// The number that the "%.0f" text of the value reads back as, without the text.
double RoundAsFormatted(double value);

// The leading decimal number of the text: leading blanks skipped, then a sign, digits with at most
// one point, and an exponent ("1.23457e+06"); reading stops at the first character that does not
// fit. None when the text does not begin with such a number or its value is not finite: "inf",
// "nan" and "1e400" do not read, "0x10" reads 0.
std::optional<double> ReadLeadingNumber(const QString& text);

// The leading-number rule: ReadLeadingNumber, with 0 for a text that does not read.
double ParseLeadingNumber(const QString& text);
double ParseLeadingNumber(QStringView text);
// The same on one-byte characters, as read from a file: any byte beyond ASCII ends the number.
double ParseLeadingNumber(QLatin1StringView text);

// A number the user typed: the whole text, blanks around it ignored, in the C locale's form, with
// a comma accepted as the decimal separator ("12,5"). Gives the C-locale text ("12.5"), or an
// empty text when the typed one is not a plain number ("12 m", "abc", "", "inf", "0x10") or has
// no finite value ("1e400").
QString TypedNumberText(const QString& typed);

// The same rule for whole numbers ("12abc" gives 12, "3.9" gives 3); out of range values clamp.
int ParseLeadingInt(const QString& text);
