#pragma once
// A disk whose last bytes never arrive, for as long as the object lives: the atomic writer's sync
// step fails with the given error number, as on a full or failing disk. The first `soundSyncs`
// syncs still succeed, so a test can fail the second of two files.
#include "platform/AtomicFile.h"

#include <cerrno>

class FailingDisk {
public:
    explicit FailingDisk(int error, int soundSyncs = 0)
        : m_previous(SetFileSyncStep([error, soundSyncs, syncs = 0](int) mutable {
              if (syncs++ < soundSyncs)
                  return true;
              errno = error;
              return false;
          }))
    {
    }
    ~FailingDisk() { SetFileSyncStep(m_previous); }
    FailingDisk(const FailingDisk&) = delete;
    FailingDisk& operator=(const FailingDisk&) = delete;

private:
    FileSyncStep m_previous;
};
