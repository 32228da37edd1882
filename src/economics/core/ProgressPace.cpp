/*
 * Compares a clock with the next due time, which starts one delay after construction and moves on
 * with each true answer.
 */
#include "economics/core/ProgressPace.h"

#include <QElapsedTimer>

CProgressPace::CProgressPace(Clock clock) : m_clock(std::move(clock))
{
    if (!m_clock) {
        QElapsedTimer timer;
        timer.start();
        m_clock = [timer] { return timer.elapsed(); };
    }
    m_nextDue = m_clock() + kDelayMs;
}

bool CProgressPace::Due()
{
    const qint64 now = m_clock();
    if (now < m_nextDue)
        return false;
    // Counted from now, not from the missed due time, so a late call is not followed by a burst of
    // true answers.
    m_nextDue = now + kIntervalMs;
    return true;
}
