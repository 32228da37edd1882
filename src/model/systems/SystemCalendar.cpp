/*
 * Keeps a system's two hourly lists, on/off values and prices, as one text of 24 numbers per day.
 * Writing puts out the price list and then the schedule; reading goes through both in the same
 * order with one shared day reader. That reader judges each day as a whole and puts the default
 * day in place of one it cannot use. The defaults are built once and shared, and comparing against
 * them tells whether a system has a calendar of its own.
 */
#include "model/systems/SystemCalendar.h"

#include "foundation/NumberRules.h"
#include "model/storage/KeyedTreeLists.h"
#include "model/storage/KeyedTreeView.h"
#include "model/storage/KeyedTreeWriter.h"
#include "model/systems/UnitSystem.h"
#include "platform/NumberText.h"

#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {
constexpr int kDays = kHoursOfYear / 24;
const char kScheduleList[] = "Schedule";
const char kPriceList[] = "HourFactor";
const char kDayPrefix[] = "Day";

// The day's 24 values, each as short as reads back exactly.
QString DayText(const QList<double>& values, int day)
{
    QString text;
    for (int hour = day * 24; hour < (day + 1) * 24; ++hour) {
        if (hour > day * 24)
            text += QLatin1Char(' ');
        // Hours past the end of a short list are written as 0, so a day's text has 24 numbers
        // whatever the list's length.
        text += QString::number(hour < values.size() ? values[hour] : 0.0, 'g', QLocale::FloatingPointShortest);
    }
    return text;
}

void WriteHours(CKeyedTreeWriter& file, const QList<double>& values)
{
    WriteList(file, QLatin1StringView(kDayPrefix), kDays,
              [&](int day, QLatin1StringView) { file.Text(DayText(values, day)); });
}

// The values of the list's days, each as `value` takes it. A day whose text does not hold 24
// values that read and that `value` takes, or that the list lacks, gets the defaults' values;
// its number, counted from 0, goes into `replaced`. A list the node lacks replaces every day.
template <typename Value>
void ReadHours(const CNodeView& list, QList<double>& values, const QList<double>& defaults, Value value,
               QList<int>& replaced)
{
    values.resize(kHoursOfYear);
    // A missing list becomes kDays null views, so the loop below treats it like a list whose days
    // are all missing.
    const std::vector<CNodeView> days =
        list.IsNull() ? std::vector<CNodeView>(kDays) : ListEntries(list, QByteArrayView(kDayPrefix), kDays);
    for (int day = 0; day < kDays; ++day) {
        double read[24];
        bool sound = false;
        QString text;
        if (!days[size_t(day)].IsNull() && days[size_t(day)].ReadText(text)) {
            const QStringList parts = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            sound = parts.size() == 24;
            // Stops at the first bad value. The rest of `read` is then unset, which does no harm
            // because the whole day is overwritten with the defaults below.
            for (int hour = 0; hour < 24 && sound; ++hour) {
                const QString number = TypedNumberText(parts[hour]);
                const double parsed = number.isEmpty() ? qQNaN() : ParseLeadingNumber(number);
                // NaN stands for text that is no number, so the isfinite test turns away
                // unreadable, infinite and NaN values alike before `value` sees them.
                const std::optional<double> taken = std::isfinite(parsed) ? value(parsed) : std::nullopt;
                sound = taken.has_value();
                read[hour] = taken.value_or(0.0);
            }
        }
        if (!sound) {
            replaced.append(day);
            // The defaults must hold kHoursOfYear values, as this copies from them without a
            // check.
            std::copy(defaults.cbegin() + day * 24, defaults.cbegin() + (day + 1) * 24, read);
        }
        std::copy(read, read + 24, values.begin() + day * 24);
    }
}
} // namespace

const QList<double>& DefaultSchedule()
{
    static const QList<double> schedule = [] {
        QList<double> hours(kHoursOfYear, 0.0);
        for (int day = 0; day < kDays; ++day) {
            // Day 0 is a Monday, so remainders 5 and 6 are Saturday and Sunday. Day 12 gives 5 and
            // stays off.
            if (day % 7 >= 5)
                continue;
            // Hour 8 covers 08:00 to 08:59, so 8 to 16 inclusive makes nine hours on.
            for (int hour = 8; hour <= 16; ++hour)
                hours[day * 24 + hour] = 1.0;
        }
        return hours;
    }();
    return schedule;
}

const QList<double>& DefaultHourPrices()
{
    static const QList<double> prices(kHoursOfYear, 0.7);
    return prices;
}

bool HasDefaultCalendar(const CUnitSystem& system)
{
    // Values are compared exactly, so one changed hour in either list makes the calendar differ
    // from the defaults.
    return system.m_dbSchedule == DefaultSchedule() && system.m_dbHourFactor == DefaultHourPrices();
}

void WriteSystemCalendar(const CUnitSystem& system, CKeyedTreeWriter& file)
{
    file.BeginText(QLatin1StringView(), 2);
    // Children in name order.
    file.Name(QLatin1StringView(kPriceList));
    file.Name(QLatin1StringView(kScheduleList));
    // The lists must follow in the order their names were given above.
    WriteHours(file, system.m_dbHourFactor);
    WriteHours(file, system.m_dbSchedule);
    file.End();
}

QList<int> ReadSystemCalendar(CUnitSystem& system, const CNodeView& node)
{
    QList<int> replaced;
    ReadHours(node.Child(QByteArrayView(kPriceList)), system.m_dbHourFactor, DefaultHourPrices(),
              [](double price) {
                  return IsInRange(price, NumberField::ElectricityPrice) ? std::optional<double>(price)
                                                                         : std::nullopt;
              },
              replaced);
    ReadHours(node.Child(QByteArrayView(kScheduleList)), system.m_dbSchedule, DefaultSchedule(),
              [](double onOff) { return std::optional<double>(onOff > 0 ? 1.0 : 0.0); }, replaced);
    // A day replaced in both lists was added twice. Sorting brings the pair together so that
    // unique can drop one: 3, 9, 3 becomes 3, 9.
    std::sort(replaced.begin(), replaced.end());
    replaced.erase(std::unique(replaced.begin(), replaced.end()), replaced.end());
    return replaced;
}

void CopySystemCalendar(CUnitSystem& to, const CUnitSystem& from)
{
    to.m_dbSchedule = from.m_dbSchedule;
    to.m_dbHourFactor = from.m_dbHourFactor;
}
