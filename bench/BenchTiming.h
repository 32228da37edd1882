#pragma once
// Timing in the benchmarks. The best of several runs counts: a busy machine only ever slows a run.
#include <QElapsedTimer>

#include <algorithm>
#include <limits>

inline double Milliseconds(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

// The fastest of the runs, in milliseconds.
template <typename F>
double BestMs(int runs, F&& run)
{
    double best = std::numeric_limits<double>::infinity();
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        run();
        best = std::min(best, Milliseconds(timer));
    }
    return best;
}
