/*
 * Shows an editor window offscreen on its own container and turns viewport positions into mouse
 * and wheel input. The press, move and release helpers send one event each, and the drag and click
 * helpers are built from them. Input goes to the viewport, so positions are in its coordinates and
 * not the container's.
 */
#pragma once
// An editor window on its own container, shown offscreen, and the input the tests send it.
#include "DiagramTestSupport.h"

#include "diagram/DrawEditor.h"

#include <QScrollBar>
#include <QWheelEvent>

template <typename Window = CDrawEditor>
struct EditorFixture {
    explicit EditorFixture(QSize client = QSize(400, 300), QSize paper = QSize(0, 0))
    {
        container.SetPaperSize(paper);
        window.Create(QRect(QPoint(0, 0), client), nullptr, &container);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }

    QWidget* View() { return window.viewport(); }
    void Press(QPoint at, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::mousePress(View(), Qt::LeftButton, modifiers, at);
    }
    void Move(QPoint to) { QTest::mouseMove(View(), to); }
    void Release(QPoint at, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::mouseRelease(View(), Qt::LeftButton, modifiers, at);
    }
    void Drag(QPoint from, QPoint to)
    {
        Press(from);
        Move(to);
        Release(to);
    }
    void Click(QPoint at, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        Press(at, modifiers);
        Release(at, modifiers);
    }
    void Wheel(int delta)
    {
        const QPointF at(10, 10);
        // The turn is passed as the vertical angle, with the pixel distance left empty.
        QWheelEvent event(at, View()->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(View(), &event);
    }

    // Declared before the window, so it is destroyed after the window that points to it.
    CContainer container;
    Window window;
};
