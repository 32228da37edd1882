#include "foundation/DiameterSign.h"

namespace {
constexpr QChar kGreekPhi = QChar(0x03A6);
constexpr QChar kCyrillicEf = QChar(0x0424);
constexpr QChar kFileSign = QChar('@');
constexpr QChar kLostSign = QChar('?');

bool IsDiameterSign(QChar c)
{
    return c == kDiameterSign || c == kGreekPhi || c == kCyrillicEf || c == kFileSign || c == kLostSign;
}

QString ReplaceSigns(const QString& size, QChar sign)
{
    // A size that already carries the sign is shared, not copied: the material lists normalise
    // every pipe of every system.
    QString result = size;
    for (qsizetype i = 0; i < result.size(); ++i)
        if (result.at(i) != sign && IsDiameterSign(result.at(i)))
            result[i] = sign;
    return result;
}
} // namespace

QString NormalizeDiameterSign(const QString& size)
{
    return ReplaceSigns(size, kDiameterSign);
}

QString DiameterSignForFile(const QString& size)
{
    return ReplaceSigns(size, kFileSign);
}
