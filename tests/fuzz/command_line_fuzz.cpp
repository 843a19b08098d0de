// libFuzzer target: the command-line splitter and the path copy on any bytes.
#include "tests/fuzz/fuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    stopOnFailure("command line", checkCommandLine(data, size));
    return 0;
}
