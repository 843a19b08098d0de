// Positional byte comparison: marks each position 1 (differs) or 2 (equal) and counts differences.
#ifndef PELMORA_CONTENT_BYTE_COMPARE_H
#define PELMORA_CONTENT_BYTE_COMPARE_H

#include <stdint.h>

enum : unsigned char { markNone = 0, markDiffers = 1, markEqual = 2 };

// What tests can watch of the comparison: the watcher sees each compareBytes as it starts, with
// its length. The program leaves it null.
struct CompareSeam {
    void (*watch)(uint32_t length);
};
extern CompareSeam compareSeam;

// Compares a[0..n) with b[0..n), writes the same mark to marksA[i] and marksB[i], and returns the
// number of differing positions. One pass, no allocation.
uint32_t compareBytes(const unsigned char *a, const unsigned char *b, unsigned char *marksA,
                      unsigned char *marksB, uint32_t n);

// The ways the comparison can run. compareBytes takes the widest one the processor has; the
// others are reachable so that each can be checked on any machine.
enum class CompareKernel { scalar, sse2, avx2 };
bool compareKernelAvailable(CompareKernel kernel);
uint32_t compareBytesWith(CompareKernel kernel, const unsigned char *a, const unsigned char *b,
                          unsigned char *marksA, unsigned char *marksB, uint32_t n);

#endif
