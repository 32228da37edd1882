// libFuzzer entry for the project reader: any keyed tree, no crash or leak, and the reader's
// property (refusal leaves nothing, accepted projects hold together and write back unchanged).
// Inputs are the unscrambled body of a project file, so the fuzzer works on the tree itself.
#include "ProjectTreeCheck.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size)
{
    const QString failure = CheckProjectTree(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!failure.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(failure));
        std::abort();
    }
    return 0;
}
