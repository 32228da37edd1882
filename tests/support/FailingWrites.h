#pragma once
// Either of the two ways a write fails, for as long as the object lives: a full disk (the file's
// sync fails with ENOSPC) or a folder whose sync fails (EIO), so that one table of cases covers
// both kinds of message.
#include "support/FailingDisk.h"
#include "support/FailingFolderSync.h"

#include <optional>

class FailingWrites {
public:
    explicit FailingWrites(bool fullDisk)
    {
        if (fullDisk)
            m_full.emplace(ENOSPC);
        else
            m_unsynced.emplace(EIO);
    }

private:
    std::optional<FailingDisk> m_full;
    std::optional<FailingFolderSync> m_unsynced;
};
