#pragma once
#include <QAbstractScrollArea>
#include <QPoint>
#include <QSize>

class QPainter;

// A child window that scrolls a larger drawing area with its bars and the mouse wheel.
// Sizes are in device pixels; derived windows draw in content coordinates in OnDraw.
class CScrollWindow : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit CScrollWindow(QWidget* parent = nullptr);

    // A page of 0 becomes a tenth of the total, a line of 0 a tenth of the page.
    void SetScrollSizes(QSize total, QSize page = QSize(0, 0), QSize line = QSize(0, 0));
    QSize GetTotalSize() const { return m_total; }
    QSize GetPageSize() const { return m_page; }
    QSize GetLineSize() const { return m_line; }
    QPoint GetScrollPosition() const;

    // Moves the content by delta (clamped to the bars' ranges); false when nothing moves.
    virtual bool OnScrollBy(QSize delta, bool doScroll = true);
    // Puts the painter into content coordinates.
    virtual void OnPrepareDC(QPainter& painter);
    virtual void OnDraw(QPainter& painter);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void UpdateBars();
    void OnBarAction(Qt::Orientation orientation, int action);

    QSize m_total;
    QSize m_page;
    QSize m_line;
    bool m_insideUpdate = false;
};
