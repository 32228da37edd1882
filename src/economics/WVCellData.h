#pragma once
// One day cell of the calendar: its date, the 24 hourly on/off values and prices it shows, and
// where the last paint put it.
#include <QColor>
#include <QDate>
#include <QList>
#include <QRect>

inline constexpr int kCellHours = 24;

class CWVCellData {
public:
    double m_dbOnOff[kCellHours] = {};  // hours 1 to 24: 1.0 on, 0.0 off
    double m_dbPrice[kCellHours] = {};  // electricity price of hours 1 to 24
    QColor m_colour = Qt::white;
    bool m_bSelected = false;
    int m_nViewOption = 0;
    int m_nIndex = 0;        // 1 to 42, the place in the six weeks
    QRect m_rcCell;          // hit rectangle, laid out with the control
    QRect m_rcDayHeader;     // band holding the day label
    QDate m_date;
};

// Heights in pixels of the day's two bar charts, hour by hour: 15 for an hour that is on; the
// day's dearest hour 15 and the others in proportion, none when no price is above 0.
QList<int> OnOffBarHeights(const CWVCellData& cell);
QList<int> PriceBarHeights(const CWVCellData& cell);
