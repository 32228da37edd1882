/*
 * Checks the hour of the year at which a month and day begin, counted in a 365-day year, and that
 * a date outside the calendar is refused.
 */
#include "foundation/CalendarHours.h"

#include <QTest>

class CalendarHoursTest : public QObject {
    Q_OBJECT
private slots:
    void dayStart_data();
    void dayStart();
};

void CalendarHoursTest::dayStart_data()
{
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("hour");
    QTest::newRow("1 January") << 1 << 1 << true << 0;
    QTest::newRow("1 February") << 2 << 1 << true << 744;
    // 31 + 28 = 59 days come before 1 March.
    QTest::newRow("1 March, no leap day") << 3 << 1 << true << 59 * 24;
    // 364 days come before it: 364 * 24 = 8736.
    QTest::newRow("31 December") << 12 << 31 << true << 8736;
    QTest::newRow("month 13") << 13 << 1 << false << -7;
    QTest::newRow("month 0") << 0 << 1 << false << -7;
}

void CalendarHoursTest::dayStart()
{
    QFETCH(int, month);
    QFETCH(int, day);
    // A refused date must leave the output as it was, so the invalid rows expect this -7 back.
    int hour = -7;
    QTEST(GetDayStartHour(month, day, hour), "valid");
    QTEST(hour, "hour");
}

QTEST_GUILESS_MAIN(CalendarHoursTest)
#include "tst_CalendarHours.moc"
