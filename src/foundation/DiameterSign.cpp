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
    QString result = size;
    for (QChar& c : result)
        if (IsDiameterSign(c))
            c = sign;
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
