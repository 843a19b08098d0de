// Page-allocated byte blocks: fresh pages arrive zeroed, so marks need no clearing pass.
#include "content/byte_block.h"

#include <windows.h>

uint64_t byteBlockLimit = UINT64_MAX;

unsigned char *allocateBytes(uint32_t length)
{
    if (length == 0 || length > byteBlockLimit)
        return nullptr;
    return static_cast<unsigned char *>(VirtualAlloc(nullptr, length, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
}

void releaseBytes(unsigned char *block)
{
    if (block != nullptr)
        VirtualFree(block, 0, MEM_RELEASE);
}
