/*
 * Checks the two halves of filling part of a day's schedule: SetScheduleRange writes one share
 * into a range of hours, and ReadScheduleShare with IsShareInRange judges the typed share. Reading
 * and judging are separate steps, since "150" reads as a number but is out of range, so a caller
 * needs both answers.
 */
#include "building/core/ScheduleRange.h"

#include <QTest>

class ScheduleRangeTest : public QObject {
    Q_OBJECT
private slots:
    void ranges_data();
    void ranges();
    void typedShares_data();
    void typedShares();
};

void ScheduleRangeTest::ranges_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QList<int>>("changed");  // indexes that take the share
    // Indexes are one less than the hours, and both ends belong to the range: hours 9 to 17 are
    // indexes 8 to 16, nine entries.
    QTest::newRow("hours 9 to 17") << 8 << 16 << QList<int>{8, 9, 10, 11, 12, 13, 14, 15, 16};
    QTest::newRow("one hour") << 0 << 0 << QList<int>{0};
    QTest::newRow("the whole day") << 0 << 23 << QList<int>{0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11,
                                                             12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23};
    // A range that runs backwards is not carried over midnight; it changes nothing.
    QTest::newRow("hours 20 to 5 run backwards") << 19 << 4 << QList<int>{};
    // Index 23 is the last, so 24 voids the whole range; it is not cut down to 20 to 23.
    QTest::newRow("past the day") << 20 << 24 << QList<int>{};
    QTest::newRow("before the day") << -1 << 3 << QList<int>{};
}

void ScheduleRangeTest::ranges()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QList<int>, changed);
    // Starting every hour at 100 makes each written 50 visible, and the loop also catches a write
    // outside the range.
    QList<double> values(24, 100.0);
    SetScheduleRange(values, from, to, 50);
    for (int hour = 0; hour < 24; ++hour)
        QCOMPARE(values[hour], changed.contains(hour) ? 50.0 : 100.0);
}

void ScheduleRangeTest::typedShares_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("number");
    QTest::addColumn<double>("share");
    QTest::addColumn<bool>("inRange");
    QTest::newRow("50") << "50" << true << 50.0 << true;
    QTest::newRow("blanks around") << " 75.5 " << true << 75.5 << true;
    QTest::newRow("0") << "0" << true << 0.0 << true;
    QTest::newRow("100") << "100" << true << 100.0 << true;
    QTest::newRow("150") << "150" << true << 150.0 << false;
    QTest::newRow("below 0") << "-1" << true << -1.0 << false;
    QTest::newRow("letters") << "ten" << false << 0.0 << false;
    // The whole text has to be a number; the leading 50 is not taken on its own.
    QTest::newRow("a number with letters after it") << "50%" << false << 0.0 << false;
    QTest::newRow("empty") << "" << false << 0.0 << false;
}

void ScheduleRangeTest::typedShares()
{
    QFETCH(QString, typed);
    QFETCH(bool, number);
    QFETCH(double, share);
    QFETCH(bool, inRange);
    const std::optional<double> read = ReadScheduleShare(typed);
    QCOMPARE(read.has_value(), number);
    // Without a value there is nothing to judge, so the last two columns do not count for
    // unreadable texts.
    if (read) {
        QCOMPARE(*read, share);
        QCOMPARE(IsShareInRange(*read), inRange);
    }
}

QTEST_GUILESS_MAIN(ScheduleRangeTest)
#include "tst_ScheduleRange.moc"
