// libFuzzer target: the command-line splitter, narrow and wide, and the conversion of its paths.
#include "tests/fuzz/fuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    stopOnFailure("command line", checkCommandLine(data, size));
    return 0;
}
