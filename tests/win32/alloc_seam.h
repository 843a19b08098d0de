// Test-only failures of operator new, as when memory runs out, to reach the program's handling.
#ifndef PELMORA_TESTS_WIN32_ALLOC_SEAM_H
#define PELMORA_TESTS_WIN32_ALLOC_SEAM_H

#include <stddef.h>

// From now on the test program lets `skip` allocations through, then makes the next `count`
// throw std::bad_alloc, then lets every one through again. Only this test program replaces
// operator new; the program itself keeps the library's.
void failAllocations(int skip, int count);
// Allocations made since the last failAllocations, failed ones included.
int allocationsSinceArmed();
// Stops any failures still to come.
void stopFailingAllocations();

// While alive, allocations neither fail nor count: for the harness's own work on a box that the
// code under test shows.
struct AllocationPause {
    int skip, fail, counted;
    AllocationPause();
    ~AllocationPause();
    AllocationPause(const AllocationPause &) = delete;
    AllocationPause &operator=(const AllocationPause &) = delete;
};

#endif
