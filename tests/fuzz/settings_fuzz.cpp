// libFuzzer target: the settings reader on any bytes, and the save of what it read read back.
#include "tests/fuzz/fuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    stopOnFailure("settings", checkSettings(data, size));
    return 0;
}
