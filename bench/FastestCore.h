#pragma once
// Holding the timing thread on one core. The cores of a virtual machine are not equally fast at
// all times: with the host's own load, one core ran the same plain work at half speed for minutes
// while the others did not, and two sides of a figure timed on different cores differed that much.
#include <sched.h>

#include <functional>

struct CoreTime {
    int core = -1;
    double ms = 0;
};

// Runs `timed` once on each core this thread may use, held there, and gives the core where it took
// least and that time; `timed` returns the milliseconds it took. A core of -1 when no run could be
// held on its core.
CoreTime FastestCore(const std::function<double()>& timed);

// While it lives, the calling thread runs on that core alone; then again on the cores it had.
class CHeldOnCore {
public:
    explicit CHeldOnCore(int core);
    ~CHeldOnCore();
    CHeldOnCore(const CHeldOnCore&) = delete;
    CHeldOnCore& operator=(const CHeldOnCore&) = delete;
    bool IsHeld() const { return m_held; }

private:
    cpu_set_t m_before;
    bool m_held = false;
};
