#include "foundation/NumberText.h"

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

// "%.0f" of a value, written without going through printf where that gives the same text: a
// finite value below 2^63 rounds with nearbyint (ties to even in the default rounding mode, as
// printf rounds), and a negative value that rounds to zero keeps its sign ("-0").
QString FormatWhole(double value)
{
    const double whole = std::nearbyint(value);
    if (std::fabs(whole) < 9.2e18) {
        char text[24];
        char* end = text;
        if (whole == 0 && std::signbit(value))
            *end++ = '-';
        end = std::to_chars(end, text + sizeof text, static_cast<long long>(whole)).ptr;
        return QString::fromLatin1(text, end - text);
    }
    CLocaleScope scope;
    char text[400];
    const int length = std::snprintf(text, sizeof text, "%.0f", value);
    return QString::fromLatin1(text, length);
}

// The leading number of a short ASCII text when it is plain decimal digits with at most one
// point and no exponent, the digits making at most 15 significant figures and at most 22 of
// them after the point: then the digits and the power of ten are exact doubles and one division
// rounds correctly, as strtod does. False leaves the text to strtod.
bool ParsePlainDecimal(const char* text, double& value)
{
    static const double kPowers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11,
                                     1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const char* at = text;
    const bool negative = *at == '-';
    if (*at == '-' || *at == '+')
        ++at;
    std::uint64_t digits = 0;
    int significant = 0;
    int decimals = 0;
    bool any = false;
    bool point = false;
    for (;; ++at) {
        if (*at >= '0' && *at <= '9') {
            any = true;
            digits = digits * 10 + std::uint64_t(*at - '0');
            if (digits != 0 && ++significant > 15)
                return false;
            if (point && ++decimals > 22)
                return false;
        } else if (*at == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    // An exponent or a hexadecimal number ("0x1A") is strtod's.
    if (!any || *at == 'e' || *at == 'E' || *at == 'x' || *at == 'X')
        return false;
    const double magnitude = double(digits) / kPowers[decimals];
    value = negative ? -magnitude : magnitude;
    return true;
}
} // namespace

QString FormatC(const char* format, ...)
{
    if (std::strcmp(format, "%.0f") == 0 || std::strcmp(format, "%0.0f") == 0) {
        va_list args;
        va_start(args, format);
        const double value = va_arg(args, double);
        va_end(args);
        return FormatWhole(value);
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

double RoundAsFormatted(double value)
{
    // Every finite value's text reads back as the value rounded as printf rounds; only a NaN
    // keeps the sign its text gives it.
    return std::isnan(value) ? ParseLeadingNumber(FormatC("%.0f", value)) : std::nearbyint(value);
}

double ParseLeadingNumber(const QString& text)
{
    // A short text is read from a copy on the stack; a number ends at the first character that
    // is not ASCII anyway, so the copy ends there.
    char small[64];
    QByteArray bytes;
    const char* begin = small;
    if (text.size() < qsizetype(sizeof small)) {
        qsizetype n = 0;
        for (; n < text.size() && text[n].unicode() < 0x80; ++n)
            small[n] = char(text[n].unicode());
        small[n] = '\0';
    } else {
        bytes = text.toUtf8();
        begin = bytes.constData();
    }
    while (*begin == ' ' || *begin == '\t' || *begin == '\n' || *begin == '\r')
        ++begin;
    double plain = 0.0;
    if (ParsePlainDecimal(begin, plain))
        return plain;
    char* end = nullptr;
    const double value = strtod_l(begin, &end, CLocale());
    return end == begin ? 0.0 : value;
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
