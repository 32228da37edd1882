#include "shell/main/FontListAhead.h"

#include "platform/OffThread.h"

#include <QFontDatabase>
#include <QStringList>

std::future<void> ReadFontListAhead()
{
    return RunOffThread([] { QFontDatabase::families(); });
}
