#pragma once
// Work started off the interface thread. A thread can be refused (the process at its limit of
// threads or memory): the work then runs here, before the call returns, so it is never lost and
// the refusal never ends the program. Every thread the program starts goes through here.
#include <functional>
#include <future>
#include <system_error>
#include <thread>
#include <type_traits>

// Runs work() on a thread of its own, or here where none can be had. The future gives its result
// (or its exception) either way; letting it go without get() waits for the thread.
template <class Work>
std::future<std::invoke_result_t<Work&>> RunOffThread(Work work)
{
    try {
        return std::async(std::launch::async, work);
    } catch (const std::system_error&) {
        auto done = std::async(std::launch::deferred, std::move(work));
        done.wait();
        return done;
    }
}

// A thread running work(), or, where none can be had, no thread (not joinable) and work not
// run: for threads that live as long as their owner, which then does with fewer.
std::thread StartThreadIfPossible(std::function<void()> work);
