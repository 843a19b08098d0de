// Page-allocated byte blocks: fresh pages arrive zeroed, so marks need no clearing pass.
#include "content/byte_block.h"

#include <windows.h>

ByteBlockSeam byteBlockSeam = {UINT64_MAX, nullptr, 0};

namespace {

uint64_t regionSize(const void *block)
{
    MEMORY_BASIC_INFORMATION region = {};
    return VirtualQuery(block, &region, sizeof(region)) == sizeof(region) ? region.RegionSize : 0;
}

}  // namespace

unsigned char *allocateBytes(uint32_t length)
{
    if (byteBlockSeam.watch != nullptr)
        byteBlockSeam.watch(length);
    if (length == 0 || length > byteBlockSeam.budget || byteBlockSeam.inUse > byteBlockSeam.budget - length)
        return nullptr;
    void *block = VirtualAlloc(nullptr, length, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    if (block != nullptr)
        byteBlockSeam.inUse += regionSize(block);
    return static_cast<unsigned char *>(block);
}

void releaseBytes(unsigned char *block)
{
    if (block == nullptr)
        return;
    uint64_t size = regionSize(block);
    byteBlockSeam.inUse -= size < byteBlockSeam.inUse ? size : byteBlockSeam.inUse;
    VirtualFree(block, 0, MEM_RELEASE);
}
