#include "foundation/PipeSizeText.h"

#include "platform/NumberText.h"
#include "foundation/TextHelpers.h"

#include <QStringList>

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
    int numerator = ParseLeadingInt(FormatC("%.0f", remainder));
    int denominator = 64;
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
    QStringList parts;
    SplitString(parts, sizes, QChar('*'));
    for (QString& part : parts)
        part = FormatInchFraction(ParseLeadingNumber(part));
    return parts.join(QChar('*'));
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
