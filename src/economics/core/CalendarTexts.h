#pragma once
// The economics calendar's texts in the current language: names of days and months from the
// language's own locale, the charts' captions from the translation table.
#include <QDate>
#include <QString>

// The long name of a weekday, 1 Monday to 7 Sunday.
QString CalendarWeekdayName(int dayOfWeek);
// The long name of a month, 1 to 12, as it stands alone (a list entry, a heading).
QString CalendarMonthName(int month);
// A day cell's label: the day's number, after its month's name when asked for (the first cell
// and the 1st of a month).
QString CalendarDayLabel(const QDate& date, bool withMonth);
// The captions of a day's two bar charts.
QString CalendarOnOffCaption();
QString CalendarPriceCaption();
