#pragma once
// No thread can be started for as long as the object lives, as in a process at its limit of
// threads or memory: every new thread's stack is made larger than any machine can give, so
// pthread_create fails (std::thread and std::async throw std::system_error, QThread::start fails).
// Threads already running are not touched.
#include <pthread.h>

#include <cstddef>

class NoNewThreads {
public:
    NoNewThreads()
    {
        pthread_getattr_default_np(&m_attributes);
        pthread_attr_getstacksize(&m_attributes, &m_stackSize);
        pthread_attr_setstacksize(&m_attributes, std::size_t(1) << 46);
        m_refused = pthread_setattr_default_np(&m_attributes) == 0 && !ThreadStarts();
    }
    ~NoNewThreads()
    {
        pthread_attr_setstacksize(&m_attributes, m_stackSize);
        pthread_setattr_default_np(&m_attributes);
        pthread_attr_destroy(&m_attributes);
    }
    NoNewThreads(const NoNewThreads&) = delete;
    NoNewThreads& operator=(const NoNewThreads&) = delete;

    // False where a thread could still be started: the system would not take the stack size, or
    // maps a stack of any size.
    bool Refused() const { return m_refused; }

private:
    // Whether one thread starts with the default attributes, as every new thread of Qt's does.
    static bool ThreadStarts()
    {
        pthread_t thread;
        if (pthread_create(&thread, nullptr, [](void*) -> void* { return nullptr; }, nullptr) != 0)
            return false;
        pthread_join(thread, nullptr);
        return true;
    }

    pthread_attr_t m_attributes;
    std::size_t m_stackSize = 0;
    bool m_refused = false;
};
