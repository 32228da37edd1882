#include "platform/NumberText.h"

#include <QRegularExpression>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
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

double ParseLeadingNumber(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    const char* begin = bytes.constData();
    while (*begin == ' ' || *begin == '\t' || *begin == '\n' || *begin == '\r')
        ++begin;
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

QString TypedNumberText(const QString& typed)
{
    static const QRegularExpression plainNumber(QStringLiteral("^[+-]?([0-9]+([.,][0-9]*)?|[.,][0-9]+)([eE][+-]?[0-9]+)?$"));
    QString text = typed.trimmed();
    if (!plainNumber.match(text).hasMatch())
        return QString();
    return text.replace(QLatin1Char(','), QLatin1Char('.'));
}
