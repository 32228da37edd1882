#include "model/systems/SystemCalendar.h"

#include "model/storage/KeyedTreeLists.h"
#include "model/storage/KeyedTreeView.h"
#include "model/storage/KeyedTreeWriter.h"
#include "model/systems/UnitSystem.h"
#include "platform/NumberText.h"

#include <QLocale>
#include <QStringList>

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
        text += QString::number(hour < values.size() ? values[hour] : 0.0, 'g', QLocale::FloatingPointShortest);
    }
    return text;
}

void WriteHours(CKeyedTreeWriter& file, const QList<double>& values)
{
    WriteList(file, QLatin1StringView(kDayPrefix), kDays,
              [&](int day, QLatin1StringView) { file.Text(DayText(values, day)); });
}

// The values of the list's days, each as `value` takes it; a day whose text does not hold 24
// values that read and that `value` takes is left as it was.
template <typename Value>
void ReadHours(const CNodeView& list, QList<double>& values, Value value)
{
    if (list.IsNull() || values.size() != kHoursOfYear)
        return;
    const std::vector<CNodeView> days = ListEntries(list, QByteArrayView(kDayPrefix), kDays);
    for (int day = 0; day < kDays; ++day) {
        QString text;
        if (days[size_t(day)].IsNull() || !days[size_t(day)].ReadText(text))
            continue;
        const QStringList parts = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (parts.size() != 24)
            continue;
        double read[24];
        bool sound = true;
        for (int hour = 0; hour < 24 && sound; ++hour) {
            const QString number = TypedNumberText(parts[hour]);
            const std::optional<double> taken =
                number.isEmpty() ? std::nullopt : value(ParseLeadingNumber(number));
            sound = taken.has_value();
            read[hour] = taken.value_or(0.0);
        }
        if (!sound)
            continue;
        for (int hour = 0; hour < 24; ++hour)
            values[day * 24 + hour] = read[hour];
    }
}
} // namespace

const QList<double>& DefaultSchedule()
{
    static const QList<double> schedule = [] {
        QList<double> hours(kHoursOfYear, 0.0);
        for (int day = 0; day < kDays; ++day) {
            if (day % 7 >= 5)
                continue;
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
    return system.m_dbSchedule == DefaultSchedule() && system.m_dbHourFactor == DefaultHourPrices();
}

void WriteSystemCalendar(const CUnitSystem& system, CKeyedTreeWriter& file)
{
    file.BeginText(QLatin1StringView(), 2);
    // Children in name order.
    file.Name(QLatin1StringView(kPriceList));
    file.Name(QLatin1StringView(kScheduleList));
    WriteHours(file, system.m_dbHourFactor);
    WriteHours(file, system.m_dbSchedule);
    file.End();
}

void ReadSystemCalendar(CUnitSystem& system, const CNodeView& node)
{
    ReadHours(node.Child(QByteArrayView(kPriceList)), system.m_dbHourFactor,
              [](double price) { return price >= 0 ? std::optional<double>(price) : std::nullopt; });
    ReadHours(node.Child(QByteArrayView(kScheduleList)), system.m_dbSchedule,
              [](double onOff) { return std::optional<double>(onOff > 0 ? 1.0 : 0.0); });
}

void CopySystemCalendar(CUnitSystem& to, const CUnitSystem& from)
{
    to.m_dbSchedule = from.m_dbSchedule;
    to.m_dbHourFactor = from.m_dbHourFactor;
}
