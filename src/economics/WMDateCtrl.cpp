/*
 * Lays out, paints and hit-tests a calendar of 42 reused day cells. SetShownDate gives the cells
 * their dates and colours, the owner then writes the hourly values into them, and paintEvent turns
 * those into bars. LayOutCells stores the rectangles that painting, mouse handling and
 * DrawnTextPlaces share, so it has to run before them. The selected date, set by SetShownDate, and
 * the clicked cell, set by a mouse press, are separate states with their own highlights.
 */
#include "economics/WMDateCtrl.h"

#include "economics/core/CalendarTexts.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

#include <algorithm>
#include <cmath>

namespace {
constexpr int kColumns = 7;
constexpr int kRows = 6;
constexpr int kBarHeight = 15;
const QColor kHeaderColour(236, 233, 216);
const QColor kHeaderShadow(172, 168, 153);
const QColor kHighlightEndColour(249, 204, 95);
const QColor kUnderlineColour(187, 85, 3);
const QColor kChartColour(255, 0, 0);
constexpr Qt::Alignment kLabelAlignment = Qt::AlignRight | Qt::AlignVCenter;
constexpr Qt::Alignment kCaptionAlignment = Qt::AlignLeft | Qt::AlignBottom;
// Pixels kept between a chart's caption and the day label beside it.
constexpr int kCaptionGap = 4;
// The second chart's base line lies this far below the first's.
constexpr int kChartSpacing = 30;

// A rectangle given by its edges, right and bottom outside it.
QRect Edges(int left, int top, int right, int bottom)
{
    // QRect counts its right and bottom pixels as inside, hence the 1 taken off: Edges(0, 0, 10,
    // 15) is 10 by 15 with right() 9. Code that needs the outer edge back adds 1 to right() or
    // bottom().
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

QDate MondayOnOrBefore(const QDate& date)
{
    // dayOfWeek() runs from 1 for Monday to 7 for Sunday, so a Monday stays put and a Saturday
    // goes back 5 days.
    return date.addDays(1 - date.dayOfWeek());
}

QString DayLabel(const CWVCellData& cell)
{
    return CalendarDayLabel(cell.m_date, cell.m_nIndex == 1 || cell.m_date.day() == 1);
}

QFont CaptionFont()
{
    QFont font(QStringLiteral("Arial"));
    // Set in pixels, not points, because the caption's room is a fixed 12 pixels high.
    font.setPixelSize(8);
    return font;
}

// The part of its room a text of that size takes with the alignment.
QRect TextBox(const QRect& room, const QSize& size, Qt::Alignment alignment)
{
    return QStyle::alignedRect(Qt::LeftToRight, alignment, size.boundedTo(room.size()), room);
}

// Where a day cell's label, charts and captions go, the charts lowered by drop pixels.
struct DayPlaces {
    QRect label;
    int x0 = 0;
    int x1 = 0;
    int onOffBase = 0;
    QRect onOffCaption;
    QRect priceCaption;
};

// A caption takes the cell's width: a translation is longer than the English words.
QRect CaptionRoom(int x0, int x1, int base)
{
    // The room is the 12 pixels directly above the 20-pixel axis of DrawChart; the max keeps it at
    // least one pixel wide in a very narrow cell.
    return Edges(x0, base - 32, std::max(x1, x0 + 1), base - 20);
}

// The last column may reach a few pixels past the control's edge: the texts stay within it.
DayPlaces PlacesOf(const CWVCellData& cell, int h, int drop, const QRect& control)
{
    const QRect& r = cell.m_rcCell;
    DayPlaces places;
    places.label = cell.m_rcDayHeader.adjusted(0, 0, -5, 0) & control;
    places.x0 = r.left() + 1;
    places.x1 = r.right() + 1 - 1;
    // With h 16 and no drop, the first base line is 35 pixels below the cell's top, its caption
    // fills the pixels from 3 up to 15, and the second base line is at 65.
    places.onOffBase = r.top() + 2 * h + 3 + drop;
    places.onOffCaption = CaptionRoom(places.x0, places.x1, places.onOffBase) & control;
    places.priceCaption = CaptionRoom(places.x0, places.x1, places.onOffBase + kChartSpacing) & control;
    return places;
}

void DrawChart(QPainter& painter, int x0, int x1, int base, const QRect& place, const QString& caption,
               const QList<int>& heights)
{
    painter.drawLine(x0 + 10, base, x1 - 10, base);
    painter.drawLine(x0 + 10, base, x0 + 10, base - 20);
    painter.drawText(place, kCaptionAlignment | Qt::TextSingleLine,
                     painter.fontMetrics().elidedText(caption, Qt::ElideRight, place.width()));
    // Bars start 3 pixels right of the axis and stand 3 apart, so entry k sits at x0 + 13 + 3k,
    // the 24th at x0 + 82.
    for (int k = 0; k < heights.size(); ++k)
        if (heights[k] > 0)
            painter.drawLine(x0 + 13 + 3 * k, base, x0 + 13 + 3 * k, base - heights[k]);
}

void DrawDayCharts(QPainter& painter, const CWVCellData& cell, const DayPlaces& places)
{
    painter.save();
    painter.setPen(QPen(kChartColour, 1));
    painter.setFont(CaptionFont());
    DrawChart(painter, places.x0, places.x1, places.onOffBase, places.onOffCaption, CalendarOnOffCaption(),
              OnOffBarHeights(cell));
    DrawChart(painter, places.x0, places.x1, places.onOffBase + kChartSpacing, places.priceCaption,
              CalendarPriceCaption(), PriceBarHeights(cell));
    painter.restore();
}
} // namespace

QList<int> OnOffBarHeights(const CWVCellData& cell)
{
    QList<int> heights;
    // The cast drops the fraction: 1 gives the full 15 pixels, 0.5 gives 7, and a value below 1/15
    // gives no bar. Values are not scaled to the day's largest as prices are.
    for (double value : cell.m_dbOnOff)
        heights.append(int(value * kBarHeight));
    return heights;
}

QList<int> PriceBarHeights(const CWVCellData& cell)
{
    // Whatever a day holds, each bar is a share of the dearest finite price, so no product
    // leaves the finite numbers; a price that is negative or not finite has no bar.
    double dearest = 0;
    for (double price : cell.m_dbPrice)
        if (std::isfinite(price))
            dearest = std::max(dearest, price);
    QList<int> heights;
    for (double price : cell.m_dbPrice) {
        // Testing dearest first keeps a day without a positive price from dividing by zero.
        const bool drawn = dearest > 0 && std::isfinite(price) && price > 0;
        // An hour without a bar still adds a 0, since DrawChart places bars by their position in
        // the list. Prices of 0.5 and 2 give heights 3 and 15.
        heights.append(drawn ? int(std::min(price / dearest, 1.0) * kBarHeight) : 0);
    }
    return heights;
}

// Also the control's background and the top of the selected day's gradient, so a change here shows
// in all three.
const QColor CWMDateCtrl::kInMonthColour(255, 255, 213);
const QColor CWMDateCtrl::kOtherMonthColour(255, 244, 188);

CWMDateCtrl::CWMDateCtrl(QWidget* parent)
    : QWidget(parent)
{
    for (int i = 0; i < kCellCount; ++i) {
        // The cells are created once and live as long as the control. SetShownDate changes their
        // contents, so a cell pointer sent in a signal stays valid but may later stand for another
        // day.
        m_cells[size_t(i)] = std::make_unique<CWVCellData>();
        m_cells[size_t(i)]->m_nIndex = i + 1;
        m_cells[size_t(i)]->m_colour = kInMonthColour;
    }
    const QDate today = QDate::currentDate();
    m_shownMonth = QDate(today.year(), today.month(), 1);
    // Qt then skips erasing the background, so paintEvent has to cover the whole widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(8.5);
    setFont(font);
}

CWMDateCtrl::~CWMDateCtrl() = default;

void CWMDateCtrl::SetShownDate(const QDate& date)
{
    m_nViewOption = 0;
    m_nViewMode = 0;
    m_selectedDate = date;
    m_shownMonth = QDate(date.year(), date.month(), 1);
    // For September 2001, whose 1st is a Saturday, the cells run from Monday 27 August to 7
    // October: 5 days before the month, its 30 days and 7 after. The hourly values are left as
    // they were, so the caller has to load those of the new dates.
    QDate day = MondayOnOrBefore(m_shownMonth);
    for (const auto& cell : m_cells) {
        cell->m_nViewOption = m_nViewOption;
        cell->m_date = day;
        cell->m_colour = day.month() == m_shownMonth.month() && day.year() == m_shownMonth.year() ? kInMonthColour
                                                                                                  : kOtherMonthColour;
        day = day.addDays(1);
    }
    // The cells are reused, so a kept pointer would highlight whatever day now takes that place.
    m_pClickedCell = nullptr;
    update();
    // The days' texts changed: whatever reports on the window's geometry hears it.
    updateGeometry();
}

void CWMDateCtrl::GetShownRange(QDate& first, QDate& last) const
{
    first = m_cells.front()->m_date;
    last = m_cells.back()->m_date;
}

CWVCellData* CWMDateCtrl::FindDayCell(const QDate& date) const
{
    for (const auto& cell : m_cells)
        if (cell->m_date == date)
            return cell.get();
    // The result is not null even for a date outside the six weeks; a caller that needs to know
    // compares the cell's m_date.
    return m_cells.back().get();
}

CWVCellData* CWMDateCtrl::Cell(int index) const
{
    return index >= 1 && index <= kCellCount ? m_cells[size_t(index - 1)].get() : nullptr;
}

CWVCellData* CWMDateCtrl::CellAt(const QPoint& point) const
{
    // A point on the weekday band or on the one-pixel line between two columns lies in no cell.
    for (const auto& cell : m_cells)
        if (cell->m_rcCell.contains(point))
            return cell.get();
    return nullptr;
}

void CWMDateCtrl::ClearEntries()
{
    update();
}

int CWMDateCtrl::HeaderHeight() const
{
    return style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
}

void CWMDateCtrl::LayOutCells()
{
    const int h = HeaderHeight();
    const int cw = width() / kColumns;
    // Each row gives up 2 pixels, 12 in all, towards the weekday band above the cells.
    const int ch = height() / kRows - 2;
    for (int r = 0; r < kRows; ++r) {
        int left = 0;
        for (int c = 0; c < kColumns; ++c) {
            // At a width of 703, cw is 100: the first cell covers pixels 0 to 100, the second 102
            // to 201. The skipped pixels 101, 202 and so on, at k * (cw + 1), take the vertical
            // lines of paintEvent. The last cell ends at 706, past the control's edge, which is
            // why PlacesOf clips to the control.
            const int right = c == 0 ? cw + 1 : left + cw;
            CWVCellData& cell = *m_cells[size_t(kColumns * r + c)];
            cell.m_rcCell = Edges(left, h + r * ch, right, h + (r + 1) * ch);
            cell.m_rcDayHeader = Edges(left + 2, cell.m_rcCell.top() + 1, right - 1, cell.m_rcCell.top() + 1 + h);
            left = right + 1;
        }
    }
}

int CWMDateCtrl::ChartDrop() const
{
    // Measured in the last column, the narrowest, against the widest label a month can give.
    const CWVCellData& cell = *m_cells[kColumns - 1];
    const int h = HeaderHeight();
    const DayPlaces beside = PlacesOf(cell, h, 0, rect());
    int widest = 0;
    for (int month = 1; month <= 12; ++month)
        widest = std::max(widest, fontMetrics().horizontalAdvance(CalendarDayLabel(QDate(2001, month, 28), true)));
    const int caption = QFontMetrics(CaptionFont()).horizontalAdvance(CalendarOnOffCaption());
    // The label is right-aligned, so its widest text begins that many pixels before the label's
    // outer right edge, while the caption grows towards it from the left.
    if (beside.onOffCaption.left() + caption + kCaptionGap <= beside.label.right() + 1 - widest)
        return 0;
    // With h 16 the caption starts 3 pixels below the cell's top and the label band ends at 17, so
    // the drop is 14.
    return std::max(0, cell.m_rcDayHeader.bottom() + 1 - beside.onOffCaption.top());
}

QList<DrawnText> CWMDateCtrl::DrawnTextPlaces() const
{
    const int h = HeaderHeight();
    const int drop = ChartDrop();
    const QFontMetrics labels = fontMetrics();
    const QFontMetrics captions(CaptionFont());
    const QString onOff = CalendarOnOffCaption();
    const QString price = CalendarPriceCaption();
    const auto place = [](const CWVCellData& cell, const QString& text, const QRect& room, const QFontMetrics& metrics,
                          Qt::Alignment alignment) {
        // This is the full text's size, while the box is cut to the room; comparing the two shows
        // whether the painted text is shortened.
        const QSize needed(metrics.horizontalAdvance(text), metrics.height());
        return DrawnText{cell.m_date.toString(Qt::ISODate), cell.m_rcCell, text, TextBox(room, needed, alignment),
                         needed};
    };
    QList<DrawnText> texts;
    for (const auto& cell : m_cells) {
        const DayPlaces places = PlacesOf(*cell, h, drop, rect());
        texts << place(*cell, DayLabel(*cell), places.label, labels, kLabelAlignment)
              << place(*cell, onOff, places.onOffCaption, captions, kCaptionAlignment)
              << place(*cell, price, places.priceCaption, captions, kCaptionAlignment);
    }
    return texts;
}

void CWMDateCtrl::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Done here as well as in paintEvent, so that clicks and DrawnTextPlaces find rectangles of
    // the new size before the next repaint.
    LayOutCells();
}

void CWMDateCtrl::paintEvent(QPaintEvent*)
{
    // The header height comes from the style, which can change without a resize.
    LayOutCells();
    QPainter painter(this);
    painter.fillRect(rect(), kInMonthColour);
    const int h = HeaderHeight();
    const int w = width();
    // These repeat the sums of LayOutCells; changed in one place alone, the lines would no longer
    // meet the cells.
    const int cw = w / kColumns;
    const int ch = height() / kRows - 2;

    // Weekday band with a raised edge, one name per column from the selected week's Monday.
    painter.fillRect(Edges(0, 0, w, h), kHeaderColour);
    painter.setPen(Qt::white);
    painter.drawLine(0, 0, w - 1, 0);
    painter.drawLine(0, 0, 0, h - 1);
    painter.setPen(kHeaderShadow);
    painter.drawLine(0, h - 1, w - 1, h - 1);
    painter.drawLine(w - 1, 0, w - 1, h - 1);
    // Any Monday gives the same seven names; the shown month serves until SetShownDate has set a
    // selected date.
    const QDate monday = MondayOnOrBefore(m_selectedDate.isValid() ? m_selectedDate : m_shownMonth);
    QRect name = Edges(2, 2, cw - 1, h - 1);
    for (int d = 0; d < kColumns; ++d) {
        painter.setPen(Qt::black);
        const QString text = CalendarWeekdayName(monday.addDays(d).dayOfWeek());
        painter.drawText(name, Qt::AlignCenter | Qt::TextSingleLine,
                         painter.fontMetrics().elidedText(text, Qt::ElideRight, name.width()));
        const int edge = name.right() + 1;
        painter.setPen(kHeaderShadow);
        painter.drawLine(edge, 2, edge, h - 2);
        painter.setPen(Qt::white);
        painter.drawLine(edge + 1, 2, edge + 1, h - 2);
        name = Edges(edge + 1, 2, edge + 1 + cw + 1, h - 1);
    }

    // Cells and the black lines between them.
    for (const auto& cell : m_cells)
        painter.fillRect(cell->m_rcCell, cell->m_colour);
    // Drawn after the fills, because a horizontal line lies on the first pixel row of the cells
    // below it and would be painted over.
    painter.setPen(Qt::black);
    for (int k = 1; k <= kRows; ++k)
        painter.drawLine(0, h + k * ch, w - 1, h + k * ch);
    for (int k = 1; k <= kColumns; ++k)
        painter.drawLine(k * (cw + 1), h, k * (cw + 1), height() - 1);

    // Day labels; the selected date's band in the gradient, the clicked day's in the highlight.
    const QColor highlight = palette().color(QPalette::Highlight);
    // One drop for all cells keeps the charts of a week level with each other.
    const int drop = ChartDrop();
    for (const auto& cell : m_cells) {
        const QRect& head = cell->m_rcDayHeader;
        const DayPlaces places = PlacesOf(*cell, h, drop, rect());
        const QRect& label = places.label;
        const QString text = painter.fontMetrics().elidedText(DayLabel(*cell), Qt::ElideRight, label.width());
        if (cell->m_date == m_selectedDate) {
            const QRect band = Edges(head.left() - 1, head.top(), head.right() + 1 - 2, head.bottom() + 1);
            QLinearGradient gradient(band.topLeft(), band.bottomLeft());
            gradient.setColorAt(0, kInMonthColour);
            gradient.setColorAt(1, kHighlightEndColour);
            painter.fillRect(band, gradient);
            painter.setPen(kUnderlineColour);
            painter.drawLine(band.left(), band.bottom(), band.right(), band.bottom());
            if (cell.get() == m_pClickedCell) {
                // When the selected date is also the clicked day, the highlight goes behind the
                // right-aligned text alone, so the gradient stays visible beside it and both
                // states show.
                const int textWidth = painter.fontMetrics().horizontalAdvance(text);
                painter.fillRect(Edges(label.right() + 1 - textWidth, band.top(), band.right() + 1, band.bottom()),
                                 highlight);
            }
        } else if (cell.get() == m_pClickedCell) {
            painter.fillRect(Edges(head.left() - 1, head.top() + 1, head.right(), head.bottom() + 2), highlight);
        }
        painter.setPen(Qt::black);
        painter.drawText(label, kLabelAlignment | Qt::TextSingleLine, text);
        DrawDayCharts(painter, *cell, places);
    }
}

CWVCellData* CWMDateCtrl::PickCell(const QPoint& point)
{
    for (const auto& cell : m_cells)
        cell->m_bSelected = false;
    // A press outside the cells leaves no day clicked and returns null. The selected date is not
    // touched.
    m_pClickedCell = CellAt(point);
    if (m_pClickedCell)
        m_pClickedCell->m_bSelected = true;
    update();
    return m_pClickedCell;
}

void CWMDateCtrl::mousePressEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        if (CWVCellData* cell = PickCell(point))
            emit clicked(cell);
    } else if (event->button() == Qt::RightButton) {
        // The right press just marks the day; the signal for the context menu waits for the
        // release.
        PickCell(point);
    }
}

void CWMDateCtrl::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::RightButton)
        return;
    // The cell is looked up again at the release point, so after a drag it can differ from the one
    // the press marked.
    if (CWVCellData* cell = CellAt(event->position().toPoint()))
        emit rightClicked(cell, event->globalPosition().toPoint());
}

void CWMDateCtrl::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Qt delivers the second press of a double click as this event instead of a mouse press, so
    // clicked has been sent once, by the first press, and the marked cell stays as that press left
    // it.
    if (CWVCellData* cell = CellAt(event->position().toPoint()))
        emit doubleClicked(cell);
    update();
}
