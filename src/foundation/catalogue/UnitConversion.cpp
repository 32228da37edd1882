/*
 * Converts temperatures by formula, and pipe sizes and cooling loads through the tables held by
 * the language object.
 */
#include "foundation/catalogue/UnitConversion.h"

#include "foundation/Language.h"
#include "platform/NumberText.h"
#include "foundation/catalogue/Metric.h"

namespace {
const CMetric* Tables()
{
    // The tables belong to the language object; callers must not delete them.
    const CLanguage* language = GetLanguageObject();
    return language ? &language->m_Metric : nullptr;
}
} // namespace

QString CelsiusToFahrenheit(const QString& celsius)
{
    // "27" gives "80.6".
    return FormatC("%.1f", ParseLeadingNumber(celsius) * 1.8 + 32);
}

QString FahrenheitToCelsius(const QString& fahrenheit)
{
    // The factor is 5/9: "80" gives "26.7".
    return FormatC("%.1f", (ParseLeadingNumber(fahrenheit) - 32) * 0.5555555555555556);
}

QString ToDisplayPipeSize(const QString& size, int unitSystem)
{
    if (unitSystem == 0)
        return size;
    const CMetric* metric = Tables();
    // Without tables a size yields the empty text, as for an unknown size; the two look-ups at the
    // end return their input instead.
    return metric ? metric->MetricToBritish(size) : QString();
}

QString ToMetricPipeSize(const QString& size, int unitSystem)
{
    if (unitSystem == 0)
        return size;
    const CMetric* metric = Tables();
    return metric ? metric->BritishToMetric(size) : QString();
}

QString GetSensibleCoolLoad(const QString& coolLoad)
{
    const CMetric* metric = Tables();
    return metric ? metric->GetSensibleCoolLoad(coolLoad) : coolLoad;
}

QString GetNextPipeSize(const QString& size)
{
    const CMetric* metric = Tables();
    return metric ? metric->GetNextPipeSize(size) : size;
}
