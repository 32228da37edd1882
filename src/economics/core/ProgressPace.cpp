#include "economics/core/ProgressPace.h"

#include <QElapsedTimer>

CProgressPace::CProgressPace(Clock clock) : m_clock(std::move(clock))
{
    if (!m_clock) {
        QElapsedTimer timer;
        timer.start();
        m_clock = [timer] { return timer.elapsed(); };
    }
}

bool CProgressPace::Due()
{
    const qint64 now = m_clock();
    if (m_shown && now - m_lastShown < kIntervalMs)
        return false;
    m_shown = true;
    m_lastShown = now;
    return true;
}
