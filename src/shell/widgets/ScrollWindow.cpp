/*
 * Scrolls a large content area behind a viewport, with the scroll bars' values as the only record
 * of the position. Setting the sizes or resizing the window recomputes the bar ranges; the wheel
 * goes through OnScrollBy, which sets the bars, and a bar's change shifts the viewport's pixels.
 * Painting moves the painter's origin by the bar values before OnDraw, so derived windows draw
 * without regard to scrolling.
 */
#include "shell/widgets/ScrollWindow.h"

#include <QApplication>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

CScrollWindow::CScrollWindow(QWidget* parent)
    : QAbstractScrollArea(parent)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The bar's thumb shows the visible part; its page request moves by our page size.
    connect(horizontalScrollBar(), &QAbstractSlider::actionTriggered, this,
            [this](int action) { OnBarAction(Qt::Horizontal, action); });
    connect(verticalScrollBar(), &QAbstractSlider::actionTriggered, this,
            [this](int action) { OnBarAction(Qt::Vertical, action); });
    // With a total of zero both ranges are empty, so no bars appear until real sizes are set.
    SetScrollSizes({0, 0});
}

// Width and height get their defaults separately, the page before the line since the line derives
// from it: a total of 1000 by 500 alone gives a page of 100 by 50 and a line of 10 by 5.
void CScrollWindow::SetScrollSizes(QSize total, QSize page, QSize line)
{
    m_total = total;
    m_page = page;
    if (m_page.width() == 0)
        m_page.setWidth(m_total.width() / 10);
    if (m_page.height() == 0)
        m_page.setHeight(m_total.height() / 10);
    m_line = line;
    if (m_line.width() == 0)
        m_line.setWidth(m_page.width() / 10);
    if (m_line.height() == 0)
        m_line.setHeight(m_page.height() / 10);
    UpdateBars();
}

QPoint CScrollWindow::GetScrollPosition() const
{
    return {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

void CScrollWindow::UpdateBars()
{
    if (m_insideUpdate)
        return;
    // Changing a range can show or hide a bar, which resizes the viewport and comes back here
    // through resizeEvent; the flag stops that recursion.
    m_insideUpdate = true;
    // Showing one bar narrows the viewport, which can call for the other: settle in two rounds.
    for (int round = 0; round < 2; ++round) {
        const QSize client = viewport()->size();
        // The last position shows the end of the content: a total of 1000 in a client width of 300
        // scrolls from 0 to 700.
        horizontalScrollBar()->setRange(0, std::max(0, m_total.width() - client.width()));
        horizontalScrollBar()->setPageStep(std::max(1, client.width()));
        horizontalScrollBar()->setSingleStep(std::max(1, m_line.width()));
        verticalScrollBar()->setRange(0, std::max(0, m_total.height() - client.height()));
        verticalScrollBar()->setPageStep(std::max(1, client.height()));
        verticalScrollBar()->setSingleStep(std::max(1, m_line.height()));
    }
    m_insideUpdate = false;
}

// Qt emits actionTriggered after moving the slider position but before changing the value, so
// value() is still the old position here. Setting the slider position replaces Qt's own step of
// one client size with m_page; other actions keep Qt's step.
void CScrollWindow::OnBarAction(Qt::Orientation orientation, int action)
{
    QScrollBar* bar = orientation == Qt::Horizontal ? horizontalScrollBar() : verticalScrollBar();
    const int page = orientation == Qt::Horizontal ? m_page.width() : m_page.height();
    if (action == QAbstractSlider::SliderPageStepAdd)
        bar->setSliderPosition(std::min(bar->maximum(), bar->value() + page));
    else if (action == QAbstractSlider::SliderPageStepSub)
        bar->setSliderPosition(std::max(bar->minimum(), bar->value() - page));
}

// With doScroll false this only tells whether the delta would move anything. One direction at its
// limit does not stop the other from moving.
bool CScrollWindow::OnScrollBy(QSize delta, bool doScroll)
{
    QScrollBar* bars[2] = {horizontalScrollBar(), verticalScrollBar()};
    const int deltas[2] = {delta.width(), delta.height()};
    int targets[2];
    bool moves = false;
    for (int i = 0; i < 2; ++i) {
        QScrollBar* bar = bars[i];
        targets[i] = bar->value();
        if (bar->maximum() <= 0 || !bar->isEnabled())
            continue;  // no bar in this direction: nothing scrolls
        targets[i] = std::clamp(bar->value() + deltas[i], 0, bar->maximum());
        moves = moves || targets[i] != bar->value();
    }
    if (!moves)
        return false;
    if (doScroll) {
        bars[0]->setValue(targets[0]);
        bars[1]->setValue(targets[1]);
    }
    return true;
}

void CScrollWindow::OnPrepareDC(QPainter& painter)
{
    // Content at the scroll position lands on the viewport's top-left corner, hence the minus
    // sign.
    painter.translate(-GetScrollPosition());
}

void CScrollWindow::OnDraw(QPainter&)
{
}

void CScrollWindow::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    UpdateBars();
}

void CScrollWindow::paintEvent(QPaintEvent*)
{
    // A scroll area's content is painted on its viewport, not on the widget itself.
    QPainter painter(viewport());
    OnPrepareDC(painter);
    OnDraw(painter);
}

void CScrollWindow::scrollContentsBy(int dx, int dy)
{
    viewport()->scroll(dx, dy);  // child controls move with the content
}

void CScrollWindow::wheelEvent(QWheelEvent* event)
{
    // An ignored event goes on to the parent widget, which can then handle the wheel with Shift or
    // Ctrl.
    if (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)) {
        event->ignore();
        return;
    }
    // The vertical bar takes the wheel whenever it has a range; the horizontal one gets it only
    // otherwise.
    const bool vertical = verticalScrollBar()->maximum() > 0;
    const bool horizontal = horizontalScrollBar()->maximum() > 0;
    if (!vertical && !horizontal) {
        event->ignore();
        return;
    }
    const int delta = event->angleDelta().y() != 0 ? event->angleDelta().y() : event->angleDelta().x();
    const int lines = QApplication::wheelScrollLines();
    // One notch is 120: a delta of -120 at 3 lines gives 3, which with a line of 10 and a page of
    // 100 moves 30 pixels down.
    const int amount = -delta * lines / 120;  // positive delta scrolls up
    const int page = vertical ? m_page.height() : m_page.width();
    const int line = vertical ? m_line.height() : m_line.width();
    int displacement;
    if (amount == -1 || lines == -1)
        displacement = delta > 0 ? -page : page;
    else
        displacement = std::min(amount * line, page);
    OnScrollBy(vertical ? QSize(0, displacement) : QSize(displacement, 0), true);
    // Accepted even when the content is already at its end, so the wheel does not start scrolling
    // a parent there.
    event->accept();
}
