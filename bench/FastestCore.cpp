/*
 * Times the same work on one core after another and keeps the quickest. Each pass pins the thread
 * through CHeldOnCore, whose destructor restores the earlier cores before the next pass.
 */
#include "FastestCore.h"

#include <pthread.h>

CoreTime FastestCore(const std::function<double()>& timed)
{
    cpu_set_t usable;
    CPU_ZERO(&usable);
    if (pthread_getaffinity_np(pthread_self(), sizeof usable, &usable) != 0)
        return {};
    CoreTime fastest;
    for (int core = 0; core < CPU_SETSIZE; ++core) {
        if (!CPU_ISSET(core, &usable))
            continue;
        const CHeldOnCore held(core);
        if (!held.IsHeld())
            continue;
        const double ms = timed();
        // The first core held is taken whatever its time; on a tie the lower core number stays.
        if (fastest.core < 0 || ms < fastest.ms)
            fastest = {core, ms};
    }
    return fastest;
}

CHeldOnCore::CHeldOnCore(int core)
{
    CPU_ZERO(&m_before);
    // A negative core, as FastestCore returns when nothing was held, leaves the thread unpinned.
    if (core < 0 || pthread_getaffinity_np(pthread_self(), sizeof m_before, &m_before) != 0)
        return;
    cpu_set_t only;
    CPU_ZERO(&only);
    CPU_SET(core, &only);
    m_held = pthread_setaffinity_np(pthread_self(), sizeof only, &only) == 0;
}

CHeldOnCore::~CHeldOnCore()
{
    if (m_held)
        pthread_setaffinity_np(pthread_self(), sizeof m_before, &m_before);
}
