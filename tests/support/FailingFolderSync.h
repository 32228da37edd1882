#pragma once
// A disk that takes a file's bytes and its rename but reports an error when the folder is synced
// after it, for as long as the object lives: the new file is in place, its entry not made
// permanent.
#include "platform/AtomicFile.h"

#include <cerrno>

class FailingFolderSync {
public:
    explicit FailingFolderSync(int error = EIO)
        : m_previous(SetFolderSyncStep([error](int) {
              errno = error;
              return false;
          }))
    {
    }
    ~FailingFolderSync() { SetFolderSyncStep(m_previous); }
    FailingFolderSync(const FailingFolderSync&) = delete;
    FailingFolderSync& operator=(const FailingFolderSync&) = delete;

private:
    FileSyncStep m_previous;
};
