// The month calendar: which days its six weeks show, the heights of a day's bars, and which day
// a click names.
#include "economics/WMDateCtrl.h"

#include <QSignalSpy>
#include <QTest>

// The calendar is tested by itself, without the dialog or a project, so its cells hold just what a
// test puts into them.
class WMDateCtrlTest : public QObject {
    Q_OBJECT
private slots:
    void shownRange_data();
    void shownRange();
    void dayOutsideTheWeeksFindsTheLastCell();
    void barHeights_data();
    void barHeights();
    void clicksNameTheDay();
    void clickOutsideTheDaysClearsTheSelection();
    void chartsAreDrawnInTheDay();
};

// The last two columns are places among the cells, counted from 1. 1 March 2001 is a Thursday, so
// it is cell 4, and the 31st is cell 4 + 30 = 34. 1 December is a Saturday, which gives cells 6
// and 36.
void WMDateCtrlTest::shownRange_data()
{
    QTest::addColumn<QDate>("shown");
    QTest::addColumn<QDate>("first");
    QTest::addColumn<QDate>("last");
    QTest::addColumn<int>("firstInMonth");
    QTest::addColumn<int>("lastInMonth");
    QTest::newRow("March 2001 from the 1st") << QDate(2001, 3, 1) << QDate(2001, 2, 26) << QDate(2001, 4, 8) << 4 << 34;
    QTest::newRow("March 2001 from the 20th") << QDate(2001, 3, 20) << QDate(2001, 2, 26) << QDate(2001, 4, 8) << 4 << 34;
    // A month that begins on a Monday starts in the first cell, with no week of the month before
    // it.
    QTest::newRow("January 2001 begins on a Monday") << QDate(2001, 1, 1) << QDate(2001, 1, 1) << QDate(2001, 2, 11) << 1
                                                     << 31;
    QTest::newRow("December 2001 reaches into 2002") << QDate(2001, 12, 1) << QDate(2001, 11, 26) << QDate(2002, 1, 6)
                                                     << 6 << 36;
}

void WMDateCtrlTest::shownRange()
{
    QFETCH(QDate, shown);
    QFETCH(QDate, first);
    QFETCH(QDate, last);
    QFETCH(int, firstInMonth);
    QFETCH(int, lastInMonth);
    CWMDateCtrl calendar;
    // Another view mode is set first, so that the 0 checked below is known to come from
    // SetShownDate and not from the start.
    calendar.SetViewMode(1);
    calendar.SetShownDate(shown);
    QCOMPARE(calendar.GetViewMode(), 0);
    QDate from, to;
    calendar.GetShownRange(from, to);
    QCOMPARE(from, first);
    QCOMPARE(to, last);
    QCOMPARE(from.dayOfWeek(), 1);
    for (int i = 1; i <= CWMDateCtrl::kCellCount; ++i) {
        const CWVCellData* cell = calendar.Cell(i);
        QCOMPARE(cell->m_date, first.addDays(i - 1));
        // The pointers are compared, not the contents: looking up a date must give the very cell
        // the calendar holds.
        QCOMPARE(calendar.FindDayCell(cell->m_date), cell);
        // Days of the neighbouring months are told apart by their colour, so a wrong edge of the
        // month shows in the cells beside it.
        const bool inMonth = i >= firstInMonth && i <= lastInMonth;
        QCOMPARE(cell->m_colour, inMonth ? CWMDateCtrl::kInMonthColour : CWMDateCtrl::kOtherMonthColour);
    }
}

// The search has no null answer. Both a date after the page and 25 February, the day just before
// it, give cell 42, so a caller must make sure that the date is shown.
void WMDateCtrlTest::dayOutsideTheWeeksFindsTheLastCell()
{
    CWMDateCtrl calendar;
    calendar.SetShownDate(QDate(2001, 3, 1));
    QCOMPARE(calendar.FindDayCell(QDate(2001, 6, 1)), calendar.Cell(42));
    QCOMPARE(calendar.FindDayCell(QDate(2001, 2, 25)), calendar.Cell(42));
}

void WMDateCtrlTest::barHeights_data()
{
    QTest::addColumn<QList<double>>("onOff");
    QTest::addColumn<QList<double>>("prices");
    QTest::addColumn<QList<int>>("onOffBars");
    QTest::addColumn<QList<int>>("priceBars");
    QList<double> working(24, 0.0);
    QList<int> workingBars(24, 0);
    // Hours 8 to 16 run. An hour that runs has a bar of the full 15 pixels and one that does not
    // has none.
    for (int hour = 8; hour <= 16; ++hour) {
        working[hour] = 1.0;
        workingBars[hour] = 15;
    }
    QList<double> twoPrices(24, 0.35);
    QList<int> twoPriceBars(24, 7);
    // Prices are drawn against the day's dearest: 0.35 of 0.7 is half of 15 pixels, 7.5, which is
    // cut down to 7.
    twoPrices[12] = 0.7;
    twoPriceBars[12] = 15;
    QTest::newRow("working hours, two prices") << working << twoPrices << workingBars << twoPriceBars;
    QTest::newRow("no hour, no price") << QList<double>(24, 0.0) << QList<double>(24, 0.0) << QList<int>(24, 0)
                                       << QList<int>(24, 0);
    QTest::newRow("one price all day") << QList<double>(24, 1.0) << QList<double>(24, 0.7) << QList<int>(24, 15)
                                       << QList<int>(24, 15);
    // A price no page takes, as a damaged file may still hold: no product may leave the reals.
    QList<double> hugePrice(24, 0.7);
    QList<int> hugePriceBars(24, 0);
    // Against 1e308 a price of 0.7 comes to nothing, so the plain hours get 0. Dividing by the
    // dearest price must come before multiplying by 15, as 15 times 1e308 is beyond a double.
    hugePrice[3] = 1e308;
    hugePriceBars[3] = 15;
    QTest::newRow("1e308 among plain prices") << QList<double>(24, 0.0) << hugePrice << QList<int>(24, 0)
                                              << hugePriceBars;
    QList<double> unusable(24, 0.7);
    QList<int> unusableBars(24, 15);
    // Infinite, undefined and negative prices get no bar, nor may they count as the dearest: the
    // other hours are still measured against 0.7 and keep 15 pixels.
    unusable[0] = qInf();
    unusable[1] = qQNaN();
    unusable[2] = -1.0;
    unusable[3] = 1e-320;
    unusableBars[0] = unusableBars[1] = unusableBars[2] = unusableBars[3] = 0;
    QTest::newRow("not finite, negative, tiny") << QList<double>(24, 0.0) << unusable << QList<int>(24, 0)
                                                << unusableBars;
    // As the dearest price of its day even 1e-320 gets the full bar, while beside 0.7 in the row
    // above it gets none.
    QTest::newRow("1e-320 alone") << QList<double>(24, 0.0) << QList<double>(24, 1e-320) << QList<int>(24, 0)
                                  << QList<int>(24, 15);
}

void WMDateCtrlTest::barHeights()
{
    QFETCH(QList<double>, onOff);
    QFETCH(QList<double>, prices);
    // The heights depend on the cell's 24 pairs of numbers alone, so no calendar is needed.
    CWVCellData cell;
    std::copy(onOff.cbegin(), onOff.cend(), cell.m_dbOnOff);
    std::copy(prices.cbegin(), prices.cend(), cell.m_dbPrice);
    QTEST(OnOffBarHeights(cell), "onOffBars");
    QTEST(PriceBarHeights(cell), "priceBars");
}

void WMDateCtrlTest::clicksNameTheDay()
{
    CWMDateCtrl calendar;
    calendar.resize(700, 600);
    calendar.SetShownDate(QDate(2001, 3, 1));
    calendar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&calendar));
    QSignalSpy left(&calendar, &CWMDateCtrl::clicked);
    QSignalSpy right(&calendar, &CWMDateCtrl::rightClicked);

    CWVCellData* eighth = calendar.FindDayCell(QDate(2001, 3, 8));
    QTest::mouseClick(&calendar, Qt::LeftButton, {}, eighth->m_rcCell.center());
    QCOMPARE(left.count(), 1);
    // The signal carries the calendar's own cell, not a copy, so a receiver can read its date and
    // hours from it.
    QCOMPARE(left.at(0).at(0).value<CWVCellData*>(), eighth);
    QCOMPARE(calendar.ClickedCell(), eighth);
    QVERIFY(eighth->m_bSelected);

    CWVCellData* last = calendar.Cell(42);
    QTest::mouseClick(&calendar, Qt::RightButton, {}, last->m_rcCell.center());
    // The right button has a signal of its own; the count of left clicks stays at 1. It selects
    // the day as well, and the day selected before gives way.
    QCOMPARE(left.count(), 1);
    QCOMPARE(right.count(), 1);
    QCOMPARE(right.at(0).at(0).value<CWVCellData*>(), last);
    QCOMPARE(calendar.ClickedCell(), last);
    QVERIFY(!eighth->m_bSelected);
    QVERIFY(last->m_bSelected);
}

void WMDateCtrlTest::clickOutsideTheDaysClearsTheSelection()
{
    CWMDateCtrl calendar;
    calendar.resize(700, 600);
    calendar.SetShownDate(QDate(2001, 3, 1));
    calendar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&calendar));
    // A day is selected first, so there is something to clear. The spies are made after this click
    // and start from zero.
    QTest::mouseClick(&calendar, Qt::LeftButton, {}, calendar.Cell(10)->m_rcCell.center());
    QSignalSpy left(&calendar, &CWMDateCtrl::clicked);
    QSignalSpy right(&calendar, &CWMDateCtrl::rightClicked);
    // The weekday band belongs to no day.
    QTest::mouseClick(&calendar, Qt::LeftButton, {}, QPoint(100, calendar.HeaderHeight() / 2));
    // Half the header's height lies inside the weekday band. Neither button may send a signal from
    // there, and no clicked cell may be left behind.
    QTest::mouseClick(&calendar, Qt::RightButton, {}, QPoint(100, calendar.HeaderHeight() / 2));
    QCOMPARE(left.count(), 0);
    QCOMPARE(right.count(), 0);
    QCOMPARE(calendar.ClickedCell(), nullptr);
    QVERIFY(!calendar.Cell(10)->m_bSelected);
}

void WMDateCtrlTest::chartsAreDrawnInTheDay()
{
    CWMDateCtrl calendar;
    calendar.resize(900, 640);
    calendar.SetShownDate(QDate(2001, 12, 1));
    // Only hour 0 of one day is filled, so its bars are the dearest of their day and reach full
    // height, while cell 11 beside it stays without bars.
    calendar.Cell(10)->m_dbOnOff[0] = 1.0;
    calendar.Cell(10)->m_dbPrice[0] = 0.7;
    QImage image(calendar.size(), QImage::Format_ARGB32);
    // The widget is painted straight into the image and need not be shown on the screen.
    calendar.render(&image);
    const int h = calendar.HeaderHeight();
    // The first hour's bars stand 3 pixels right of each chart's axis, up from its base line.
    const auto barPixel = [&](int cell, int chart) {
        // The second chart lies 30 pixels below the first, and the sample is taken 5 pixels above
        // the base line, well within a bar of 15.
        const QRect r = calendar.Cell(cell)->m_rcCell;
        return image.pixelColor(r.left() + 1 + 13, r.top() + 2 * h + 3 + 30 * chart - 5);
    };
    QCOMPARE(barPixel(10, 0), QColor(255, 0, 0));
    QCOMPARE(barPixel(10, 1), QColor(255, 0, 0));
    // The same places in the next day show its background, so the red seen above comes from the
    // bars and not from something painted in every day.
    QCOMPARE(barPixel(11, 0), CWMDateCtrl::kInMonthColour);
    QCOMPARE(barPixel(11, 1), CWMDateCtrl::kInMonthColour);
}

QTEST_MAIN(WMDateCtrlTest)
#include "tst_WMDateCtrl.moc"
