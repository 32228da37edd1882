#pragma once
// A bar chart drawn with QPainter: a title, a plot with a grid, one bar per value with its label
// under it, an optional title under the labels and the value axis on the left. The value axis
// runs from 0 to a round value at or above the tallest bar; resting the mouse on a bar shows its
// label and value.
#include <QColor>
#include <QList>
#include <QString>
#include <QWidget>

// Heights in pixels of bars of these values in a plot this high whose top stands for the value
// top: in proportion, rounded to whole pixels, never above the plot; a value at or below zero,
// and every value when top is not positive, gives 0.
QList<int> ScaleBarHeights(const QList<double>& values, double top, int plotHeight);

// The ticks of a value axis for this largest value, bottom to top: from 0 in equal steps of 1, 2
// or 5 times a power of ten, the smallest such step that needs at most `divisions` steps (at
// least 1) to reach the largest value; the last tick is at or above it. Without a positive,
// finite value the axis is 0 to 1.
QList<double> RoundAxisTicks(double largest, int divisions);

class CBarChart : public QWidget {
    Q_OBJECT
public:
    struct Bar {
        double value = 0;
        QString label;
        QColor colour;
    };

    explicit CBarChart(QWidget* parent = nullptr);

    void SetTitle(const QString& title);
    QString Title() const { return m_szTitle; }
    // What the bar labels count ("Hour of day"), written centred under them; none by default.
    void SetLabelTitle(const QString& title);
    QString LabelTitle() const { return m_szLabelTitle; }
    // The plot's background; the grid lines take a darker shade of it.
    void SetBackgroundColor(const QColor& colour);
    QColor BackgroundColor() const { return m_background; }
    // Grid divisions across (one column per bar when it equals the bar count), and the most
    // divisions up the plot: the value axis takes round steps (RoundAxisTicks).
    void SetGridLines(int vertical, int horizontal);
    int VerticalGridLines() const { return m_nVertical; }
    int HorizontalGridLines() const { return m_nHorizontal; }
    // Bars are added and removed without repainting; Refresh repaints.
    void AddBar(double value, const QString& label, const QColor& colour);
    void RemoveAll();
    void Refresh();
    const QList<Bar>& Bars() const { return m_bars; }

    // Where the bars stand, in the widget; and the rectangle of bar i as drawn.
    QRect PlotRect() const;
    QRect BarRect(int index) const;
    // Every how many bars a label is written: 1 while the labels fit side by side, else the
    // smallest step that fits and divides the bar count (24 hours labelled every 2 or 3), so the
    // labels stand evenly.
    int LabelStep() const;
    // The texts of the value axis, bottom (0) to top.
    QStringList AxisTexts() const;

    QSize sizeHint() const override { return {520, 200}; }
    QSize minimumSizeHint() const override { return {240, 120}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    QList<double> Values() const;
    QList<double> AxisTicks() const;

    QString m_szTitle;
    QString m_szLabelTitle;
    QColor m_background{Qt::white};
    int m_nVertical = 0;
    int m_nHorizontal = 4;
    QList<Bar> m_bars;
};
