#include "shell/main/FontListAhead.h"

#include <QFontDatabase>
#include <QStringList>

#include <system_error>

std::future<void> ReadFontListAhead()
{
    try {
        return std::async(std::launch::async, [] { QFontDatabase::families(); });
    } catch (const std::system_error&) {
        return {};
    }
}
