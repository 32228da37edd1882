/*
 * Tests the bar chart from its arithmetic up to its layout. ScaleBarHeights and RoundAxisTicks are
 * checked alone with tables of values, then a CBarChart is filled and asked for its axis texts,
 * plot and bar rectangles. The chart must agree with the free functions: the same ticks, and bars
 * measured against the top tick instead of the largest value. The last test tries many widths to
 * see which hour labels get written.
 */
#include "shell/widgets/BarChart.h"

#include <QTest>

class BarChartTest : public QObject {
    Q_OBJECT
private slots:
    void scaling_data();
    void scaling();
    void roundAxisTicks_data();
    void roundAxisTicks();
    void barsStandOnTheRoundAxis();
    void barsChangeOnlyWhenAsked();
    void hourLabelsStandEvenly_data();
    void hourLabelsStandEvenly();
};

void BarChartTest::scaling_data()
{
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<double>("top");
    QTest::addColumn<int>("plotHeight");
    QTest::addColumn<QList<int>>("heights");
    // A height is value / top * plotHeight: 25 / 100 * 200 = 50.
    QTest::newRow("top value fills") << QList<double>{50, 100, 25} << 100.0 << 200 << QList<int>{100, 200, 50};
    QTest::newRow("equal values all fill") << QList<double>{100, 100} << 100.0 << 120 << QList<int>{120, 120};
    QTest::newRow("small loads in kW") << QList<double>{0.8, 2.4, 1.2} << 2.4 << 90 << QList<int>{30, 90, 45};
    // The top may lie above the largest value: 1.386 / 1.5 * 150 = 138.6 gives 139, and 0.4621
    // gives 46.21, so 46.
    QTest::newRow("under a round top") << QList<double>{1.386, 0.4621} << 1.5 << 150 << QList<int>{139, 46};
    QTest::newRow("rounded to pixels") << QList<double>{1, 3} << 3.0 << 100 << QList<int>{33, 100};
    // 4 / 3 * 90 would be 120 and is held at the plot's 90; the other bar keeps its true 60.
    QTest::newRow("never above the plot") << QList<double>{4, 2} << 3.0 << 90 << QList<int>{90, 60};
    QTest::newRow("all zero") << QList<double>{0, 0, 0} << 1.0 << 100 << QList<int>{0, 0, 0};
    QTest::newRow("negative stays at the base") << QList<double>{-5, 10} << 10.0 << 50 << QList<int>{0, 50};
    // A top of zero cannot be divided by, so the bars stay flat whatever their values.
    QTest::newRow("no top") << QList<double>{5, 10} << 0.0 << 50 << QList<int>{0, 0};
    QTest::newRow("no plot") << QList<double>{4, 2} << 4.0 << 0 << QList<int>{0, 0};
    QTest::newRow("no bars") << QList<double>{} << 1.0 << 100 << QList<int>{};
}

void BarChartTest::scaling()
{
    QFETCH(QList<double>, values);
    QFETCH(double, top);
    QFETCH(int, plotHeight);
    QTEST(ScaleBarHeights(values, top, plotHeight), "heights");
}

void BarChartTest::roundAxisTicks_data()
{
    // The expected steps are 1, 2 or 5 times a power of ten, and divisions is the most steps
    // allowed. For 2400 and 4, 2400 / 4 = 600 goes up to 1000, and three steps already cover the
    // value.
    QTest::addColumn<double>("largest");
    QTest::addColumn<int>("divisions");
    QTest::addColumn<QStringList>("ticks");
    // A room's peak of 1386 W in kW gave 0.4621 / 0.9242 / 1.386 before.
    QTest::newRow("1.386 kW") << 1.386 << 4 << QStringList{"0", "0.5", "1", "1.5"};
    QTest::newRow("2400 W") << 2400.0 << 4 << QStringList{"0", "1000", "2000", "3000"};
    QTest::newRow("7800 W") << 7800.0 << 4 << QStringList{"0", "2000", "4000", "6000", "8000"};
    QTest::newRow("a round peak is the top") << 4.0 << 4 << QStringList{"0", "1", "2", "3", "4"};
    // Strictly this needs a fourth step, up to 2; the excess is so small that it must not add one.
    QTest::newRow("a hair above a round top") << 1.5000000000001 << 4 << QStringList{"0", "0.5", "1", "1.5"};
    QTest::newRow("small loads") << 0.04621 << 4 << QStringList{"0", "0.02", "0.04", "0.06"};
    QTest::newRow("tenths print as tenths") << 0.55 << 4 << QStringList{"0", "0.2", "0.4", "0.6"};
    QTest::newRow("Btu/h") << 47290.6 << 4 << QStringList{"0", "20000", "40000", "60000"};
    QTest::newRow("one division, percent") << 80.0 << 1 << QStringList{"0", "100"};
    // Zero divisions count as one: a single step has to cover 3, and the next round one is 5.
    QTest::newRow("no division asked") << 3.0 << 0 << QStringList{"0", "5"};
    // Without a positive finite value the axis still runs from 0 to 1, so its top can always be
    // divided by.
    QTest::newRow("all zero") << 0.0 << 4 << QStringList{"0", "1"};
    QTest::newRow("negative") << -2.0 << 4 << QStringList{"0", "1"};
    QTest::newRow("not a number") << qQNaN() << 4 << QStringList{"0", "1"};
    QTest::newRow("infinite") << qInf() << 4 << QStringList{"0", "1"};
}

void BarChartTest::roundAxisTicks()
{
    QFETCH(double, largest);
    QFETCH(int, divisions);
    QStringList texts;
    // Fifteen digits hide the last bits of a double, so 3 * 0.2 reads "0.6", while a larger error
    // would show in the text.
    for (double tick : RoundAxisTicks(largest, divisions))
        texts << QString::number(tick, 'g', 15);
    QTEST(texts, "ticks");
    // The chart writes the same ticks.
    CBarChart chart;
    // The second argument, the count of horizontal lines, is what the chart uses as divisions.
    chart.SetGridLines(0, divisions);
    chart.AddBar(largest, QStringLiteral("0"), Qt::green);
    QTEST(chart.AxisTexts(), "ticks");
}

void BarChartTest::barsStandOnTheRoundAxis()
{
    CBarChart chart;
    chart.resize(500, 220);
    chart.SetTitle(QStringLiteral("Load"));
    // Hour 14 holds the largest value, 2400; the others rise by 100 an hour up to 2300.
    for (int hour = 0; hour < 24; ++hour)
        chart.AddBar(hour == 14 ? 2400 : 100 * hour, QString::number(hour), Qt::green);
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    const QRect plot = chart.PlotRect();
    QVERIFY(plot.height() > 100);
    // The axis' top is 3000: the 2400 bar reaches four fifths of the plot.
    QCOMPARE(chart.BarRect(14).height(), qRound(2400.0 / 3000 * plot.height()));
    QCOMPARE(chart.BarRect(14).bottom(), plot.bottom());
    // A zero value keeps its place in the row but has no height.
    QCOMPARE(chart.BarRect(0).height(), 0);
    QCOMPARE(chart.BarRect(12).height(), qRound(1200.0 / 3000 * plot.height()));
    // A title under the hour labels takes a line of the plot's height and stays below the labels.
    chart.SetLabelTitle(QStringLiteral("Hour of day"));
    QCOMPARE(chart.PlotRect().height(), plot.height() - QFontMetrics(chart.font()).height());
    // The bars stand side by side, left to right, inside the plot.
    for (int hour = 1; hour < 24; ++hour)
        QVERIFY(chart.BarRect(hour).left() > chart.BarRect(hour - 1).right());
    // A rectangle without height starts one pixel below its bottom edge, so the point is moved up
    // one to land on the base line. plot is still the rectangle taken before the label title was
    // set.
    QVERIFY(plot.contains(chart.BarRect(0).topLeft() + QPoint(0, -1)));
    QVERIFY(chart.BarRect(23).right() <= plot.right());
    // The title and the labels lie outside the plot.
    QVERIFY(plot.top() > 10);
    QVERIFY(plot.bottom() < chart.height() - 10);
    QVERIFY(!chart.grab().isNull());
}

void BarChartTest::barsChangeOnlyWhenAsked()
{
    CBarChart chart;
    chart.AddBar(1, QStringLiteral("1"), Qt::yellow);
    chart.AddBar(2, QStringLiteral("2"), Qt::yellow);
    QCOMPARE(chart.Bars().size(), 2);
    QCOMPARE(chart.Bars()[1].label, QString("2"));
    QCOMPARE(chart.Bars()[1].colour, QColor(Qt::yellow));
    chart.RemoveAll();
    QVERIFY(chart.Bars().isEmpty());
    chart.SetGridLines(24, 1);
    QCOMPARE(chart.VerticalGridLines(), 24);
    QCOMPARE(chart.HorizontalGridLines(), 1);
    chart.SetBackgroundColor(QColor(255, 255, 240));
    QCOMPARE(chart.BackgroundColor(), QColor(255, 255, 240));
}

void BarChartTest::hourLabelsStandEvenly_data()
{
    QTest::addColumn<int>("pointSize");
    QTest::newRow("normal text") << 9;
    QTest::newRow("large text, as at 150 %") << 14;
    QTest::newRow("very large text") << 20;
}

void BarChartTest::hourLabelsStandEvenly()
{
    // At any width the 24 hours are labelled every 1, 2, 3, 4, 6... hours, never every 5 or 7,
    // and the labels written do not touch.
    QFETCH(int, pointSize);
    CBarChart chart;
    // The same font must go to the chart and to the metrics, or the widths below would not be
    // those of the written labels.
    QFont font = chart.font();
    font.setPointSize(pointSize);
    chart.setFont(font);
    for (int hour = 0; hour < 24; ++hour)
        chart.AddBar(100 * hour, QString::number(hour), Qt::green);
    const QFontMetrics metrics(font);
    for (int width = 150; width <= 1000; width += 5) {
        chart.resize(width, 220);
        const int step = chart.LabelStep();
        QVERIFY2(24 % step == 0, qPrintable(QStringLiteral("width %1: every %2").arg(width).arg(step)));
        // At a step of 24 only hour 0 is labelled and has no neighbour to touch.
        if (step < 24) {
            // One hour's share of the plot, kept as a fraction: a plot 300 wide gives 12.5, so
            // labels every 2 hours have 25 pixels each for "23" and a gap of 4.
            const double slot = double(chart.PlotRect().width()) / 24;
            QVERIFY2(metrics.horizontalAdvance(QStringLiteral("23")) + 4 <= step * slot,
                     qPrintable(QStringLiteral("width %1: every %2").arg(width).arg(step)));
        }
    }
}

QTEST_MAIN(BarChartTest)
#include "tst_BarChart.moc"
