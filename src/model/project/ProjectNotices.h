#pragma once
// What a project tells the subsystems listening to it. Several listeners hear each notice, in
// the order they began listening; a listener stops when its subscription is destroyed, which
// may happen before or after the project goes.
#include <functional>
#include <memory>
#include <vector>

enum class ProjectNotice {
    Begun,          // a new project was begun (after the old one was cleared)
    Opened,         // a project was read from a file, or the old one put back after a failed read
    Cleared,        // the project was emptied; what an editor shows of it is gone
    SystemsRemoved, // refrigerant systems were deleted; an editor drops the ones it showed
    Closed,         // the project is about to go with the program
};

class CProjectNotices {
public:
    using Listener = std::function<void(ProjectNotice)>;

private:
    struct List;

public:
    // Listening lasts as long as the subscription.
    class Subscription {
    public:
        Subscription() = default;
        Subscription(Subscription&& other) noexcept;
        Subscription& operator=(Subscription&& other) noexcept;
        ~Subscription();

    private:
        friend class CProjectNotices;
        Subscription(std::weak_ptr<List> list, int id) : m_list(std::move(list)), m_id(id) {}
        void Stop();
        std::weak_ptr<List> m_list;
        int m_id = 0;
    };

    CProjectNotices();
    [[nodiscard]] Subscription Listen(Listener listener);
    // Tells every listener; one that stops listening meanwhile is not called any more.
    void Tell(ProjectNotice notice) const;

private:
    struct List {
        std::vector<std::pair<int, Listener>> listeners;
        int nextId = 1;
    };
    std::shared_ptr<List> m_list;
};
