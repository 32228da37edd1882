#pragma once
#include <QDialog>
#include <QPoint>

// Base of the program's dialogs and step pages: the light background behind buttons and texts;
// a movable pop-up is dragged by any empty point of its client area.
class CMyDialog : public QDialog {
    Q_OBJECT
public:
    explicit CMyDialog(QWidget* parent = nullptr, bool movable = false);

    bool m_bMovable;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_dragging = false;
    QPoint m_dragOffset;  // press point relative to the window's top-left corner
};
