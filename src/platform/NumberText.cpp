#include "platform/NumberText.h"

#include <QRegularExpression>

#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <climits>
#include <locale.h>

namespace {
locale_t CLocale()
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return c;
}

// Switches the calling thread to the C locale for the lifetime of the guard.
class CLocaleScope {
public:
    CLocaleScope() : m_previous(uselocale(CLocale())) {}
    ~CLocaleScope() { uselocale(m_previous); }
private:
    locale_t m_previous;
};

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

const char* SkipDigits(const char* at)
{
    while (IsDigit(*at))
        ++at;
    return at;
}

// The end of the decimal number that starts at `begin`, or begin when none starts there. Only
// this form is handed to strtod, which would also read "inf", "nan" and hexadecimal numbers.
const char* DecimalNumberEnd(const char* begin)
{
    const char* at = begin;
    if (*at == '+' || *at == '-')
        ++at;
    const char* digits = at;
    at = SkipDigits(at);
    bool anyDigit = at != digits;
    if (*at == '.') {
        const char* fraction = at + 1;
        const char* fractionEnd = SkipDigits(fraction);
        anyDigit = anyDigit || fractionEnd != fraction;
        at = fractionEnd;
    }
    if (!anyDigit)
        return begin;
    if (*at == 'e' || *at == 'E') {
        const char* exponent = at + 1;
        if (*exponent == '+' || *exponent == '-')
            ++exponent;
        if (IsDigit(*exponent))
            at = SkipDigits(exponent);
    }
    return at;
}

// The precision of a plain fixed-point format, "%.Nf" or "%0.Nf" with one digit N; -1 for any
// other format.
int FixedPrecision(const char* format)
{
    if (format[0] != '%')
        return -1;
    const char* at = format[1] == '0' ? format + 2 : format + 1;
    return at[0] == '.' && at[1] >= '0' && at[1] <= '9' && at[2] == 'f' && at[3] == '\0' ? at[1] - '0' : -1;
}

// The format is exactly `plain` ("%g", "%d").
bool IsFormat(const char* format, const char* plain)
{
    return std::strcmp(format, plain) == 0;
}

QString FormatFixed(double value, int precision)
{
    char text[kFixedTextRoom];
    const char* end = WriteFixedC(text, value, precision);
    return QString::fromLatin1(text, end - text);
}

uint Code(QChar c)
{
    return c.unicode();
}

bool IsBlank(uint code)
{
    return code == ' ' || code == '\t' || code == '\n' || code == '\r';
}

// The leading number of the text from `at` when it is plain decimal digits with at most one
// point and no exponent, the digits making at most 15 significant figures and at most 22 of
// them after the point: then the digits and the power of ten are exact doubles and one division
// rounds correctly, as strtod does. False leaves the text to strtod.
template <typename Text>
bool ParsePlainDecimal(Text text, qsizetype at, double& value)
{
    static const double kPowers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11,
                                     1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    // The code at a position; 0 past the end.
    const auto code = [&text](qsizetype i) { return i < text.size() ? Code(text[i]) : 0u; };
    const bool negative = code(at) == '-';
    if (code(at) == '-' || code(at) == '+')
        ++at;
    std::uint64_t digits = 0;
    int significant = 0;
    int decimals = 0;
    bool any = false;
    bool point = false;
    for (;; ++at) {
        const uint c = code(at);
        if (c >= '0' && c <= '9') {
            any = true;
            digits = digits * 10 + std::uint64_t(c - '0');
            if (digits != 0 && ++significant > 15)
                return false;
            if (point && ++decimals > 22)
                return false;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    // An exponent is strtod's.
    if (!any || code(at) == 'e' || code(at) == 'E')
        return false;
    const double magnitude = double(digits) / kPowers[decimals];
    value = negative ? -magnitude : magnitude;
    return true;
}

// The leading decimal number of a zero-ended ASCII text without leading blanks, which the caller
// may write into.
std::optional<double> ReadNumberAt(char* begin)
{
    char* end = const_cast<char*>(DecimalNumberEnd(begin));
    if (end == begin)
        return std::nullopt;
    // strtod must stop where the decimal form ends ("0x10" is 0).
    *end = '\0';
    const double value = strtod_l(begin, nullptr, CLocale());
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

// The leading number of the text's ASCII beginning, which is all a number can be made of.
template <typename Text>
std::optional<double> ReadAsciiBeginning(Text text)
{
    qsizetype start = 0;
    while (start < text.size() && IsBlank(Code(text[start])))
        ++start;
    // Most numbers are plain decimals, read in place; a character beyond ASCII ends them as the
    // text's end does.
    double plain = 0.0;
    if (ParsePlainDecimal(text, start, plain))
        return plain;
    // The others go to strtod: the ASCII beginning is copied, as a zero-ended C text, on the
    // stack when it is short.
    char small[64];
    QByteArray large;
    char* begin = small;
    qsizetype ascii = start;
    while (ascii < text.size() && Code(text[ascii]) < 0x80)
        ++ascii;
    if (ascii - start >= qsizetype(sizeof small)) {
        large.resize(ascii - start + 1);
        begin = large.data();
    }
    for (qsizetype n = start; n < ascii; ++n)
        begin[n - start] = char(Code(text[n]));
    begin[ascii - start] = '\0';
    return ReadNumberAt(begin);
}
} // namespace

char* WriteFixedC(char* out, double value, int precision)
{
    static const double kScales[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
    // The value in units of the last decimal, rounded as printf rounds the exact value: to the
    // nearest, ties to even. scaled + error is the exact product (fma), and below 2^52 every
    // double is at most half a unit from an integer, so the error decides only where the
    // product is a half exactly.
    const double scale = kScales[precision];
    const double scaled = value * scale;
    if (std::fabs(scaled) < 0x1p52) {
        const double error = std::fma(value, scale, -scaled);
        double units = std::nearbyint(scaled);
        const double half = scaled - units;
        if (half == 0.5 && error > 0)
            units += 1;
        else if (half == -0.5 && error < 0)
            units -= 1;
        if (units == 0 ? std::signbit(value) : units < 0)
            *out++ = '-';
        const auto digits = static_cast<unsigned long long>(std::fabs(units));
        const unsigned long long unit = static_cast<unsigned long long>(scale);
        out = std::to_chars(out, out + kFixedTextRoom, digits / unit).ptr;
        if (precision > 0) {
            *out++ = '.';
            // The decimals with their leading zeros.
            unsigned long long decimals = digits % unit;
            for (int i = precision - 1; i >= 0; --i, decimals /= 10)
                out[i] = char('0' + decimals % 10);
            out += precision;
        }
        return out;
    }
    // Larger values, and infinities and NaNs: std::to_chars writes a fixed-point number as
    // printf does in the C locale, without printf's reading of the format and the switch of
    // locale. At most a sign, 309 digits before the point, the point and 9 digits after it.
    return std::to_chars(out, out + kFixedTextRoom, value, std::chars_format::fixed, precision).ptr;
}

char* WriteGeneralC(char* out, double value)
{
    // std::to_chars with a precision writes as printf's "%.6g" does in the C locale ("inf", "-nan"
    // and "1e+06" included), without printf's reading of the format and the switch of locale.
    return std::to_chars(out, out + kGeneralTextRoom, value, std::chars_format::general, 6).ptr;
}

QString FormatC(const char* format, ...)
{
    // The formats written most often take a short way, to the same text.
    if (const int precision = FixedPrecision(format); precision >= 0) {
        va_list args;
        va_start(args, format);
        const double value = va_arg(args, double);
        va_end(args);
        return FormatFixed(value, precision);
    }
    const bool general = IsFormat(format, "%g");
    if (general || IsFormat(format, "%d")) {
        char text[kGeneralTextRoom];
        va_list args;
        va_start(args, format);
        const char* end = general ? WriteGeneralC(text, va_arg(args, double))
                                  : std::to_chars(text, text + sizeof text, va_arg(args, int)).ptr;
        va_end(args);
        return QString::fromLatin1(text, end - text);
    }
    CLocaleScope scope;
    char small[128];
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    const int length = std::vsnprintf(small, sizeof small, format, args);
    va_end(args);
    if (length < 0) {
        va_end(copy);
        return QString();
    }
    if (length < int(sizeof small)) {
        va_end(copy);
        return QString::fromUtf8(small, length);
    }
    QByteArray big(length + 1, '\0');
    std::vsnprintf(big.data(), big.size(), format, copy);
    va_end(copy);
    return QString::fromUtf8(big.constData(), length);
}

void AssignFixedC(QString& text, double value, int precision)
{
    char written[kFixedTextRoom];
    const char* end = WriteFixedC(written, value, precision);
    text = QLatin1StringView(written, end - written);
}

double RoundAsFormatted(double value)
{
    // A finite value's text reads back as the value rounded as printf rounds; "inf" and "nan"
    // do not read, so give 0.
    return std::isfinite(value) ? std::nearbyint(value) : 0.0;
}

std::optional<double> ReadLeadingNumber(const QString& text)
{
    return ReadAsciiBeginning(QStringView(text));
}

double ParseLeadingNumber(const QString& text)
{
    return ReadAsciiBeginning(QStringView(text)).value_or(0.0);
}

double ParseLeadingNumber(QStringView text)
{
    return ReadAsciiBeginning(text).value_or(0.0);
}

double ParseLeadingNumber(QLatin1StringView text)
{
    return ReadAsciiBeginning(text).value_or(0.0);
}

int ParseLeadingInt(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    const char* begin = bytes.constData();
    while (*begin == ' ' || *begin == '\t' || *begin == '\n' || *begin == '\r')
        ++begin;
    char* end = nullptr;
    const long long value = strtoll_l(begin, &end, 10, CLocale());
    if (end == begin)
        return 0;
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return int(value);
}

QString TypedNumberText(const QString& typed)
{
    static const QRegularExpression plainNumber(QStringLiteral("^[+-]?([0-9]+([.,][0-9]*)?|[.,][0-9]+)([eE][+-]?[0-9]+)?$"));
    QString text = typed.trimmed();
    if (!plainNumber.match(text).hasMatch())
        return QString();
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    // "1e400" has the form of a number but no finite value.
    return ReadLeadingNumber(text) ? text : QString();
}
