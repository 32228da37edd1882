#include "model/storage/ParallelRead.h"

#include "platform/ParallelWork.h"
#include "model/storage/StoredTextLimit.h"

#include <atomic>

void ReadInParallel(int count, const std::function<void(int)>& read)
{
    std::atomic<int> cutTexts = 0;
    RunInParallel(count, [&](int part) {
        // Each thread keeps its own count: the part's cuts are taken from it, which is then put
        // back as it was.
        const int before = TakeCutStoredTextCount();
        read(part);
        cutTexts += TakeCutStoredTextCount();
        CountCutStoredText(before);
    });
    CountCutStoredText(cutTexts);
}
