/*
 * Keeps numbered listeners and calls them in the order they joined. Listen hands back a
 * subscription that removes its entry when stopped, overwritten or destroyed, so the caller has to
 * keep it for as long as it wants notices.
 */
#include "model/project/ProjectNotices.h"

#include <algorithm>
#include <utility>

CProjectNotices::CProjectNotices() : m_list(std::make_shared<List>()) {}

CProjectNotices::Subscription CProjectNotices::Listen(Listener listener)
{
    const int id = m_list->nextId++;
    m_list->listeners.emplace_back(id, std::move(listener));
    return Subscription(m_list, id);
}

void CProjectNotices::Tell(ProjectNotice notice) const
{
    // Listeners may stop (a page deleted) or begin while they are told: each is looked up again.
    std::vector<int> ids;
    // Only the numbers are noted, so a listener that joins during this round first hears the next
    // notice.
    for (const auto& [id, listener] : m_list->listeners)
        ids.push_back(id);
    for (int id : ids) {
        const auto& listeners = m_list->listeners;
        const auto it = std::find_if(listeners.begin(), listeners.end(), [id](const auto& entry) { return entry.first == id; });
        if (it == listeners.end())
            continue;
        // A copy: the call may remove the entry it runs from.
        const Listener listener = it->second;
        listener(notice);
    }
}

CProjectNotices::Subscription::Subscription(Subscription&& other) noexcept
    : m_list(std::move(other.m_list)), m_id(std::exchange(other.m_id, 0))
{
}

CProjectNotices::Subscription& CProjectNotices::Subscription::operator=(Subscription&& other) noexcept
{
    if (this != &other) {
        // Ends the subscription held so far; otherwise its entry would stay with nobody able to
        // remove it.
        Stop();
        m_list = std::move(other.m_list);
        m_id = std::exchange(other.m_id, 0);
    }
    return *this;
}

CProjectNotices::Subscription::~Subscription()
{
    Stop();
}

void CProjectNotices::Subscription::Stop()
{
    // The lock fails once the list is gone, so a subscription may outlive the notices. A second
    // Stop does nothing.
    if (const std::shared_ptr<List> list = m_list.lock())
        std::erase_if(list->listeners, [this](const auto& entry) { return entry.first == m_id; });
    m_list.reset();
    m_id = 0;
}
