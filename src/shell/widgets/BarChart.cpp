/*
 * Turns a list of values into a painted bar chart with a value axis, labels and tooltips. The
 * layout is not stored: PlotRect, BarRect, LabelStep and the axis are worked out anew from the
 * bars, font and widget size, so painting and mouse lookup use the same geometry. The largest
 * value fixes the axis ticks, the width of their texts fixes the plot's left edge, and the last
 * tick is the value that fills the plot's full height. Setters for titles, colour and grid queue a
 * repaint, whereas changes to the bars wait for Refresh.
 */
#include "shell/widgets/BarChart.h"

#include "platform/NumberText.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace {
constexpr int kMargin = 6;

// Starting at 0 means an empty list or only negative values give 0, which RoundAxisTicks turns
// into the axis 0 to 1.
double Largest(const QList<double>& values)
{
    double largest = 0;
    for (double value : values)
        largest = std::max(largest, value);
    return largest;
}

QFont TitleFont(const QFont& font)
{
    QFont title = font;
    title.setBold(true);
    return title;
}
} // namespace

QList<int> ScaleBarHeights(const QList<double>& values, double top, int plotHeight)
{
    QList<int> heights;
    heights.reserve(values.size());
    // Testing top first keeps the division from running on zero. With top 40 and a plot of 100
    // pixels, 30 gives 75 and 50 is cut to 100.
    for (double value : values)
        heights << (top > 0 && value > 0 ? qRound(std::min(value / top, 1.0) * std::max(plotHeight, 0)) : 0);
    return heights;
}

QList<double> RoundAxisTicks(double largest, int divisions)
{
    divisions = std::max(divisions, 1);
    // Written as !(largest > 0) so that NaN is caught too. At least two ticks come back on either
    // path, which lets callers use last() and divide by the step count.
    if (!(largest > 0) || !std::isfinite(largest))
        return {0, 1};
    const int exponent = int(std::floor(std::log10(largest / divisions)));
    // A step of f * 10^exponent; ticks are computed as whole numbers over a power of ten, so
    // 0.3 prints as 0.3, not 0.30000000000000004.
    const auto tick = [exponent](int multiple) {
        return exponent >= 0 ? multiple * std::pow(10.0, exponent) : multiple / std::pow(10.0, -exponent);
    };
    // 10^exponent is at most largest / divisions, so a step ten times it always fits.
    int factor = 10;
    int steps = 0;
    // For 37 and 4 divisions the exponent is 0; steps of 1, 2 and 5 need 37, 19 and 8 divisions,
    // so 10 is taken with 4, giving 0, 10, 20, 30, 40.
    for (int candidate : {1, 2, 5, 10}) {
        // A largest value a hair above a round top (1.5000000001 from sums) still ends there.
        steps = std::max(1, int(std::ceil(largest / tick(candidate) - 1e-9)));
        factor = candidate;
        if (steps <= divisions)
            break;
    }
    QList<double> ticks;
    for (int i = 0; i <= steps; ++i)
        ticks << tick(i * factor);
    return ticks;
}

CBarChart::CBarChart(QWidget* parent) : QWidget(parent)
{
    // Qt no longer clears the widget before painting, so paintEvent has to fill the whole
    // rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CBarChart::SetTitle(const QString& title)
{
    m_szTitle = title;
    update();
}

void CBarChart::SetLabelTitle(const QString& title)
{
    m_szLabelTitle = title;
    update();
}

void CBarChart::SetBackgroundColor(const QColor& colour)
{
    m_background = colour;
    update();
}

void CBarChart::SetGridLines(int vertical, int horizontal)
{
    m_nVertical = std::max(vertical, 0);
    m_nHorizontal = std::max(horizontal, 0);
    update();
}

void CBarChart::AddBar(double value, const QString& label, const QColor& colour)
{
    m_bars.append({value, label, colour});
}

void CBarChart::RemoveAll()
{
    m_bars.clear();
}

void CBarChart::Refresh()
{
    repaint();
}

QList<double> CBarChart::Values() const
{
    QList<double> values;
    for (const Bar& bar : m_bars)
        values << bar.value;
    return values;
}

QList<double> CBarChart::AxisTicks() const
{
    return RoundAxisTicks(Largest(Values()), m_nHorizontal);
}

QStringList CBarChart::AxisTexts() const
{
    QStringList texts;
    for (double tick : AxisTicks())
        texts << FormatC("%.10g", tick);
    return texts;
}

QRect CBarChart::PlotRect() const
{
    const QFontMetrics metrics(font());
    int axisWidth = 0;
    for (const QString& text : AxisTexts())
        axisWidth = std::max(axisWidth, metrics.horizontalAdvance(text));
    const int top = kMargin + QFontMetrics(TitleFont(font())).height() + kMargin;
    const int left = kMargin + axisWidth + kMargin;
    const int labelLines = m_szLabelTitle.isEmpty() ? 1 : 2;
    const int bottom = height() - kMargin - labelLines * metrics.height() - 2;
    // The value axis' top text stands half a line above the plot.
    return QRect(QPoint(left, top + metrics.height() / 2), QPoint(width() - kMargin - 1, bottom - 1));
}

QRect CBarChart::BarRect(int index) const
{
    const QRect plot = PlotRect();
    if (index < 0 || index >= m_bars.size())
        return {};
    const QList<int> heights = ScaleBarHeights(Values(), AxisTicks().last(), plot.height());
    // Each bar leaves 15% of its slot free on either side: four bars in 400 pixels have slots of
    // 100, and bar 1 runs from 115 to 185 past the plot's left edge.
    const double slot = double(plot.width()) / m_bars.size();
    const int left = plot.left() + qRound(slot * index + slot * 0.15);
    const int right = plot.left() + qRound(slot * (index + 1) - slot * 0.15);
    // bottom() is the last row inside the plot, so the 1 makes the bar end on that row; a zero
    // height gives an empty rectangle, which paintEvent skips.
    return QRect(left, plot.bottom() + 1 - heights[index], std::max(right - left, 1), heights[index]);
}

int CBarChart::LabelStep() const
{
    const int count = int(m_bars.size());
    const double slot = count == 0 ? 0 : double(PlotRect().width()) / count;
    if (slot <= 0)
        return 1;
    const QFontMetrics metrics(font());
    int widest = 0;
    for (const Bar& bar : m_bars)
        widest = std::max(widest, metrics.horizontalAdvance(bar.label));
    // Labels that would touch their neighbours are thinned out.
    const int needed = std::max(1, int((widest + 4) / slot) + 1);
    // With 24 bars in slots of 20 pixels and a widest label of 84, needed is 5, which does not
    // divide 24, so 6 is returned.
    for (int step = needed; step <= count; ++step) {
        if (count % step == 0)
            return step;
    }
    // Reached only when needed exceeds the bar count, as the count divides itself; then only the
    // first bar is labelled.
    return needed;
}

void CBarChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    const QRect plot = PlotRect();
    painter.fillRect(plot, m_background);

    painter.setPen(palette().color(QPalette::WindowText));
    painter.setFont(TitleFont(font()));
    painter.drawText(QRect(0, kMargin, width(), QFontMetrics(painter.font()).height()), Qt::AlignCenter, m_szTitle);
    painter.setFont(font());
    const QFontMetrics metrics(font());

    painter.setPen(m_background.darker(135));
    // Inner lines only; the frame drawn last supplies the edges.
    for (int i = 1; i < m_nVertical; ++i) {
        const int x = plot.left() + qRound(double(plot.width()) * i / m_nVertical);
        painter.drawLine(x, plot.top(), x, plot.bottom());
    }
    const QStringList axis = AxisTexts();
    const int steps = axis.size() - 1;
    for (int i = 1; i < steps; ++i) {
        const int y = plot.bottom() - qRound(double(plot.height()) * i / steps);
        painter.drawLine(plot.left(), y, plot.right(), y);
    }

    painter.setPen(palette().color(QPalette::WindowText));
    for (int i = 0; i <= steps; ++i) {
        const int y = plot.bottom() - qRound(double(plot.height()) * i / steps);
        painter.drawText(QRect(kMargin, y - metrics.height() / 2, plot.left() - 2 * kMargin, metrics.height()),
                         Qt::AlignRight | Qt::AlignVCenter, axis[i]);
    }

    const double slot = m_bars.isEmpty() ? 0 : double(plot.width()) / m_bars.size();
    const int every = LabelStep();
    for (int i = 0; i < m_bars.size(); ++i) {
        const QRect bar = BarRect(i);
        if (bar.height() > 0) {
            painter.fillRect(bar, m_bars[i].colour);
            painter.setPen(m_bars[i].colour.darker(160));
            painter.drawRect(bar.adjusted(0, 0, -1, -1));
        }
        if (i % every == 0) {
            painter.setPen(palette().color(QPalette::WindowText));
            // Three slots wide and centred on the bar's own, so a label may run over unlabelled
            // neighbours: with slots of 40, bar 2 gets 40 to 160 from the plot's left edge.
            const QRect labelRect(plot.left() + qRound(slot * i) - int(slot), plot.bottom() + 2, int(3 * slot),
                                  metrics.height());
            painter.drawText(labelRect, Qt::AlignHCenter | Qt::AlignTop, m_bars[i].label);
        }
    }
    painter.setPen(palette().color(QPalette::WindowText));
    if (!m_szLabelTitle.isEmpty())
        painter.drawText(QRect(plot.left(), plot.bottom() + 2 + metrics.height(), plot.width(), metrics.height()),
                         Qt::AlignHCenter | Qt::AlignTop, m_szLabelTitle);
    painter.drawRect(plot.adjusted(0, 0, -1, -1));
}

bool CBarChart::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    const QPoint point = static_cast<QHelpEvent*>(event)->pos();
    const QRect plot = PlotRect();
    // The whole column counts, including the gaps and the space above the bar: 130 pixels in, with
    // four bars over 400, gives 130 * 4 / 400 = 1.
    const int index = m_bars.isEmpty() || !plot.contains(point)
                          ? -1
                          : std::min(int((point.x() - plot.left()) * m_bars.size() / std::max(plot.width(), 1)),
                                     int(m_bars.size()) - 1);
    if (index < 0) {
        QToolTip::hideText();
        // An ignored tooltip event passes on to the parent widget.
        event->ignore();
        return true;
    }
    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(),
                       m_bars[index].label + QStringLiteral(": ") + FormatC("%g", m_bars[index].value), this);
    return true;
}
