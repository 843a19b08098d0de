// Vectorised positional comparison: 64 bytes a step, folded into one word of difference bits.
#include "content/byte_compare.h"

#include <stddef.h>
#include <string.h>

#if defined(__x86_64__) || defined(_M_X64)
#include <immintrin.h>
#define PELMORA_X86_64 1
#endif

namespace {

// One word of bits: positions 64k to 64k + 63.
inline void storeWord(unsigned char *bits, size_t k, uint64_t word)
{
    memcpy(bits + k * 8, &word, 8);  // little-endian, as the readers load it
}

// Bit j of the result stands for a[j] != b[j], and bits from count up stay 0. With count 3 and
// differences at 0 and 2 the word is 5. count may be at most 64, since a shift by 64 is undefined.
uint64_t differingWord(const unsigned char *a, const unsigned char *b, size_t count)
{
    uint64_t word = 0;
    for (size_t j = 0; j < count; ++j)
        word |= static_cast<uint64_t>(a[j] != b[j]) << j;
    return word;
}

// Adds to diffs rather than setting it, as the other kernels do, so the caller can run one total
// across blocks.
size_t compareScalar(const unsigned char *a, const unsigned char *b, unsigned char *bits,
                     size_t words, uint64_t &diffs)
{
    for (size_t k = 0; k < words; ++k) {
        uint64_t word = differingWord(a + k * 64, b + k * 64, 64);
        storeWord(bits, k, word);
        diffs += static_cast<uint64_t>(__builtin_popcountll(word));
    }
    return words * 64;
}

#ifdef PELMORA_X86_64

// SSE2 belongs to every x86-64 processor, so this kernel needs no run-time check.
size_t compareSse2(const unsigned char *a, const unsigned char *b, unsigned char *bits,
                   size_t words, uint64_t &diffs)
{
    for (size_t k = 0; k < words; ++k) {
        const __m128i *va = reinterpret_cast<const __m128i *>(a + k * 64);
        const __m128i *vb = reinterpret_cast<const __m128i *>(b + k * 64);
        uint64_t equal = 0;
        // Each 16-byte compare yields a 16-bit mask of equal bytes; the mask of j = 1 lands in
        // bits 16 to 31, so four of them fill the word.
        for (int j = 0; j < 4; ++j)
            equal |= static_cast<uint64_t>(static_cast<uint32_t>(_mm_movemask_epi8(
                         _mm_cmpeq_epi8(_mm_loadu_si128(va + j), _mm_loadu_si128(vb + j)))))
                     << (16 * j);
        // The masks mark equal bytes and the marks want differing ones. All 64 bits were filled,
        // so inverting leaves no stray bits.
        uint64_t word = ~equal;
        storeWord(bits, k, word);
        diffs += static_cast<uint64_t>(__builtin_popcountll(word));
    }
    return words * 64;
}

#if defined(__GNUC__)
#define PELMORA_AVX2 1

// The target attribute permits these instructions in this function alone, whatever the rest is
// built for; it may run only where haveAvx2 is true.
__attribute__((target("avx2,popcnt"))) size_t compareAvx2(const unsigned char *a, const unsigned char *b,
                                                          unsigned char *bits, size_t words,
                                                          uint64_t &diffs)
{
    uint64_t count = 0;
    for (size_t k = 0; k < words; ++k) {
        const __m256i *va = reinterpret_cast<const __m256i *>(a + k * 64);
        const __m256i *vb = reinterpret_cast<const __m256i *>(b + k * 64);
        // The mask comes back as an int, negative when byte 31 is equal. Without the unsigned
        // cast, widening would sign-extend it over the upper half of the word.
        uint32_t low = static_cast<uint32_t>(
            _mm256_movemask_epi8(_mm256_cmpeq_epi8(_mm256_loadu_si256(va), _mm256_loadu_si256(vb))));
        uint32_t high = static_cast<uint32_t>(
            _mm256_movemask_epi8(_mm256_cmpeq_epi8(_mm256_loadu_si256(va + 1), _mm256_loadu_si256(vb + 1))));
        uint64_t word = ~(static_cast<uint64_t>(high) << 32 | low);
        storeWord(bits, k, word);
        count += static_cast<uint64_t>(_mm_popcnt_u64(word));
    }
    diffs += count;
    return words * 64;
}

bool haveAvx2()
{
    // Asked of the processor once, on the first call, and kept.
    static const bool avx2 = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0 && __builtin_cpu_supports("popcnt") != 0;
    }();
    return avx2;
}
#endif
#endif

}  // namespace

CompareSeam compareSeam = {nullptr};

bool compareKernelAvailable(CompareKernel kernel)
{
    switch (kernel) {
    case CompareKernel::scalar:
        return true;
#ifdef PELMORA_X86_64
    case CompareKernel::sse2:
        return true;
#ifdef PELMORA_AVX2
    case CompareKernel::avx2:
        return haveAvx2();
#endif
#endif
    // A kernel that was not built for this platform or compiler ends here.
    default:
        return false;
    }
}

namespace {

// The words of positions [at, at + 64 * words), by the kernel chosen.
void compareWords(CompareKernel kernel, const unsigned char *a, const unsigned char *b, unsigned char *bits,
                  size_t words, uint64_t &diffs)
{
    (void)kernel;  // only the scalar loop exists off x86-64
#ifdef PELMORA_AVX2
    // Only what was compiled in is tested here, not what the processor supports; a kernel left out
    // of the build falls through to the scalar loop.
    if (kernel == CompareKernel::avx2) {
        compareAvx2(a, b, bits, words, diffs);
        return;
    }
#endif
#ifdef PELMORA_X86_64
    if (kernel == CompareKernel::sse2) {
        compareSse2(a, b, bits, words, diffs);
        return;
    }
#endif
    compareScalar(a, b, bits, words, diffs);
}

}  // namespace

// The caller must have had true from compareKernelAvailable for the kernel. For n of 0 there are
// no blocks, so nothing is written and the result is 0.
uint32_t compareBytesWith(CompareKernel kernel, const unsigned char *a, const unsigned char *b, MarkOutput out,
                          uint32_t n)
{
    uint64_t diffs = 0;
    unsigned char summaryByte = 0;
    size_t blocks = (static_cast<size_t>(n) + summaryBlockPositions - 1) / summaryBlockPositions;
    for (size_t block = 0; block < blocks; ++block) {
        size_t at = block * summaryBlockPositions;
        // Only the last block can be shorter than the rest.
        size_t count = n - at < summaryBlockPositions ? n - at : summaryBlockPositions;
        uint64_t before = diffs;
        size_t words = count / 64;
        compareWords(kernel, a + at, b + at, out.bits + at / 8, words, diffs);
        // The last positions, short of a word: only the bytes that hold them are written.
        size_t done = at + words * 64;
        size_t rest = count - words * 64;
        // For n = 74 one word is compared whole and rest is 10: two bytes are written, the second
        // with its upper six bits clear.
        if (rest != 0) {
            uint64_t word = differingWord(a + done, b + done, rest);
            diffs += static_cast<uint64_t>(__builtin_popcountll(word));
            for (size_t j = 0; j * 8 < rest; ++j)
                out.bits[done / 8 + j] = static_cast<unsigned char>(word >> (8 * j));
        }
        // A count that rose during this block is what sets its summary bit, so the marks need no
        // second read.
        if (diffs != before)
            summaryByte = static_cast<unsigned char>(summaryByte | 1u << (block % 8));
        // A summary byte goes out after its eighth block or after the last one. Ten blocks give
        // two bytes, the second using only bits 0 and 1.
        if (block % 8 == 7 || block + 1 == blocks) {
            out.summary[block / 8] = summaryByte;
            summaryByte = 0;
        }
    }
    return static_cast<uint32_t>(diffs);
}

uint32_t compareBytes(const unsigned char *a, const unsigned char *b, MarkOutput out, uint32_t n)
{
    if (compareSeam.watch != nullptr)
        compareSeam.watch(n);
    // Chosen once, at the first call, and only among available kernels, which is what
    // compareBytesWith requires.
    static const CompareKernel widest = compareKernelAvailable(CompareKernel::avx2)   ? CompareKernel::avx2
                                        : compareKernelAvailable(CompareKernel::sse2) ? CompareKernel::sse2
                                                                                      : CompareKernel::scalar;
    return compareBytesWith(widest, a, b, out, n);
}
