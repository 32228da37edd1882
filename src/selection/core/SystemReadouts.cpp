#include "selection/core/SystemReadouts.h"

#include "foundation/Language.h"
#include "platform/NumberText.h"

QString IndoorQuantityLine(int indoorUnits, int maxUnits)
{
    return FormatC("%s: %d/%d", qUtf8Printable(Translate(QStringLiteral("IU quantity"))), indoorUnits, maxUnits);
}

QString CombinationRatioLine(double ratio, RatioLineForm form)
{
    const char* format = form == RatioLineForm::Command ? "%s:%.2f%%" : "%s: %.2f%%";
    return FormatC(format, qUtf8Printable(Translate(QStringLiteral("Combination Ratio"))), ratio * 100);
}
