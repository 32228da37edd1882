/*
 * Looks again on each pass of the event loop, through zero-delay timers, until a pop-up or modal
 * window is active, then runs the action once.
 */
#include "support/window/WhenOpened.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

void WhenOpened(const std::function<void(QWidget*)>& action)
{
    QTimer::singleShot(0, [action] {
        QWidget* window = QApplication::activePopupWidget();
        if (!window)
            window = QApplication::activeModalWidget();
        if (window)
            action(window);
        else
            WhenOpened(action);
    });
}
