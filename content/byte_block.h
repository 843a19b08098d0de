// Owned blocks of file bytes and marks, taken straight from the system's page allocator.
#ifndef PELMORA_CONTENT_BYTE_BLOCK_H
#define PELMORA_CONTENT_BYTE_BLOCK_H

#include <stdint.h>

// What tests can change about the blocks; the program leaves budget and watch as they start. A
// lower budget refuses a block once the live ones would hold more bytes than that, as a commit
// limit does on a machine with less room than the test's; the watcher sees every block asked for.
struct ByteBlockSeam {
    uint64_t budget;
    void (*watch)(uint32_t length);
    uint64_t inUse;  // bytes the live blocks hold, in whole pages as the system commits them
};
extern ByteBlockSeam byteBlockSeam;

// A block of `length` zero bytes, or null when the memory cannot be had; null for length 0 too.
unsigned char *allocateBytes(uint32_t length);
void releaseBytes(unsigned char *block);

// Writes a zero into each page of a fresh block of `length` bytes, so that each page is faulted
// in once, by a write. Wine's read touches every page of its buffer by reading it and then
// writing it: on untouched pages that is two faults a page (the zero page mapped, then copied).
void touchPages(unsigned char *block, uint32_t length);

#endif
