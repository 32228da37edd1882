#pragma once
// Ends the application once the watched window has been painted for the first time: start-up
// is timed as a whole process, from its start to the painted window and its end. Header-only, so
// that a bare Qt window can use it without the program's libraries.
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

class CQuitWhenPainted : public QObject {
public:
    // Watches the whole application: a page covering the window paints instead of the window.
    explicit CQuitWhenPainted(QWidget& window) : QObject(&window), m_window(window) { qApp->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_painted && watched->isWidgetType()
            && static_cast<QWidget*>(watched)->window() == &m_window) {
            m_painted = true;
            // Queued: the children paint and the picture reaches the screen in the same pass.
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget& m_window;
    bool m_painted = false;
};
