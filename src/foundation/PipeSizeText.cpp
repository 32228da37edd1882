/*
 * Turns millimetre and watt figures into display text. FormatSizesInInch walks a dimension text,
 * passes the figures it finds to FormatInchFraction and rebuilds the text between them;
 * FormatInchFraction rounds to sixty-fourths and has ReduceFraction shorten the result.
 */
#include "foundation/PipeSizeText.h"

#include "platform/NumberText.h"

#include <QString>

#include <algorithm>

namespace {
constexpr double kMillimetresPerInch = 25.4;
constexpr double kMillimetresPerSixtyFourth = kMillimetresPerInch / 64;
}

void ReduceFraction(int& numerator, int& denominator)
{
    // A zero denominator is even forever; leave such a fraction as it is.
    while (denominator != 0 && numerator % 2 == 0 && denominator % 2 == 0) {
        numerator /= 2;
        denominator /= 2;
    }
}

QString FormatInchFraction(double millimetres)
{
    int inches = int(millimetres / kMillimetresPerInch);
    const double remainder = (millimetres - inches * kMillimetresPerInch) / kMillimetresPerSixtyFourth;
    // For 9.52 the remainder is about 23.99 sixty-fourths, which rounds to 24 and later reduces to
    // 3/8.
    int numerator = ParseLeadingInt(FormatC("%.0f", remainder));
    int denominator = 64;
    // 25.3 mm leaves 63.75 sixty-fourths, rounded to 64; without the carry it would read "1/1"
    // instead of "1".
    if (numerator == 64) {
        ++inches;
        numerator = 0;
    }
    if (numerator == 0)
        return FormatC("%d", inches);
    ReduceFraction(numerator, denominator);
    if (inches != 0)
        return FormatC("%d-%d/%d", inches, numerator, denominator);
    return FormatC("%d/%d", numerator, denominator);
}

QString FormatSizesInInch(const QString& sizes)
{
    // The figures of one dimension are separated by "*" or, as the catalogue writes them, by "x";
    // either becomes "*". Any other text between figures (" + " between modules, line ends) stays.
    const auto isFigureSeparator = [](QChar c) { return c == u'*' || c == u'x' || c == u'X'; };
    QString inches;
    QString between;
    bool figureWritten = false;
    for (qsizetype i = 0; i < sizes.size();) {
        if (!sizes[i].isDigit()) {
            between += sizes[i++];
            continue;
        }
        qsizetype end = i;
        while (end < sizes.size() && (sizes[end].isDigit() || sizes[end] == u'.'))
            ++end;
        // An empty gap also passes all_of, hence the isEmpty test below; a run of separators
        // collapses into one "*", and separators before the first figure are dropped.
        const bool onlySeparators = std::all_of(between.cbegin(), between.cend(), isFigureSeparator);
        if (!onlySeparators)
            inches += between;
        else if (figureWritten && !between.isEmpty())
            inches += QLatin1Char('*');
        between.clear();
        inches += FormatInchFraction(ParseLeadingNumber(sizes.mid(i, end - i)));
        figureWritten = true;
        i = end;
    }
    // Separators after the last figure are dropped as well, while other trailing text is kept.
    if (!std::all_of(between.cbegin(), between.cend(), isFigureSeparator))
        inches += between;
    return inches;
}

QString GetSizeUnitText(int unitCode)
{
    switch (unitCode) {
    case 0: return QStringLiteral("mm");
    case 1: return QStringLiteral("Inch");
    default: return QString();
    }
}

QString FormatKilowatts(const QString& watts)
{
    return FormatC("%0.1f", ParseLeadingNumber(watts) * 0.001);
}
