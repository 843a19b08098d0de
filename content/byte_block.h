// Owned blocks of file bytes and marks, taken straight from the system's page allocator.
#ifndef PELMORA_CONTENT_BYTE_BLOCK_H
#define PELMORA_CONTENT_BYTE_BLOCK_H

#include <stdint.h>

// The largest block handed out. Unlimited in the program; tests lower it to see a load refused
// for want of memory, which a machine with room to spare never shows.
extern uint64_t byteBlockLimit;

// A block of `length` zero bytes, or null when the memory cannot be had; null for length 0 too.
unsigned char *allocateBytes(uint32_t length);
void releaseBytes(unsigned char *block);

#endif
