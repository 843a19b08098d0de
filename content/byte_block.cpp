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

void touchPages(unsigned char *block, uint32_t length)
{
    // Windows' pages are 4 KiB; a larger page would only take more writes than it needs. The
    // offset is 64-bit: a 32-bit one would wrap below 4 GiB and never end.
    const uint64_t page = 4096;
    for (uint64_t at = 0; at < length; at += page)
        block[at] = 0;
}

void releaseBytes(unsigned char *block)
{
    if (block == nullptr)
        return;
    uint64_t size = regionSize(block);
    byteBlockSeam.inUse -= size < byteBlockSeam.inUse ? size : byteBlockSeam.inUse;
    VirtualFree(block, 0, MEM_RELEASE);
}
