// Positional byte comparison: a bit for each position, set where the two bytes differ, and the count.
#ifndef PELMORA_CONTENT_BYTE_COMPARE_H
#define PELMORA_CONTENT_BYTE_COMPARE_H

#include <stdint.h>

#include "content/mark_bits.h"

// What tests can watch of the comparison: the watcher sees each compareBytes as it starts, with
// its length. The program leaves it null.
struct CompareSeam {
    void (*watch)(uint32_t length);
};
extern CompareSeam compareSeam;

// Where a comparison writes the pair's marks.
struct MarkOutput {
    unsigned char *bits;
    unsigned char *summary;
};

// Compares a[0..n) with b[0..n), writes markBitBytes(n) bytes of bits (bit i set where
// a[i] != b[i]; the last byte's bits past n clear) and markSummaryBytes(n) bytes of summary, and
// returns the number of differing positions. One pass, no allocation, nothing written past
// those bytes.
uint32_t compareBytes(const unsigned char *a, const unsigned char *b, MarkOutput out, uint32_t n);

// The ways the comparison can run. compareBytes takes the widest one the processor has; the
// others are reachable so that each can be checked on any machine.
enum class CompareKernel { scalar, sse2, avx2 };
bool compareKernelAvailable(CompareKernel kernel);
uint32_t compareBytesWith(CompareKernel kernel, const unsigned char *a, const unsigned char *b, MarkOutput out,
                          uint32_t n);

#endif
