// Vectorised positional comparison: 32 or 16 bytes a step, equal bytes counted in byte lanes.
#include "content/byte_compare.h"

#include <stddef.h>

#if defined(__x86_64__) || defined(_M_X64)
#include <immintrin.h>
// SSE2 belongs to the x86-64 baseline, so the kernel built under this macro needs no check of the
// processor at run time.
#define PELMORA_X86_64 1
#endif

namespace {

// Serves as the complete scalar kernel and also finishes the bytes the vector kernels leave over,
// so it must accept n = 0, where it touches nothing.
uint32_t compareScalar(const unsigned char *a, const unsigned char *b, unsigned char *marksA,
                       unsigned char *marksB, size_t n)
{
    uint32_t diffs = 0;
    for (size_t i = 0; i < n; ++i) {
        unsigned char mark = a[i] == b[i] ? markEqual : markDiffers;
        marksA[i] = mark;
        marksB[i] = mark;
        diffs += mark == markDiffers;
    }
    return diffs;
}

// Mark buffers this large are written with streaming stores: they are not read back soon, and
// skipping the read-for-ownership of their cache lines saves a third of the memory traffic.
const size_t streamingThreshold = size_t(4) << 20;

#ifdef PELMORA_X86_64

// Each step compares two vectors; a lane counts at most 2 per step, so 127 steps fit in a byte.
const size_t stepsPerFold = 127;

// Handles steps * 32 bytes and returns that number. It adds the equal positions to `equal` rather
// than returning differences; compareBytesWith subtracts and deals with the remaining bytes.
size_t compareSse2(const unsigned char *a, const unsigned char *b, unsigned char *marksA,
                   unsigned char *marksB, size_t steps, uint64_t &equal)
{
    const __m128i one = _mm_set1_epi8(1);
    const __m128i zero = _mm_setzero_si128();
    __m128i total = zero;
    size_t step = 0;
    while (step < steps) {
        // The steps are cut into runs of at most stepsPerFold: 300 steps run as 127, 127 and 46.
        size_t end = step + (steps - step < stepsPerFold ? steps - step : stepsPerFold);
        __m128i counts = zero;
        for (; step < end; ++step) {
            size_t at = step * 32;
            __m128i eq0 = _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i *>(a + at)),
                                         _mm_loadu_si128(reinterpret_cast<const __m128i *>(b + at)));
            __m128i eq1 = _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i *>(a + at + 16)),
                                         _mm_loadu_si128(reinterpret_cast<const __m128i *>(b + at + 16)));
            // An equal lane is -1, so 1 - eq is 2 where equal and 1 where different.
            __m128i mark0 = _mm_sub_epi8(one, eq0);
            __m128i mark1 = _mm_sub_epi8(one, eq1);
            _mm_storeu_si128(reinterpret_cast<__m128i *>(marksA + at), mark0);
            _mm_storeu_si128(reinterpret_cast<__m128i *>(marksA + at + 16), mark1);
            _mm_storeu_si128(reinterpret_cast<__m128i *>(marksB + at), mark0);
            _mm_storeu_si128(reinterpret_cast<__m128i *>(marksB + at + 16), mark1);
            // Subtracting -1 adds one, so each lane counts its equal bytes; after a full run it
            // holds at most 254, below the 255 where it would wrap.
            counts = _mm_sub_epi8(_mm_sub_epi8(counts, eq0), eq1);
        }
        // The sum of absolute differences against zero adds up each group of eight lanes into a
        // 64-bit half, so the byte counters can start again from zero.
        total = _mm_add_epi64(total, _mm_sad_epu8(counts, zero));
    }
    equal += static_cast<uint64_t>(_mm_cvtsi128_si64(total)) +
             static_cast<uint64_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(total, total)));
    return steps * 32;
}

#if defined(__GNUC__)
#define PELMORA_AVX2 1

// The same scheme as compareSse2 with 64 bytes a step. The target attribute allows AVX2
// instructions in this function alone, so it may run only where haveAvx2 says yes. With Streaming,
// both mark buffers must be 32-byte aligned, because the streaming store faults on other
// addresses; the inputs may lie anywhere.
template <bool Streaming>
__attribute__((target("avx2"))) size_t compareAvx2(const unsigned char *a, const unsigned char *b,
                                                   unsigned char *marksA, unsigned char *marksB,
                                                   size_t steps, uint64_t &equal)
{
    const __m256i one = _mm256_set1_epi8(1);
    const __m256i zero = _mm256_setzero_si256();
    __m256i total = zero;
    size_t step = 0;
    while (step < steps) {
        size_t end = step + (steps - step < stepsPerFold ? steps - step : stepsPerFold);
        __m256i counts = zero;
        for (; step < end; ++step) {
            size_t at = step * 64;
            __m256i eq0 = _mm256_cmpeq_epi8(_mm256_loadu_si256(reinterpret_cast<const __m256i *>(a + at)),
                                            _mm256_loadu_si256(reinterpret_cast<const __m256i *>(b + at)));
            __m256i eq1 = _mm256_cmpeq_epi8(_mm256_loadu_si256(reinterpret_cast<const __m256i *>(a + at + 32)),
                                            _mm256_loadu_si256(reinterpret_cast<const __m256i *>(b + at + 32)));
            __m256i mark0 = _mm256_sub_epi8(one, eq0);
            __m256i mark1 = _mm256_sub_epi8(one, eq1);
            __m256i *outA = reinterpret_cast<__m256i *>(marksA + at);
            __m256i *outB = reinterpret_cast<__m256i *>(marksB + at);
            if (Streaming) {
                _mm256_stream_si256(outA, mark0);
                _mm256_stream_si256(outA + 1, mark1);
                _mm256_stream_si256(outB, mark0);
                _mm256_stream_si256(outB + 1, mark1);
            } else {
                _mm256_storeu_si256(outA, mark0);
                _mm256_storeu_si256(outA + 1, mark1);
                _mm256_storeu_si256(outB, mark0);
                _mm256_storeu_si256(outB + 1, mark1);
            }
            counts = _mm256_sub_epi8(_mm256_sub_epi8(counts, eq0), eq1);
        }
        total = _mm256_add_epi64(total, _mm256_sad_epu8(counts, zero));
    }
    // Streaming stores are weakly ordered; the fence completes them before any later store, such
    // as one telling another thread that the marks are ready.
    if (Streaming)
        _mm_sfence();
    // The four 64-bit sums are folded to two, then to one.
    __m128i half = _mm_add_epi64(_mm256_castsi256_si128(total), _mm256_extracti128_si256(total, 1));
    equal += static_cast<uint64_t>(_mm_cvtsi128_si64(half)) +
             static_cast<uint64_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(half, half)));
    return steps * 64;
}

// The processor is asked once, on the first call, and the answer is kept.
bool haveAvx2()
{
    static const bool avx2 = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0;
    }();
    return avx2;
}
#endif
#endif

}  // namespace

CompareSeam compareSeam = {nullptr};

// A kernel that was not compiled in falls to the default and counts as unavailable.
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
    default:
        return false;
    }
}

// The caller must have checked that the kernel is available: avx2 on a processor without it stops
// on an illegal instruction. A kernel with no branch here leaves `done` at 0, and the scalar loop
// does all the work.
uint32_t compareBytesWith(CompareKernel kernel, const unsigned char *a, const unsigned char *b,
                          unsigned char *marksA, unsigned char *marksB, uint32_t n)
{
    (void)kernel;  // only the scalar loop exists off x86-64
    size_t done = 0;
    uint32_t diffs = 0;
#ifdef PELMORA_X86_64
    uint64_t equal = 0;  // equal positions among the first `done`
#ifdef PELMORA_AVX2
    if (kernel == CompareKernel::avx2) {
        // One head can align both mark buffers only if their addresses agree modulo 32: offsets 16
        // and 48 do, 16 and 24 do not and take ordinary stores.
        uintptr_t skew = (reinterpret_cast<uintptr_t>(marksA) - reinterpret_cast<uintptr_t>(marksB)) & 31;
        if (n >= streamingThreshold && skew == 0) {
            // Streaming stores need 32-byte aligned targets: the unaligned head goes byte by byte.
            size_t head = (32 - (reinterpret_cast<uintptr_t>(marksA) & 31)) & 31;
            // With marksA 20 bytes past a boundary the head is 12 bytes, and 0 when already
            // aligned. It is at most 31, so n - head cannot wrap at this size. The scalar loop
            // returns differences, so they are turned into equal positions to keep `equal` in step
            // with `done`.
            equal += head - compareScalar(a, b, marksA, marksB, head);
            done = head + compareAvx2<true>(a + head, b + head, marksA + head, marksB + head,
                                            (n - head) / 64, equal);
        } else {
            done = compareAvx2<false>(a, b, marksA, marksB, n / 64, equal);
        }
    }
#endif
    if (kernel == CompareKernel::sse2)
        done = compareSse2(a, b, marksA, marksB, n / 32, equal);
    // Every position before `done` is either equal or different, so the subtraction gives the
    // differences there.
    diffs = static_cast<uint32_t>(done - equal);
#endif
    // The tail is shorter than one step: for n = 100, sse2 does 96 bytes and leaves 4 to this
    // call.
    return diffs + compareScalar(a + done, b + done, marksA + done, marksB + done, n - done);
}

uint32_t compareBytes(const unsigned char *a, const unsigned char *b, unsigned char *marksA,
                      unsigned char *marksB, uint32_t n)
{
    if (compareSeam.watch != nullptr)
        compareSeam.watch(n);
    // Chosen once, on the first call, trying the widest kernel first.
    static const CompareKernel widest = compareKernelAvailable(CompareKernel::avx2)   ? CompareKernel::avx2
                                        : compareKernelAvailable(CompareKernel::sse2) ? CompareKernel::sse2
                                                                                      : CompareKernel::scalar;
    return compareBytesWith(widest, a, b, marksA, marksB, n);
}
