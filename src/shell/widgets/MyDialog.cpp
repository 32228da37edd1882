#include "shell/widgets/MyDialog.h"

#include "shell/widgets/Colours.h"

#include <QMouseEvent>

CMyDialog::CMyDialog(QWidget* parent, bool movable)
    : QDialog(parent), m_bMovable(movable)
{
    // Only the window colour changes: edit boxes and lists keep their own base colour.
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kDialogBackground);
    palette.setColor(QPalette::Button, kDialogBackground);
    setPalette(palette);
    setAutoFillBackground(true);
}

void CMyDialog::mousePressEvent(QMouseEvent* event)
{
    // Controls take their own presses; only the dialog's own area (and plain texts) reach here.
    if (m_bMovable && event->button() == Qt::LeftButton && isWindow()) {
        m_dragging = true;
        m_dragOffset = event->globalPosition().toPoint() - frameGeometry().topLeft();
        event->accept();
        return;
    }
    QDialog::mousePressEvent(event);
}

void CMyDialog::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragging) {
        move(event->globalPosition().toPoint() - m_dragOffset);
        event->accept();
        return;
    }
    QDialog::mouseMoveEvent(event);
}

void CMyDialog::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_dragging && event->button() == Qt::LeftButton) {
        m_dragging = false;
        event->accept();
        return;
    }
    QDialog::mouseReleaseEvent(event);
}
