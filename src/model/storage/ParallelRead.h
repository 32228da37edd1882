#pragma once
// Reading the parts of one file side by side.
#include <functional>

// Calls read(i) for every i in [0, count) as RunInParallel does; the texts the calls cut are
// counted on the calling thread, as if it had read every part itself.
void ReadInParallel(int count, const std::function<void(int)>& read);
