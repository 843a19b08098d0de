// A replacement of operator new for the test program that can fail on demand.
#include "tests/win32/alloc_seam.h"

#include <stdlib.h>

#include <new>

namespace {

// One UI thread runs the code under test; the watchdog thread of the harness allocates nothing
// while a failure is armed.
int toSkip = 0;
int toFail = 0;
int seen = 0;

void *allocate(size_t size)
{
    ++seen;
    if (toSkip > 0) {
        --toSkip;
    } else if (toFail > 0) {
        --toFail;
        throw std::bad_alloc();
    }
    void *block = malloc(size == 0 ? 1 : size);
    if (block == nullptr)
        throw std::bad_alloc();
    return block;
}

}  // namespace

void failAllocations(int skip, int count)
{
    toSkip = skip;
    toFail = count;
    seen = 0;
}

int allocationsSinceArmed()
{
    return seen;
}

void stopFailingAllocations()
{
    toSkip = 0;
    toFail = 0;
}

AllocationPause::AllocationPause() : skip(toSkip), fail(toFail), counted(seen)
{
    toSkip = 0;
    toFail = 0;
}

AllocationPause::~AllocationPause()
{
    toSkip = skip;
    toFail = fail;
    seen = counted;
}

void *operator new(size_t size)
{
    return allocate(size);
}

void *operator new[](size_t size)
{
    return allocate(size);
}

void operator delete(void *block) noexcept
{
    free(block);
}

void operator delete[](void *block) noexcept
{
    free(block);
}

void operator delete(void *block, size_t) noexcept
{
    free(block);
}

void operator delete[](void *block, size_t) noexcept
{
    free(block);
}
