#include "platform/OffThread.h"

std::thread StartThreadIfPossible(std::function<void()> work)
{
    try {
        return std::thread(std::move(work));
    } catch (const std::system_error&) {
        return {};
    }
}
