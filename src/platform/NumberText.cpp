#include "platform/NumberText.h"

#include <QRegularExpression>

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <climits>
#include <locale.h>
#include <string>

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
} // namespace

QString FormatC(const char* format, ...)
{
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

std::optional<double> ReadLeadingNumber(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    const char* begin = bytes.constData();
    while (*begin == ' ' || *begin == '\t' || *begin == '\n' || *begin == '\r')
        ++begin;
    const char* end = DecimalNumberEnd(begin);
    if (end == begin)
        return std::nullopt;
    const std::string number(begin, end);
    const double value = strtod_l(number.c_str(), nullptr, CLocale());
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

double ParseLeadingNumber(const QString& text)
{
    return ReadLeadingNumber(text).value_or(0.0);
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
