// Reads of the mark bits: single marks, runs of them, and scans for the next set or clear bit.
#include "content/mark_bits.h"

#include <stddef.h>
#include <string.h>

#if defined(__x86_64__) || defined(_M_X64)
#include <emmintrin.h>
#define PELMORA_X86_64 1
#endif

namespace {

const DiffFound none = {false, 0};

// Bit j of word k is position 64k + j. Only the bytes that hold compared positions are read, so
// the last word may be short; its missing bytes read as 0.
struct BitWords {
    const unsigned char *bits;
    const unsigned char *summary;
    size_t bytes;  // markBitBytes(compared)

    uint64_t word(size_t k) const
    {
        size_t at = k * 8;
        uint64_t value = 0;
        if (at + 8 <= bytes) {
            memcpy(&value, bits + at, 8);  // the bits are laid out little-endian, as x86 and ARM load them
            return value;
        }
        for (size_t j = 0; at + j < bytes; ++j)
            value |= static_cast<uint64_t>(bits[at + j]) << (8 * j);
        return value;
    }

    // Whether summary block j may hold a difference.
    bool blockMayDiffer(size_t j) const { return (summary[j / 8] >> (j % 8)) & 1; }
};

const int64_t wordsPerBlock = summaryBlockPositions / 64;

#ifdef PELMORA_X86_64

// The processor's own prefetch stops at each 4 KiB page: asked for two pages ahead, the lines
// are on their way before the loads reach them.
const size_t prefetchAhead = 8192;

// Whether the 64 bytes at p hold a set bit (Clear: a clear bit).
template <bool Clear>
bool eightWordsHold(const unsigned char *p)
{
    const __m128i *v = reinterpret_cast<const __m128i *>(p);
    __m128i w0 = _mm_loadu_si128(v), w1 = _mm_loadu_si128(v + 1), w2 = _mm_loadu_si128(v + 2),
            w3 = _mm_loadu_si128(v + 3);
    if (Clear) {
        __m128i all = _mm_and_si128(_mm_and_si128(w0, w1), _mm_and_si128(w2, w3));
        return _mm_movemask_epi8(_mm_cmpeq_epi8(all, _mm_set1_epi8(-1))) != 0xFFFF;
    }
    __m128i any = _mm_or_si128(_mm_or_si128(w0, w1), _mm_or_si128(w2, w3));
    return _mm_movemask_epi8(_mm_cmpeq_epi8(any, _mm_setzero_si128())) != 0xFFFF;
}

#endif

// The first position in [from, end) whose bit is set (Clear: is clear). end <= compared.
template <bool Clear>
DiffFound scanForward(const BitWords &words, uint32_t from, uint32_t end)
{
    if (from >= end)
        return none;
    int64_t k = from / 64;
    const int64_t last = (static_cast<int64_t>(end) - 1) / 64;  // the word of the last position
    uint64_t w = 0;
    // A start within a block without a difference goes on at the next block.
    if (!Clear && !words.blockMayDiffer(static_cast<size_t>(k / wordsPerBlock)))
        k = (k / wordsPerBlock + 1) * wordsPerBlock - 1;
    else
        w = (Clear ? ~words.word(static_cast<size_t>(k)) : words.word(static_cast<size_t>(k))) &
            (~uint64_t(0) << (from % 64));
    for (;;) {
        if (w != 0) {
            uint64_t position = uint64_t(k) * 64 + static_cast<unsigned>(__builtin_ctzll(w));
            return position < end ? DiffFound{true, static_cast<uint32_t>(position)} : none;
        }
        // Words wholly below the end that hold nothing are passed over: a summary block at a
        // time where its bit is clear, eight words at a time within a block.
        for (++k; k <= last; ) {
            int64_t blockEnd = (k / wordsPerBlock + 1) * wordsPerBlock;
            // A clear summary bit is true of the compared length's own block too.
            if (!Clear && k % wordsPerBlock == 0 && !words.blockMayDiffer(static_cast<size_t>(k / wordsPerBlock))) {
                k = blockEnd;
                continue;
            }
#ifdef PELMORA_X86_64
            if (k + 8 <= blockEnd && (k + 8) * 64 <= end) {
                const unsigned char *at = words.bits + k * 8;
                if (words.bytes >= static_cast<size_t>(k) * 8 + 64 + prefetchAhead)
                    _mm_prefetch(reinterpret_cast<const char *>(at + prefetchAhead), _MM_HINT_T0);
                if (!eightWordsHold<Clear>(at)) {
                    k += 8;
                    continue;
                }
            }
#endif
            break;
        }
        if (k > last)
            return none;
        w = Clear ? ~words.word(static_cast<size_t>(k)) : words.word(static_cast<size_t>(k));
    }
}

// The last position below end whose bit is set. end <= compared.
DiffFound scanBackward(const BitWords &words, uint32_t end)
{
    if (end == 0)
        return none;
    uint32_t lastPosition = end - 1;
    int64_t k = lastPosition / 64;
    unsigned top = lastPosition % 64;
    uint64_t w = 0;
    // An end within a block without a difference goes on below that block.
    if (!words.blockMayDiffer(static_cast<size_t>(k / wordsPerBlock)))
        k = k / wordsPerBlock * wordsPerBlock;
    else
        w = words.word(static_cast<size_t>(k)) & (top == 63 ? ~uint64_t(0) : (uint64_t(1) << (top + 1)) - 1);
    for (;;) {
        if (w != 0)
            return {true, static_cast<uint32_t>(k * 64 + 63 - __builtin_clzll(w))};
        // Every word below k is whole and below the end.
        for (--k; k >= 0; ) {
            int64_t blockStart = k / wordsPerBlock * wordsPerBlock;
            if ((k + 1) % wordsPerBlock == 0 && !words.blockMayDiffer(static_cast<size_t>(k / wordsPerBlock))) {
                k = blockStart - 1;
                continue;
            }
#ifdef PELMORA_X86_64
            if (k - 7 >= blockStart) {
                const unsigned char *at = words.bits + (k - 7) * 8;
                if (k - 7 >= static_cast<int64_t>(prefetchAhead / 8))
                    _mm_prefetch(reinterpret_cast<const char *>(at - prefetchAhead), _MM_HINT_T0);
                if (!eightWordsHold<false>(at)) {
                    k -= 8;
                    continue;
                }
            }
#endif
            break;
        }
        if (k < 0)
            return none;
        w = words.word(static_cast<size_t>(k));
    }
}

// Counts over [first, end) a word at a time, passing summary blocks without a difference: the
// differing positions, or (Starts) those whose position before does not differ. end <= compared.
template <bool Starts>
uint32_t countBits(const BitWords &words, uint32_t first, uint32_t end)
{
    if (first >= end)
        return 0;
    uint64_t count = 0;
    int64_t k = first / 64;
    const int64_t last = (static_cast<int64_t>(end) - 1) / 64;
    // The bit just before word k, for a start in its first position.
    uint64_t carry = k > 0 ? words.word(static_cast<size_t>(k - 1)) >> 63 : 0;
    for (; k <= last; ++k) {
        if (k % wordsPerBlock == 0 && k + wordsPerBlock - 1 <= last &&
            !words.blockMayDiffer(static_cast<size_t>(k / wordsPerBlock))) {
            k += wordsPerBlock - 1;
            carry = 0;  // the block's last position does not differ
            continue;
        }
        uint64_t w = words.word(static_cast<size_t>(k));
        uint64_t counted = Starts ? w & ~(w << 1 | carry) : w;
        carry = w >> 63;
        if (k == first / 64)
            counted &= ~uint64_t(0) << (first % 64);
        if (k == last && end % 64 != 0)
            counted &= (uint64_t(1) << (end % 64)) - 1;
        count += static_cast<uint64_t>(__builtin_popcountll(counted));
    }
    return static_cast<uint32_t>(count);
}

}  // namespace

unsigned char MarkBits::markAt(uint32_t position) const
{
    if (position >= compared)
        return markNone;
    return (bits[position >> 3] >> (position & 7)) & 1 ? markDiffers : markEqual;
}

void MarkBits::marksOf(uint32_t first, uint32_t count, unsigned char *out) const
{
    for (uint32_t k = 0; k < count; ++k) {
        uint64_t position = uint64_t(first) + k;
        out[k] = position < compared ? markAt(static_cast<uint32_t>(position)) : static_cast<unsigned char>(markNone);
    }
}

DiffFound MarkBits::firstDifferenceFrom(uint32_t from) const
{
    return scanForward<false>(BitWords{bits, summary, markBitBytes(compared)}, from, compared);
}

DiffFound MarkBits::lastDifferenceBefore(uint32_t end) const
{
    return scanBackward(BitWords{bits, summary, markBitBytes(compared)}, end < compared ? end : compared);
}

DiffFound MarkBits::firstEqualFrom(uint32_t from) const
{
    return scanForward<true>(BitWords{bits, summary, markBitBytes(compared)}, from, compared);
}

bool MarkBits::anyDifference(uint32_t first, uint32_t end) const
{
    BitWords words = {bits, summary, markBitBytes(compared)};
    if (end > compared)
        end = compared;
    if (first >= end)
        return false;
    // A summary block wholly in the range answers by its bit; only a block that the range cuts,
    // at either end, is read, and only where its bit is set. The bit of the block that holds the
    // last compared position is exact too.
    const uint32_t block = summaryBlockPositions;
    uint32_t head = first / block, tail = (end - 1) / block;
    auto whole = [&](uint32_t b) {
        uint64_t start = uint64_t(b) * block, stop = start + block < compared ? start + block : compared;
        return start >= first && stop <= end;
    };
    for (uint32_t b = head; b <= tail; ++b) {
        if (!words.blockMayDiffer(b))
            continue;
        if (whole(b))
            return true;
        uint64_t from = uint64_t(b) * block > first ? uint64_t(b) * block : first;
        uint64_t to = (uint64_t(b) + 1) * block < end ? (uint64_t(b) + 1) * block : end;
        if (scanForward<false>(words, static_cast<uint32_t>(from), static_cast<uint32_t>(to)).found)
            return true;
    }
    return false;
}

uint32_t MarkBits::spanStartsIn(uint32_t first, uint32_t end) const
{
    return countBits<true>(BitWords{bits, summary, markBitBytes(compared)}, first, end < compared ? end : compared);
}

uint32_t MarkBits::differencesIn(uint32_t first, uint32_t end) const
{
    return countBits<false>(BitWords{bits, summary, markBitBytes(compared)}, first, end < compared ? end : compared);
}

uint64_t MarkBits::differencesAt(uint32_t first) const
{
    if (first >= compared)
        return 0;
    BitWords words = {bits, summary, markBitBytes(compared)};
    size_t k = first / 64;
    unsigned shift = first % 64;
    uint64_t value = words.word(k) >> shift;
    if (shift != 0 && (k + 1) * 64 < compared)
        value |= words.word(k + 1) << (64 - shift);
    uint64_t left = uint64_t(compared) - first;  // positions from `first` that were compared
    return left >= 64 ? value : value & ((uint64_t(1) << left) - 1);
}
