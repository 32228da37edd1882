#pragma once
// Paces a progress window: showing a new value repaints it at once, which costs far more than a
// step of a quick calculation, so a new value is shown only once an interval has passed.
#include <QtGlobal>

#include <functional>

class CProgressPace {
public:
    using Clock = std::function<qint64()>;  // milliseconds, never going back
    static constexpr qint64 kIntervalMs = 50;

    // The clock is a steady one unless a test gives its own.
    explicit CProgressPace(Clock clock = {});

    // True at the first call and then whenever the interval has passed since the last true.
    bool Due();

private:
    Clock m_clock;
    bool m_shown = false;
    qint64 m_lastShown = 0;
};
