#pragma once
// The month calendar of the economics window: six weeks of seven days, Monday first, each day
// drawing its hourly on/off values and prices as two small bar charts. The window fills the
// cells' values and hears clicks on a day through the signals, which carry the cell.
#include "economics/WVCellData.h"
#include "shell/widgets/DrawnTexts.h"

#include <QColor>
#include <QDate>
#include <QWidget>

#include <array>
#include <memory>

class CWMDateCtrl : public QWidget, public CDrawnTexts {
    Q_OBJECT
public:
    static constexpr int kCellCount = 42;

    explicit CWMDateCtrl(QWidget* parent = nullptr);
    ~CWMDateCtrl() override;

    // Shows the six weeks from the Monday on or before the 1st of the date's month; the date
    // becomes the selected one. Sets the view mode to 0: callers set the month view after it.
    void SetShownDate(const QDate& date);
    void SetViewMode(int mode) { m_nViewMode = mode; }
    int GetViewMode() const { return m_nViewMode; }
    // The dates of the first and the last cell.
    void GetShownRange(QDate& first, QDate& last) const;
    // The cell showing the day; the last cell when none does.
    CWVCellData* FindDayCell(const QDate& date) const;
    // The cell at a place in the six weeks, 1 to 42.
    CWVCellData* Cell(int index) const;
    // The first cell whose rectangle holds the point; none outside every cell.
    CWVCellData* CellAt(const QPoint& point) const;
    // Cells hold no entries in this program; repaints.
    void ClearEntries();

    CWVCellData* ClickedCell() const { return m_pClickedCell; }
    QDate SelectedDate() const { return m_selectedDate; }
    // Height of the weekday band and of each day's label band.
    int HeaderHeight() const;

    // Each day's label and chart captions, the day named by its date.
    QList<DrawnText> DrawnTextPlaces() const override;

    static const QColor kInMonthColour;
    static const QColor kOtherMonthColour;

signals:
    void clicked(CWVCellData* cell);
    void doubleClicked(CWVCellData* cell);
    // On the right button's release; the point is global, for a context menu.
    void rightClicked(CWVCellData* cell, const QPoint& globalPoint);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // The cells' rectangles for the present size.
    void LayOutCells();
    // How far the charts stand below their place beside the day labels: 0 where the longest label
    // a month gives fits beside the first chart's caption, else enough to put that caption under
    // the labels' band.
    int ChartDrop() const;
    // Clears every selection; the cell under the point becomes the clicked one.
    CWVCellData* PickCell(const QPoint& point);

    std::array<std::unique_ptr<CWVCellData>, kCellCount> m_cells;
    QDate m_shownMonth;
    QDate m_selectedDate;
    int m_nViewMode = 0;
    int m_nViewOption = 0;
    CWVCellData* m_pClickedCell = nullptr;
};
