/*
 * Each text is looked up in the language in force at the time of the call, so a change of language
 * shows the next time a caller asks.
 */
#include "economics/core/CalendarTexts.h"

#include "foundation/Language.h"

#include <QLocale>

QString CalendarWeekdayName(int dayOfWeek)
{
    return LocaleOfLanguage(GetLanguageName()).dayName(dayOfWeek, QLocale::LongFormat);
}

QString CalendarMonthName(int month)
{
    return LocaleOfLanguage(GetLanguageName()).standaloneMonthName(month, QLocale::LongFormat);
}

QString CalendarDayLabel(const QDate& date, bool withMonth)
{
    const QString day = QString::number(date.day());
    // 1 March gives "March 1" in English with the month, and "1" without it.
    return withMonth ? CalendarMonthName(date.month()) + QLatin1Char(' ') + day : day;
}

QString CalendarOnOffCaption()
{
    return Translate(QStringLiteral("On/Shut"));
}

QString CalendarPriceCaption()
{
    return Translate(QStringLiteral("Electric Charge"));
}
