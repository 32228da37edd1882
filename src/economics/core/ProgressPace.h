#pragma once
// Paces a progress window: making, showing and repainting one costs far more than a quick
// calculation, so the window is wanted only once the work has lasted a while, and a new value
// only once an interval has passed.
#include <QtGlobal>

#include <functional>

class CProgressPace {
public:
    using Clock = std::function<qint64()>;  // milliseconds, never going back
    static constexpr qint64 kDelayMs = 250;
    static constexpr qint64 kIntervalMs = 50;

    // The clock is a steady one unless a test gives its own.
    explicit CProgressPace(Clock clock = {});

    // True once the delay has passed since the pace was made, then whenever the interval has
    // passed since the last true.
    bool Due();

private:
    Clock m_clock;
    qint64 m_nextDue = 0;
};
