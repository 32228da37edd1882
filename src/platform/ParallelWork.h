#pragma once
// Runs the independent pieces of one job on the processor's cores. The calling thread takes
// pieces too, so the job ends even while every pool thread is busy elsewhere.
#include <functional>

// Calls work(i) once for every i in [0, count) on this thread and on threads of Qt's global pool,
// and returns when every call has returned. Calls run in any order and at the same time: each
// must touch only what is its own or what no call changes.
void RunInParallel(int count, const std::function<void(int)>& work);
