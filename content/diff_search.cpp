// Scans of the marks for a differing position, 64 bytes a step with SSE2 compares.
#include "content/diff_search.h"

#include <stddef.h>

#include "content/byte_compare.h"

#if defined(__x86_64__) || defined(_M_X64)
#include <emmintrin.h>
#define PELMORA_X86_64 1
#endif

namespace {

const DiffFound none = {false, 0};

DiffFound at(size_t position)
{
    return {true, static_cast<uint32_t>(position)};
}

#ifdef PELMORA_X86_64

// Bit k set where byte k of the 64 at p (16-byte aligned) is a difference mark.
uint64_t differingLanes(const unsigned char *p, __m128i one)
{
    const __m128i *v = reinterpret_cast<const __m128i *>(p);
    uint64_t m0 = static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_load_si128(v), one)));
    uint64_t m1 = static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_load_si128(v + 1), one)));
    uint64_t m2 = static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_load_si128(v + 2), one)));
    uint64_t m3 = static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_load_si128(v + 3), one)));
    return m0 | m1 << 16 | m2 << 32 | m3 << 48;
}

// Whether any of the 64 bytes at p (16-byte aligned) is a difference mark: one test for four loads.
bool anyDiffering(const unsigned char *p, __m128i one)
{
    const __m128i *v = reinterpret_cast<const __m128i *>(p);
    __m128i a = _mm_or_si128(_mm_cmpeq_epi8(_mm_load_si128(v), one), _mm_cmpeq_epi8(_mm_load_si128(v + 1), one));
    __m128i b = _mm_or_si128(_mm_cmpeq_epi8(_mm_load_si128(v + 2), one), _mm_cmpeq_epi8(_mm_load_si128(v + 3), one));
    return _mm_movemask_epi8(_mm_or_si128(a, b)) != 0;
}

size_t misalignment(const unsigned char *p)
{
    return reinterpret_cast<uintptr_t>(p) & 15;
}

// The processor's own prefetch stops at each 4 KiB page: asked for two pages ahead, the lines
// are on their way before the loads reach them (a fifth faster over 1 GiB of marks).
const size_t prefetchAhead = 8192;

void prefetch(const unsigned char *p)
{
    _mm_prefetch(reinterpret_cast<const char *>(p), _MM_HINT_T0);
}

#endif

}  // namespace

DiffFound firstDifferenceFrom(const unsigned char *marks, uint32_t size, uint32_t from)
{
    // A start past the end finds nothing, and must not let the step count below wrap around.
    if (from >= size)
        return none;
    size_t i = from;
    size_t n = size;
#ifdef PELMORA_X86_64
    // Byte by byte up to a 16-byte boundary, so that every vector load is aligned.
    for (; i < n && misalignment(marks + i) != 0; ++i)
        if (marks[i] == markDiffers)
            return at(i);
    const __m128i one = _mm_set1_epi8(static_cast<char>(markDiffers));
    for (; n - i >= 64; i += 64) {
        if (n - i >= 64 + prefetchAhead)
            prefetch(marks + i + prefetchAhead);
        if (anyDiffering(marks + i, one))
            return at(i + static_cast<size_t>(__builtin_ctzll(differingLanes(marks + i, one))));
    }
#endif
    for (; i < n; ++i)
        if (marks[i] == markDiffers)
            return at(i);
    return none;
}

DiffFound lastDifferenceBefore(const unsigned char *marks, uint32_t end)
{
    size_t i = end;  // the positions below i are still to look at
#ifdef PELMORA_X86_64
    for (; i > 0 && misalignment(marks + i) != 0; --i)
        if (marks[i - 1] == markDiffers)
            return at(i - 1);
    const __m128i one = _mm_set1_epi8(static_cast<char>(markDiffers));
    for (; i >= 64; i -= 64) {
        if (i >= 64 + prefetchAhead)
            prefetch(marks + i - 64 - prefetchAhead);
        if (anyDiffering(marks + i - 64, one))
            return at(i - 64 + 63 - static_cast<size_t>(__builtin_clzll(differingLanes(marks + i - 64, one))));
    }
#endif
    for (; i > 0; --i)
        if (marks[i - 1] == markDiffers)
            return at(i - 1);
    return none;
}

namespace {

const DiffRow noRow = {false, 0, 0};

// The row of a found position, and the first difference in that row (at or before it).
DiffRow rowOf(const unsigned char *marks, uint32_t size, uint64_t bytesPerRow, uint32_t found)
{
    uint64_t row = found / bytesPerRow;
    DiffFound first = firstDifferenceFrom(marks, size, static_cast<uint32_t>(row * bytesPerRow));
    return {true, static_cast<uint32_t>(row), first.position};
}

}  // namespace

DiffRow nextDifferenceRow(const unsigned char *marks, uint32_t size, int bytesPerRow, RowStart start)
{
    if (bytesPerRow <= 0)
        return noRow;
    uint64_t perRow = static_cast<uint64_t>(bytesPerRow);
    uint64_t from = (start.held ? static_cast<uint64_t>(start.current) + 1 : start.top) * perRow;
    if (from >= size)
        return noRow;
    DiffFound found = firstDifferenceFrom(marks, size, static_cast<uint32_t>(from));
    if (!found.found)
        return noRow;
    return {true, static_cast<uint32_t>(found.position / perRow), found.position};
}

DiffRow previousDifferenceRow(const unsigned char *marks, uint32_t size, int bytesPerRow, RowStart start)
{
    if (bytesPerRow <= 0)
        return noRow;
    uint64_t perRow = static_cast<uint64_t>(bytesPerRow);
    uint64_t end = (start.held ? start.current : start.top) * perRow;
    DiffFound found = lastDifferenceBefore(marks, static_cast<uint32_t>(end < size ? end : size));
    if (!found.found)
        return noRow;
    return rowOf(marks, size, perRow, found.position);
}
